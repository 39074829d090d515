/*
 * Shows one reward card and turns it over once. Awake finds the child widgets by name and leaves
 * the back showing; SetCard or SetEmpty fills the front, and SetReverCardSpend sets the marks on
 * the back. ReverseCard then starts a coroutine that turns the back away, swaps the sides, turns
 * the front in, pulses the reward and calls the caller's delegate. m_bFinishCard is the shared
 * switch: once set, it blocks a second turn and keeps the marks of the back hidden.
 */
#include "levels/cards/CardItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/common/ChildLookup.h"
#include "foundation/common/CountText.h"
#include "foundation/common/Saturating.h"
#include "foundation/screens/UILogic.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfo.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/equip/EquipUI.h"

namespace {

void Play(EuAudioType type) {
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Play(type);
}

struct CurrencyFace {
    const char* icon;
    const char* name;
};

// Indexed by reward type minus 1, so the order is fixed: type 2 reads entry 1, "huoBi_zuanShi" and
// "Gems".
constexpr CurrencyFace CURRENCY_FACES[] = {
    {"huoBi_meiYuan", "Cash"},
    {"huoBi_zuanShi", "Gems"},
    {"huoBi_EXP", "Experience"},
    {"huoBi_rongYu", "Honor"},
};

// Kept out of the equipment lookup: SetCard logs this type and leaves icon, amount and name blank.
constexpr int NO_REWARD_TYPE = 5;

}  // namespace

void CardItem::Awake() {
    engine::Transform* root = transform();
    if (engine::Transform* t = root->FindDeep("Front")) {
        m_objFront = t->gameObject();
        _twnRotationFrontSide = t->gameObject()->GetComponent<engine::TweenRotation>();
    }
    if (engine::Transform* t = root->FindDeep("Reverse")) {
        m_objReverse = t->gameObject();
        _twnRotationReverseSide = t->gameObject()->GetComponent<engine::TweenRotation>();
    }
    _labReverseFree = DescendantComponent<engine::UILabel>(root, "LabelReverseFree");
    _labReverseCount = DescendantComponent<engine::UILabel>(root, "LabelReverseCount");
    _spriteReverseIcon = DescendantComponent<engine::UISprite>(root, "SpriteReverseIcon");
    _spriteItem = DescendantComponent<engine::UISprite>(root, "SpriteItem");
    _labItemCount = DescendantComponent<engine::UILabel>(root, "LabelItemCount");
    _labItemName = DescendantComponent<engine::UILabel>(root, "LabelItemName");
    // Has to follow the lookups above. ShowFront also reapplies m_iShownSpend, so a cost set
    // before Awake reaches the labels now, and a card with no cost set shows the free mark.
    ShowFront(false);
}

void CardItem::ShowFront(bool show) {
    UILogic::ActiveUI(m_objFront.Get(), show);
    UILogic::ActiveUI(m_objReverse.Get(), !show);
    // The back's own marks follow SetReverCardSpend, not the side shown.
    if (!show) SetReverCardSpend(m_iShownSpend);
}

// Types 1 to 4 take their face from CURRENCY_FACES; other types except 5 are looked up as
// equipment ids. A failed lookup is logged and leaves the front blank, but the type and count are
// stored all the same.
void CardItem::SetCard(int type, int count) {
    m_iRewardType = type;
    m_iRewardCount = count;
    engine::UISprite* icon = _spriteItem.Get();
    std::string iconName;
    std::string name;
    int amount = count;
    if (type >= 1 && type <= 4) {
        iconName = CURRENCY_FACES[type - 1].icon;
        name = CURRENCY_FACES[type - 1].name;
        // Currency icons are drawn from the atlas of the cost icon on the back, so the front icon
        // is switched to that atlas before its sprite name is set.
        if (icon)
            if (engine::UISprite* cost = _spriteReverseIcon.Get()) icon->SetAtlas(cost->atlas());
    } else if (type == NO_REWARD_TYPE) {
        engine::Log::Error("NOT DEAL TYPE " + std::to_string(type));
    } else {
        const QDX_DATA_TABLE::EquipInfoTable* table = GameDataMgr::GetInstance()->m_oEquipInfoDataTable.get();
        const QDX_DATA_TABLE::EquipInfo* info =
            table ? table->Item(table->FindEquipmentIndex(type)) : nullptr;
        if (info) {
            iconName = info->m_strIconName;
            name = info->m_strName;
            // The label shows units, not purchases: a count of 3 with m_iCountPerBuy 30 reads 90,
            // while m_iRewardCount stays 3.
            amount = MulSaturating(count, info->m_iCountPerBuy);
            if (icon && info->m_iEquipType == 1 && (info->m_iTabID == 1 || info->m_iTabID == 2)) {
                icon->transform()->SetLocalPosition({0, 25, 0});
                icon->transform()->SetLocalEulerAngles({0, 0, -45});
            }
        } else {
            engine::Log::Warning("not find this type " + std::to_string(type));
        }
    }
    if (icon) {
        // Name and atlas are set before the sizing call, which is given just the widget and the
        // screen type to work from.
        icon->SetSpriteName(iconName);
        EquipUI::SetSpriteDimensions(icon, EuUIType::eu_success_ui);
    }
    // No icon means the type was not resolved, so the amount is blanked rather than shown beside
    // nothing.
    bool shown = !iconName.empty();
    if (engine::UILabel* lab = _labItemCount.Get()) lab->SetText(shown ? CountText(amount) : "");
    if (engine::UILabel* lab = _labItemName.Get()) lab->SetText(name);
}

