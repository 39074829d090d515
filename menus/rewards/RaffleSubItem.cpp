/*
 * Draws one prize slot and decides which of a row's reward pairs it offers. InitContent looks up
 * the child widgets, then tries the pairs in order until SetRewardSpriteName accepts one, and
 * keeps that pair's index for whoever grants or describes the prize. The two atlases are static:
 * the first slot to look up its children fills them for every slot and for callers of the static
 * icon lookup.
 */
#include "menus/rewards/RaffleSubItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/equip/EquipUI.h"
#include "menus/rewards/SignInUI.h"

// Types 1 to 5 are handled by the switch; other numbers are looked up as equipment ids in the
// catalogue. The atlas handed back is null until some slot has run FindChildren, so one must exist
// before this is used for drawing.
bool RaffleSubItem::SetRewardSpriteName(int rewardType, std::string& stringTypeName, AtlasRef& atlas) {
    switch (rewardType) {
        case 1:
            stringTypeName = "huoBi_meiYuan";
            atlas = gameuiAtlas;
            return true;
        case 2:
            stringTypeName = "huoBi_zuanShi";
            atlas = gameuiAtlas;
            return true;
        case 3:
            stringTypeName = "huoBi_EXP";
            atlas = gameuiAtlas;
            return true;
        case 4:
            stringTypeName = "huoBi_rongYu";
            atlas = gameuiAtlas;
            return true;
        case 5:
            engine::Log::Error("NOT DEAL TYPE " + std::to_string(rewardType));
            stringTypeName.clear();
            atlas.reset();
            return true;
        default:
            break;
    }
    GameDataMgr* data = GameDataMgr::GetInstance();
    const QDX_DATA_TABLE::EquipInfoTable* table = data->m_oEquipInfoDataTable.get();
    const int index = table ? table->FindEquipmentIndex(rewardType) : -1;
    const QDX_DATA_TABLE::EquipInfo* info = index >= 0 ? table->Item(index) : nullptr;
    // An id missing from the catalogue cannot be granted, so it is not offered either.
    if (!info) {
        engine::Log::Warning("no reward item " + std::to_string(rewardType));
        return false;
    }
    // IsUnlockEquip takes the table index, not the reward id. Items with a maximum level of 0 skip
    // the ownership test and can be won again and again.
    if (info->m_iMaxLevel != 0 && data->IsUnlockEquip(index)) return false;
    stringTypeName = info->m_strIconName;
    atlas = itemAtlas;
    return true;
}

std::string RaffleSubItem::GetFrameSpriteName(int frameId) {
    switch (frameId) {
        case 1:
            return "daoJuPinZhi_baiSe";
        case 2:
            return "daoJuPinZhi_lvSe";
        case 3:
            return "daoJuPinZhi_ziSe";
        case 4:
            return "daoJuPinZhi_chengSe";
        default:
            return "";
    }
}

void RaffleSubItem::FindChildren() {
    if (m_bFound) return;
    // Set before the search, so a slot lacking a child does not search again on each InitContent.
    m_bFound = true;
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        engine::GameObject* go = child->gameObject();
        const std::string& name = go->name();
        if (name == "SpriteBGFrame") {
            _spriteBGFrame = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteIcon") {
            _spriteIcon = go->GetComponent<engine::UISprite>();
        } else if (name == "LabelCount") {
            _labCount = go->GetComponent<engine::UILabel>();
        }
    }
    // The atlases come from the template's own sprites, so they must be read before InitContent
    // can give the icon another atlas.
    if (!_bInit) {
        _bInit = true;
        if (engine::UISprite* frame = _spriteBGFrame.Get()) gameuiAtlas = frame->atlas();
        if (engine::UISprite* icon = _spriteIcon.Get()) itemAtlas = icon->atlas();
    }
}

// A long weapon at its listed size is wider than the cell: shrink it, keeping its shape, to the
// frame above the count.
void RaffleSubItem::FitInsideFrame(engine::UISprite* icon) const {
    const engine::UISprite* frame = _spriteBGFrame.Get();
    // Also keeps the divisions below away from a zero size.
    if (!frame || icon->width() <= 0 || icon->height() <= 0) return;
    const float room_w = static_cast<float>(frame->width() - ICON_MARGIN);
    const float room_h = static_cast<float>(frame->height() - ICON_MARGIN - COUNT_HEIGHT);
    // The 1.0 means an icon is never enlarged. With a 100 by 100 frame the room is 92 by 70, so a
    // 184 by 60 icon gets a factor of 0.5 and becomes 92 by 30.
    const float k = std::min(
        {1.0f, room_w / static_cast<float>(icon->width()), room_h / static_cast<float>(icon->height())});
    if (k < 1)
        icon->SetDimensions(static_cast<int>(static_cast<float>(icon->width()) * k),
                            static_cast<int>(static_cast<float>(icon->height()) * k));
}

void RaffleSubItem::InitContent(const RaffleDataTable::RaffleItemData& row) {
    FindChildren();
    strOriBGName = GetFrameSpriteName(row.m_iBGFrameType);
    if (engine::UISprite* frame = _spriteBGFrame.Get()) frame->SetSpriteName(strOriBGName);
    // The first usable pair wins. If pair 0 is a levelled weapon the player already owns, the slot
    // moves on and shows pair 1.
    for (int k = 0; k < 3; ++k) {
        const int type = row.m_arrRewardType[k];
        if (type == 0) continue;  // a pair the row does not give
        std::string name;
        AtlasRef atlas;
        if (!SetRewardSpriteName(type, name, atlas)) continue;
        if (engine::UILabel* lab = _labCount.Get())
            lab->SetText("x" + std::to_string(SignInUI::GetTypeCount(type, row.m_arrRewardCount[k])));
        if (engine::UISprite* icon = _spriteIcon.Get()) {
            if (atlas) icon->SetAtlas(atlas);
            icon->SetSpriteName(name);
            // The listed size is set first, because FitInsideFrame measures the icon as it now
            // stands.
            EquipUI::SetSpriteDimensions(icon, EuUIType::eu_raffle_ui);
            FitInsideFrame(icon);
        }
        // RaffleUI grants and describes the pair at this index, so it has to match the icon and
        // count just drawn.
        m_iCurUseRewardTypeIndex = k;
        return;
    }
}

void RaffleSubItem::Register() {
    engine::TypeBuilder<RaffleSubItem>("RaffleSubItem");
}
