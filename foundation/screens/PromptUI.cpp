/*
 * Shows a title and a text and runs a stored action when the box is confirmed. Awake binds the
 * labels and buttons, SetContent replaces the text, the return screen and the action, and
 * OnBtnClick tells the confirming sign from the closing one.
 */
#include "foundation/screens/PromptUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"

void PromptUI::Awake() {
    BindInstance();
    m_euUIType = EuUIType::eu_prompt_ui;
    if (engine::GameObject* go = Child(transform(), "LabelContent"))
        _labContent = go->GetComponent<engine::UILabel>();
    if (engine::GameObject* go = Child(transform(), "Label")) _labTitle = go->GetComponent<engine::UILabel>();
    if (engine::GameObject* go = Child(transform(), "SpriteOK"))
        InitBtnObject(go, UISign::PROMPT_UI_BTN_OK, true);
    // The dimmed background beside the box.
    if (engine::GameObject* go = Child(transform()->parent(), "SpriteBG"))
        InitBtnObject(go, UISign::PROMPT_UI_BTN_OK, false);
    if (engine::GameObject* go = Child(transform(), "SpriteClose"))
        InitBtnObject(go, UISign::PROMPT_UI_BTN_CLOSE, false);
    BindTween();
}

void PromptUI::SetContent(EuUIType backUI, const std::string& content, ActionDelegate act,
                          const std::string& title, int fontSize) {
    m_euBackUI = backUI;
    if (engine::UILabel* lab = _labContent.Get()) {
        lab->SetText(content);
        lab->SetFontSize(fontSize);
    }
    // Closing without OK leaves the old action stored. Each opening through UIMgr overwrites it
    // here, so a dismissed action does not run from a later box.
    clickAct = std::move(act);
    if (engine::UILabel* lab = _labTitle.Get()) lab->SetText(title);
}

void PromptUI::OnBtnClick(BaseButton* obj) {
    if (obj->m_iSign == UISign::PROMPT_UI_BTN_OK) {
        // The box closes before the action runs, because closing sets the top screen to
        // m_euBackUI. In the other order it would overwrite the top claimed by a screen that the
        // action has just opened, and that screen's buttons would stop answering.
        OnDealBack();
        // Taken before the call: the action may open the box again with a new one.
        ActionDelegate act = std::move(clickAct);
        clickAct = nullptr;
        if (act) act();
    } else if (obj->m_iSign == UISign::PROMPT_UI_BTN_CLOSE) {
        OnDealBack();
    }
}

void PromptUI::OnDealBack() {
    PlayAudio(EuAudioType::eu_click_btn);
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactivePromptUI();
}

void PromptUI::Register() {
    engine::TypeBuilder<PromptUI>("PromptUI").Base<UILogic>();
}
