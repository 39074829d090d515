/*
 * Draws a single calendar day and decides which of its two reward pairs the day offers. SetContent
 * tries the main pair through SetRewardSpriteName and falls back to the backup pair when that
 * refuses, leaving the choice in isBackupData for SignInUI's claim. UpdateUI instead copies an
 * already drawn cell without consulting the table or the store.
 */
#include "menus/rewards/SigninItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/equip/EquipUI.h"
#include "menus/rewards/RaffleSubItem.h"
#include "menus/rewards/SignInUI.h"

// Looks at direct children by name; a part missing from the template leaves its handle null, so
// the drawing code tests each handle before use.
void SigninItem::FindChildren() {
    if (m_bFound) return;
    m_bFound = true;
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        engine::GameObject* go = child->gameObject();
        const std::string& name = go->name();
        if (name == "SpriteBGFrame") {
            _spriteBGFrame = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteTypeIcon") {
            _spriteTypeIcon = go->GetComponent<engine::UISprite>();
        } else if (name == "LabelCount") {
            _labCount = go->GetComponent<engine::UILabel>();
        } else if (name == "SpriteClaimFlag") {
            _spriteClaimFlag = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteBlackShell") {
            _spriteBlackShell = go->GetComponent<engine::UISprite>();
        }
    }
}

bool SigninItem::SetRewardSpriteName(int rewardType, std::string& stringTypeName) {
    // Types 1 to 5 are not equipment ids; their names come from the raffle, and the atlas it
    // returns is dropped because SetContent picks the atlas itself.
    if (rewardType >= 1 && rewardType <= 5) {
        RaffleSubItem::AtlasRef atlas;
        return RaffleSubItem::SetRewardSpriteName(rewardType, stringTypeName, atlas);
    }
    GameDataMgr* data = GameDataMgr::GetInstance();
    const QDX_DATA_TABLE::EquipInfoTable* table = data->m_oEquipInfoDataTable.get();
    const int index = table ? table->FindEquipmentIndex(rewardType) : -1;
    const QDX_DATA_TABLE::EquipInfo* info = index >= 0 ? table->Item(index) : nullptr;
    if (!info) {
        engine::Log::Warning("no sign-in reward item " + std::to_string(rewardType));
        stringTypeName.clear();
        return false;
    }
    // The item a day of this month already gave keeps showing on that day.
    if (info->m_iMaxLevel != 0 && data->IsUnlockEquip(index) && !data->IsSigninInCurMonth(rewardType))
        return false;
    // Reached by items with max level 0 whether owned or not, by levelled items not yet owned and
    // by those a sign-in gave this month. IsUnlockEquip takes the table row, IsSigninInCurMonth
    // the item id.
    stringTypeName = info->m_strIconName;
    return true;
}

void SigninItem::SetContent(const SignInTable::SignDataItem& dataItem, bool isSignFinish, bool isShowShell) {
    FindChildren();
    if (engine::UISprite* flag = _spriteClaimFlag.Get()) flag->gameObject()->SetActive(isSignFinish);
    if (engine::UISprite* frame = _spriteBGFrame.Get())
        frame->SetSpriteName(RaffleSubItem::GetFrameSpriteName(dataItem.m_iBGFrameId));
    if (engine::UISprite* shell = _spriteBlackShell.Get()) shell->gameObject()->SetActive(isShowShell);
    std::string iconName;
    int shownType = 0;
    if (SetRewardSpriteName(dataItem.m_iRewardType, iconName)) {
        shownType = dataItem.m_iRewardType;
        if (engine::UILabel* lab = _labCount.Get())
            lab->SetText("x" + std::to_string(
                                   SignInUI::GetTypeCount(dataItem.m_iRewardType, dataItem.m_iRewardCount)));
        // SignInUI::OnBtnClick reads this to pay the pair shown here. Both reward branches set it,
        // because a cell can be redrawn and its choice can change between draws.
        isBackupData = false;
    } else if (dataItem.m_iBackupRewardType != 0) {
        shownType = dataItem.m_iBackupRewardType;
        SetRewardSpriteName(dataItem.m_iBackupRewardType, iconName);
        if (engine::UILabel* lab = _labCount.Get())
            lab->SetText("x" + std::to_string(SignInUI::GetTypeCount(dataItem.m_iBackupRewardType,
                                                                     dataItem.m_iBackupRewardCount)));
        isBackupData = true;
    } else {
        iconName.clear();
    }
    engine::UISprite* icon = _spriteTypeIcon.Get();
    if (!icon) return;
    // Currencies take the frame's atlas; items keep the icon's own.
    if (shownType >= 1 && shownType <= 4)
        if (engine::UISprite* frame = _spriteBGFrame.Get()) icon->SetAtlas(frame->atlas());
    // Type 5 and items leave the atlas as it was. The name is set once the atlas is settled, since
    // a sprite name means something only within its atlas.
    icon->SetSpriteName(iconName);
    EquipUI::SetSpriteDimensions(icon, EuUIType::eu_signin_ui);
}

// The dark cover and isBackupData are not copied, so the copy cannot say which pair it shows; a
// tap in the guide is handled by the original cell.
void SigninItem::UpdateUI(const SigninItem& source) {
    FindChildren();
    engine::UISprite* icon = _spriteTypeIcon.Get();
    const engine::UISprite* srcIcon = source._spriteTypeIcon.Get();
    if (icon && srcIcon) {
        icon->SetAtlas(srcIcon->atlas());
        icon->SetSpriteName(srcIcon->spriteName());
        icon->SetDimensions(srcIcon->width(), srcIcon->height());
    }
    if (engine::UILabel* lab = _labCount.Get())
        if (const engine::UILabel* src = source._labCount.Get()) lab->SetText(src->text());
    // activeSelf gives the mark's own switch, so the state is copied correctly even while the
    // source cell's parents are inactive.
    if (engine::UISprite* flag = _spriteClaimFlag.Get())
        if (const engine::UISprite* src = source._spriteClaimFlag.Get())
            flag->gameObject()->SetActive(src->gameObject()->activeSelf());
    if (engine::UISprite* frame = _spriteBGFrame.Get())
        if (const engine::UISprite* src = source._spriteBGFrame.Get())
            frame->SetSpriteName(src->spriteName());
}

void SigninItem::Register() {
    engine::TypeBuilder<SigninItem>("SigninItem");
}