// The type -1 set here is what ReverseRoutine tests to tell an empty card from one with a reward.
void CardItem::SetEmpty() {
    m_iRewardType = -1;
    m_iRewardCount = 0;
    if (engine::UISprite* icon = _spriteItem.Get()) UILogic::ActiveUI(icon->gameObject(), false);
    if (engine::UILabel* lab = _labItemCount.Get()) UILogic::ActiveUI(lab->gameObject(), false);
    if (engine::UILabel* lab = _labItemName.Get()) UILogic::ActiveUI(lab->gameObject(), false);
}

// The cost is remembered even when nothing is shown, because ShowFront(false) reapplies it. Count
// 0 shows the free mark alone; 5 shows the cost icon and the amount. After ReverseCard all three
// stay hidden.
void CardItem::SetReverCardSpend(int count) {
    m_iShownSpend = count;
    bool onBack = !m_bFinishCard;
    if (engine::UILabel* lab = _labReverseFree.Get())
        UILogic::ActiveUI(lab->gameObject(), onBack && count == 0);
    if (engine::UISprite* icon = _spriteReverseIcon.Get())
        UILogic::ActiveUI(icon->gameObject(), onBack && count != 0);
    if (engine::UILabel* lab = _labReverseCount.Get()) {
        UILogic::ActiveUI(lab->gameObject(), onBack && count != 0);
        lab->SetText(CountText(count));
    }
}

// The flag is set before the coroutine starts, so a second press during the turn is ignored, and
// its delegate is dropped without being called.
void CardItem::ReverseCard(ActionDelegate actAfterReverse) {
    if (m_bFinishCard) return;
    m_bFinishCard = true;
    StartCoroutine(ReverseRoutine(std::move(actAfterReverse)));
}

engine::Routine CardItem::ReverseRoutine(ActionDelegate act) {
    Play(EuAudioType::eu_card_over);
    co_await engine::WaitForSeconds(0.1f);
    // Stays 0 when the back has no tween, so the sides still swap and the delegate still runs.
    float backTime = 0;
    if (engine::TweenRotation* tw = _twnRotationReverseSide.Get()) {
        tw->SetEnabled(true);
        tw->ResetToBeginning();
        tw->PlayForward();
        backTime = tw->duration();
    }
    co_await engine::WaitForSeconds(backTime);
    // The back has turned edge-on: the front takes its place and turns in.
    bool empty = m_iRewardType == -1;
    // The reward type was read just above, not at the press, so a SetCard or SetEmpty made while
    // the back was turning still counts.
    ShowFront(true);
    if (empty) SetEmpty();
    float frontTime = 0;
    if (engine::TweenRotation* tw = _twnRotationFrontSide.Get()) {
        tw->SetEnabled(true);
        tw->ResetToBeginning();
        tw->PlayForward();
        frontTime = tw->duration();
    }
    co_await engine::WaitForSeconds(frontTime);
    Play(EuAudioType::eu_get_reward);
    engine::GameObject* icon = _spriteItem.Get() ? _spriteItem->gameObject() : nullptr;
    engine::GameObject* amount = _labItemCount.Get() ? _labItemCount->gameObject() : nullptr;
    for (engine::GameObject* go : {icon, amount})
        if (go) engine::TweenScale::Begin(go, 0.2f, {1.2f, 1.2f, 1.2f});
    co_await engine::WaitForSeconds(0.2f);
    for (engine::GameObject* go : {icon, amount})
        if (go) engine::TweenScale::Begin(go, 0.1f, {1, 1, 1});
    co_await engine::WaitForSeconds(0.1f);
    // The shrinking tween and the wait both last 0.1 s, so the tween may be a frame short of its
    // end; this fixes the size at exactly 1.
    for (engine::GameObject* go : {icon, amount})
        if (go) go->transform()->SetLocalScale({1, 1, 1});
    if (act) act();
}

void CardItem::Register() {
    engine::TypeBuilder<CardItem>("CardItem");
}
