/*
 * Explains one reward or equipment item in a small box. Awake binds the labels, the icon and the
 * buttons by object name, SetContent then picks the title and text and copies the caller's icon,
 * and a button or the back key ends in OnDealBack. UIMgr opens the box before it calls SetContent,
 * so the handles are filled by then.
 */
#include "foundation/screens/PromptPropUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/equip/EquipUI.h"

void PromptPropUI::Awake() {
    BindInstance();
    m_euUIType = EuUIType::eu_prompt_prop_ui;
    // The loop runs over a copy of the child list, so nothing done to the children inside it can
    // invalidate the iteration.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        engine::GameObject* go = child->gameObject();
        const std::string& name = go->name();
        if (name == "LabelContent") {
            _labContent = go->GetComponent<engine::UILabel>();
        } else if (name == "SpriteOK") {
            InitBtnObject(go, UISign::PROMPT_UI_BTN_OK, true);
        } else if (name == "SpriteBG" || name == "SpriteClose") {
            // These two carry the OK sign as well, because closing is all that OK does in this
            // box; they differ only in passing false for the scale tween.
            InitBtnObject(go, UISign::PROMPT_UI_BTN_OK, false);
        } else if (name == "SpriteIcon") {
            _spriteIcon = go->GetComponent<engine::UISprite>();
        } else if (name == "LabelTitle") {
            _labTitle = go->GetComponent<engine::UILabel>();
        }
    }
    BindTween();
}

void PromptPropUI::SetContent(EuUIType backUI, int rewardType, engine::UISprite* spriteIcon) {
    // UILogic::OnDisable makes this type the top screen when the box closes, so it has to name the
    // screen that should react to touches again.
    m_euBackUI = backUI;
    std::string title;
    std::string content;
    switch (rewardType) {
        case 1:
            title = "CASH";
            content = "Cash is used to buy items and enhance equipment.";
            break;
        case 2:
            title = "GEM";
            content = "Gem is used to buy premium products.";
            break;
        case 3:
            title = "EXPERIENCE";
            content = "Acquiring experience increases character levels and unlocks advanced skills.";
            break;
        case 4:
        case 5:
            title = "HONOR";
            content = "Upgrade skills.";
            break;
        default: {
            const QDX_DATA_TABLE::EquipInfoTable* table =
                GameDataMgr::GetInstance()->m_oEquipInfoDataTable.get();
            // A missing table gives -1, and a negative index leaves info null. Title and content
            // then stay empty and are still written below, which clears the text of the previous
            // opening.
            int index = table ? table->FindEquipmentIndex(rewardType) : -1;
            const QDX_DATA_TABLE::EquipInfo* info = index >= 0 ? table->Item(index) : nullptr;
            if (info) {
                title = info->m_strName;
                content = info->m_strDescrible;
            } else {
                // Callers pass only the reward types and catalogue ids; show an empty box for anything else.
                engine::Log::Warning("no item to explain " + std::to_string(rewardType));
            }
            break;
        }
    }
    if (engine::UILabel* lab = _labContent.Get()) lab->SetText(content);
    if (engine::UILabel* lab = _labTitle.Get()) lab->SetText(title);
    // A null spriteIcon leaves the picture as it was. The size follows the equipment screen's rule
    // whatever backUI is.
    if (engine::UISprite* icon = _spriteIcon.Get(); icon && spriteIcon) {
        icon->SetAtlas(spriteIcon->atlas());
        icon->SetSpriteName(spriteIcon->spriteName());
        EquipUI::SetSpriteDimensions(icon, EuUIType::eu_equip_ui);
    }
}

void PromptPropUI::OnBtnClick(BaseButton* obj) {
    if (obj->m_iSign == UISign::PROMPT_UI_BTN_OK) OnDealBack();
}

void PromptPropUI::OnDealBack() {
    PlayAudio(EuAudioType::eu_click_btn);
    // The manager hides the object, and the disable step that follows hands the top back. Without
    // a manager the box stays open.
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactivePromptPropUI();
}

void PromptPropUI::Register() {
    engine::TypeBuilder<PromptPropUI>("PromptPropUI").Base<UILogic>();
}
