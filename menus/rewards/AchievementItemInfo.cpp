/*
 * Fills one achievement row of the list with its progress, description, reward and claim state.
 * Init first makes sure the child widgets have been looked up by name, then writes the record into
 * whichever of them exist, so a template lacking one simply leaves that part out. The claim button
 * has three states: hidden once claimed, lit and tappable when claimable, grey and inert
 * otherwise.
 */
#include "menus/rewards/AchievementItemInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouchCollider.h"
#include "foundation/stores/DisplayData.h"
#include "menus/equip/EquipUI.h"
#include "menus/rewards/RaffleSubItem.h"
#include "menus/rewards/SignInUI.h"

void AchievementItemInfo::FindChildren() {
    if (m_bFound) return;
    // Set before the search, so the lookup runs once per row object; a child added or renamed
    // later is not picked up.
    m_bFound = true;
    // Walks a copy of the child list, and direct children only; the button's own label is the one
    // widget fetched from a level deeper.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        engine::GameObject* go = child->gameObject();
        const std::string& name = go->name();
        if (name == "LabelProcess") {
            _labProcess = go->GetComponent<engine::UILabel>();
        } else if (name == "LabelDesc") {
            _labDesc = go->GetComponent<engine::UILabel>();
        } else if (name == "LabelRewardCount") {
            _labRewardCount = go->GetComponent<engine::UILabel>();
        } else if (name == "SpriteRewardIcon") {
            _spriteRewardIcon = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteClaimedFlag") {
            _spriteCleaimedFlag = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteBtnClaim") {
            _spriteBtnClaim = go->GetComponent<engine::UISprite>();
            if (engine::Transform* lab = child->Find("Label"))
                _labBtnClaim = lab->gameObject()->GetComponent<engine::UILabel>();
        }
    }
}

// Depends on FindChildren having filled the handle, which Init does; callers must be ready for
// null.
engine::GameObject* AchievementItemInfo::GetClaimButton() const {
    engine::UISprite* button = _spriteBtnClaim.Get();
    return button ? button->gameObject() : nullptr;
}

void AchievementItemInfo::Init(const DisplayData& record, const std::string& describle, int rewardCount,
                               int rewardType) {
    FindChildren();
    if (engine::UILabel* lab = _labProcess.Get()) lab->SetText(record.pregressDesc);
    if (engine::UILabel* lab = _labDesc.Get()) lab->SetText(describle);
    if (engine::UILabel* lab = _labRewardCount.Get())
        lab->SetText("x" + std::to_string(SignInUI::GetTypeCount(rewardType, rewardCount)));
    std::string name;
    RaffleSubItem::AtlasRef atlas;
    // An owned levelled item keeps the icon the row showed before.
    if (RaffleSubItem::SetRewardSpriteName(rewardType, name, atlas)) {
        if (engine::UISprite* icon = _spriteRewardIcon.Get()) {
            // Without an atlas from the lookup, the icon keeps its current one and only the sprite
            // name changes.
            if (atlas) icon->SetAtlas(atlas);
            icon->SetSpriteName(name);
            EquipUI::SetSpriteDimensions(icon, EuUIType::eu_achievementui);
        }
    }
    // The claimed flag and the button are switched in opposition, so a row shows one or the other.
    // Both are set on every call, which lets a row be filled again with another record.
    if (engine::UISprite* flag = _spriteCleaimedFlag.Get()) flag->gameObject()->SetActive(record.m_bEndClaim);
    engine::UISprite* button = _spriteBtnClaim.Get();
    if (!button) return;
    button->gameObject()->SetActive(!record.m_bEndClaim);
    // Turning off the collider stops taps on a button that remains visible in grey.
    if (auto* collider = button->gameObject()->GetComponent<engine::UITouchCollider>())
        collider->SetEnabled(record.m_bCanClaim);
    button->SetSpriteName(record.m_bCanClaim ? "AnNiuA" : "AnNiuC");
    if (engine::UILabel* lab = _labBtnClaim.Get()) {
        lab->SetColor(record.m_bCanClaim ? lightColor : grayColor);
        lab->SetEffectColor(record.m_bCanClaim ? lightColorEffect : grayColorEffect);
    }
}

void AchievementItemInfo::Register() {
    // No fields are bound here; the widget references come from FindChildren.
    engine::TypeBuilder<AchievementItemInfo>("AchievementItemInfo");
}
