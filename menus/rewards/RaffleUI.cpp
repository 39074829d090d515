/*
 * Runs the prize draw for two currencies: it takes payment, picks the winning slot, grants the
 * prize and only then plays the spin. Awake builds the slots and chooses one prize set per
 * currency; m_bUseDollarRaffle decides which set, price and lucky value the other methods use. A
 * press on start goes through PayForDraw, DecideTarget and the grant to SpinRoutine, which only
 * shows a result already settled. m_bRaffling blocks every button until the routine ends or the
 * screen is enabled again.
 */
#include "menus/rewards/RaffleUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/common/Saturating.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/equip/EquipUI.h"
#include "menus/equip/ShopUI.h"
#include "menus/rewards/RaffleSubItem.h"
#include "menus/rewards/RewardUI.h"
#include "menus/rewards/SignInUI.h"

namespace {

constexpr const char* SLOT_TEMPLATE = "UI/RaffleSubItem";
constexpr float FIRST_STEP_TIME = 0.1f;  // seconds per highlight step
// Seconds added to the wait after each late step, so the highlight slows from 0.1 to 0.27 seconds
// per slot.
constexpr float SLOW_DOWN_STEP = 0.017f;
constexpr float PRIZE_SCALE_TIME = 0.3f;
constexpr float PRIZE_BACK_TIME = 0.15f;
// Runs alongside the 0.15 second shrink, which leaves the prize at rest for about one second.
constexpr float PRIZE_REST_TIME = 1.15f;

// An empty handle is ignored, so a layout lacking one of these widgets still works.
template <typename T>
void SetShown(const engine::Handle<T>& widget, bool shown) {
    if (T* w = widget.Get()) w->gameObject()->SetActive(shown);
}

// The prize frame's mark ("?") stands in for the prize while the frame has none to show.
void ShowPrizeMark(const engine::Handle<engine::UISprite>& frame, bool shown) {
    if (engine::UISprite* f = frame.Get())
        if (engine::Transform* mark = f->transform()->Find("LabelMark")) mark->gameObject()->SetActive(shown);
}

}  // namespace

void RaffleUI::Awake() {
    m_euUIType = EuUIType::eu_reward_ui;
    m_euBackUI = EuUIType::eu_reward_ui;
    m_bUseDollarRaffle = true;
    // Visits direct children only. Names repeat deeper down: SpriteIcon here is the big prize
    // picture, while the start button has a SpriteIcon of its own.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform()->children())) {
        engine::GameObject* go = child->gameObject();
        const std::string& name = go->name();
        if (name == "SpriteBgDownFrame") {
            _twnAlphaDownFrame = go->GetComponent<engine::TweenAlpha>();
        } else if (name == "SpriteIcon") {
            _spriteTypeIcon = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteRaffleUnit") {
            _spriteRaffleCurrencyFlag = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteDollar") {
            InitBtnObject(go, UISign::RAFFLE_UI_BTN_RAFFLE_WITH_DOLLAR, true);
            _spriteDollarBtnBG = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteGlitterItem") {
            _spriteGlitter = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteDiamond") {
            InitBtnObject(go, UISign::RAFFLE_UI_BTN_RAFFLE_WITH_DIAMOND, true);
            _spriteDiamondBtnBG = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteStart") {
            InitBtnObject(go, UISign::RAFFLE_UI_BTN_START, false);
            // The price icon and price label are looked up under the button, apart from the prize
            // icon and count that share their names.
            if (engine::Transform* icon = child->Find("SpriteIcon"))
                _spriteRaffleUnit = icon->gameObject()->GetComponent<engine::UISprite>();
            if (engine::Transform* lab = child->Find("LabelCount"))
                _labRaffleUnitCount = lab->gameObject()->GetComponent<engine::UILabel>();
            _twnScaleBtnStart = go->GetComponent<engine::TweenScale>();
        } else if (name == "SpriteFrame") {
            _spriteFrame = go->GetComponent<engine::UISprite>();
        } else if (name == "SpriteBtnSelectedLight") {
            trsSelectedBtnLight = go;
        } else if (name == "SpriteBgTopFrame") {
            _twnAlphaTopFrame = go->GetComponent<engine::TweenAlpha>();
        } else if (name == "LabelLuckvalue") {
            m_labLuckyValue = go->GetComponent<engine::UILabel>();
        } else if (name == "LabelCount") {
            _labTypeCount = go->GetComponent<engine::UILabel>();
        }
    }
    if (std::shared_ptr<engine::Prefab> prefab = UIMgr::LoadUIPrefab(SLOT_TEMPLATE)) {
        for (int i = 0; i < SLOT_COUNT; ++i) {
            engine::GameObject* go = engine::UITools::AddChild(gameObject(), *prefab);
            if (!go) break;
            go->SetName("RaffleSubItem" + std::to_string(i));
            go->transform()->SetLocalPosition(_arrItemPos[i]);
            RaffleSubItem* slot = go->GetComponent<RaffleSubItem>();
            // The slot may sit under an inactive parent and not be awake yet, but ChangeBtnState
            // draws it and the spin reads its icon.
            if (slot) slot->FindChildren();
            _arrSubItem[i] = slot;
            // Slot i gets the sign RAFFLE_UI_DISPLAY_ITEM_BEGIN_ID + i, and OnBtnClick subtracts
            // the same base to find the slot again.
            InitBtnObject(go, UISign::RAFFLE_UI_DISPLAY_ITEM_BEGIN_ID + i, false);
        }
    } else {
        engine::Log::Error("the raffle has no slot template " + std::string(SLOT_TEMPLATE));
    }
    const RaffleDataTable* table = GameDataMgr::GetInstance()->m_oRaffleDataTable.get();
    if (table) {
        // Both sets are picked once here, so switching between currencies and back shows the same
        // prizes.
        _arrDiamondRaffleItem = table->GetGroupItem(RaffleDataTable::RandomDiamondRaffleGroupItem());
        _arrDollarRaffleItem = table->GetGroupItem(RaffleDataTable::RandomDollarRaffleGroup());
    }
}

void RaffleUI::OnEnable() {
    UILogic::OnEnable();
    // A spin cut off by hiding the screen ends here: its prize was granted at the press.
    if (m_bRaffling) {
        m_bRaffling = false;
        // SpinRoutine turns these off at its start and on again only in its last step, which an
        // interrupted spin never reaches.
        SetIdleAnimations(true);
    }
    UpdateLuckyValue();
    ChangeBtnState(false, true);
}

// Null means either an index out of range or a slot that Awake could not create, so callers test
// the result.
RaffleSubItem* RaffleUI::GetSlot(int index) const {
    if (index < 0 || index >= SLOT_COUNT) return nullptr;
    return _arrSubItem[index].Get();
}

// Shows the stored value of the selected currency. DecideTarget stores the new value at the press,
// but the spin calls this only after the highlight stops, so the label does not move ahead of the
// result.
void RaffleUI::UpdateLuckyValue() {
    engine::UILabel* lab = m_labLuckyValue.Get();
    if (!lab) return;
    GameDataMgr* data = GameDataMgr::GetInstance();
    const std::string max = std::to_string(MAX_LUCKY_VALUE);
    if (m_bUseDollarRaffle) {
        lab->SetText("Lucky value:[FFD400]" + std::to_string(data->GetDollarRaffleLuckyValue()) + "[-]/" +
                     max);
    } else {
        lab->SetText("Lucky value:[00E9FF]" + std::to_string(data->GetDiamondRaffleLuckyValue()) + "[-]/" +
                     max);
    }
}

// A slot whose row is missing from the set is left as it is.
void RaffleUI::UpdateRaffleItemContent(const RaffleDataTable::Group& rows) {
    for (int i = 0; i < SLOT_COUNT; ++i)
        if (RaffleSubItem* slot = GetSlot(i); slot && rows[i]) slot->InitContent(*rows[i]);
}

// Redraws everything that depends on the selected currency: tabs, slots, price, light and lucky
// value. With bHideRaffleSlotItem the big display goes back to its question mark; the end of a
// spin passes false so that the prize stays in view.
void RaffleUI::ChangeBtnState(bool isPlayAudio, bool bHideRaffleSlotItem) {
    if (isPlayAudio) PlayAudio(EuAudioType::eu_page);
    if (bHideRaffleSlotItem) {
        SetShown(_spriteTypeIcon, false);
        SetShown(_labTypeCount, false);
        ShowPrizeMark(_spriteFrame, true);
    }
    SetShown(_spriteGlitter, false);
    // Shown again first, because an earlier free dollar draw may have hidden it; only the free
    // case below hides it.
    SetShown(_spriteRaffleUnit, true);
    engine::UISprite* selected = nullptr;
    engine::UISprite* unit = _spriteRaffleUnit.Get();
    engine::UILabel* price = _labRaffleUnitCount.Get();
    if (m_bUseDollarRaffle) {
        if (engine::UISprite* b = _spriteDiamondBtnBG.Get()) b->SetSpriteName("yeQianB");
        if (engine::UISprite* b = _spriteDollarBtnBG.Get()) b->SetSpriteName("yeQianA");
        // Filling the slots again also checks ownership again, so a weapon won since the last call
        // gives way to the next pair of its row.
        UpdateRaffleItemContent(_arrDollarRaffleItem);
        if (unit) unit->SetSpriteName("ZhuJieMian_MeiYuan");
        if (GameDataMgr::GetInstance()->GetUseDollarFreeRaffleTimes() >= 1) {
            SetShown(_spriteRaffleUnit, false);
            if (price) price->SetText("FREE");
        } else if (price) {
            price->SetText("x" + std::to_string(DOLLAR_RAFFLE_COST));
        }
        if (engine::UISprite* flag = _spriteRaffleCurrencyFlag.Get())
            flag->SetSpriteName("chouJiang_meiYuanTiSheng");
        selected = _spriteDollarBtnBG.Get();
    } else {
        if (engine::UISprite* flag = _spriteRaffleCurrencyFlag.Get())
            flag->SetSpriteName("chouJiang_zuanShiTiSheng");
        if (engine::UISprite* b = _spriteDiamondBtnBG.Get()) b->SetSpriteName("yeQianA");
        if (engine::UISprite* b = _spriteDollarBtnBG.Get()) b->SetSpriteName("yeQianB");
        UpdateRaffleItemContent(_arrDiamondRaffleItem);
        if (unit) unit->SetSpriteName("ZhuJieMian_ZuanShi");
        if (price) price->SetText("x" + std::to_string(DIAMOND_RAFFLE_COST));
        selected = _spriteDiamondBtnBG.Get();
    }
    if (engine::GameObject* light = trsSelectedBtnLight.Get(); light && selected) {
        // Only x is taken from the selected tab; the light keeps its own height and depth.
        engine::Vector3 p = light->transform()->localPosition();
        p.x = selected->transform()->localPosition().x;
        light->transform()->SetLocalPosition(p);
    }
    UpdateLuckyValue();
}

void RaffleUI::OnBtnClick(BaseButton* obj) {
    // Covers the tabs and the slots too: changing currency during a spin would refill the slots
    // that the spin is reading.
    if (m_bRaffling) return;
    const int sign = obj->m_iSign;
    UIMgr* mgr = UIMgr::GetInstance();
    if (sign >= UISign::RAFFLE_UI_DISPLAY_ITEM_BEGIN_ID &&
        sign < UISign::RAFFLE_UI_DISPLAY_ITEM_BEGIN_ID + SLOT_COUNT) {
        const int i = sign - UISign::RAFFLE_UI_DISPLAY_ITEM_BEGIN_ID;
        const RaffleDataTable::Group& rows =
            m_bUseDollarRaffle ? _arrDollarRaffleItem : _arrDiamondRaffleItem;
        RaffleSubItem* slot = GetSlot(i);
        PlayAudio(EuAudioType::eu_click_btn);
        // Describes the pair the slot currently shows, which may be one of the row's fallbacks.
        if (mgr && slot && rows[i])
            mgr->ActivePromptPropUI(EuUIType::eu_reward_ui,
                                    rows[i]->m_arrRewardType[slot->GetValidTypeIndex()], slot->GetIcon());
        return;
    }
    switch (sign) {
        case UISign::RAFFLE_UI_BTN_RAFFLE_WITH_DIAMOND:
        case UISign::RAFFLE_UI_BTN_RAFFLE_WITH_DOLLAR:
            m_bUseDollarRaffle = sign == UISign::RAFFLE_UI_BTN_RAFFLE_WITH_DOLLAR;
            ChangeBtnState(true, true);
            if (RewardUI* reward = m_oRewardUI.Get())
                reward->RefreshVideoAdBtnState(RewardUI::EuTabType::eu_luckydraw);
            break;
        case UISign::RAFFLE_UI_BTN_START: {
            PlayAudio(EuAudioType::eu_click_btn);
            bool isFree = false;
            // Payment comes first: a refused draw returns before DecideTarget, so it neither
            // raises the lucky value nor picks a prize.
            if (!PayForDraw(isFree)) return;
            const int target = DecideTarget(isFree);
            GameDataMgr* data = GameDataMgr::GetInstance();
            // PayForDraw has already taken the free draw off the count, so 0 here means that this
            // was the last one.
            if (isFree && data->GetUseDollarFreeRaffleTimes() == 0) {
                if (RewardUI* reward = m_oRewardUI.Get()) reward->UpdateHintFlag();
                data->SaveUseDollarFreeRaffleTime();
            }
            if (data->IsFirstSlot()) {
                data->SaveFirstSlot();
                Platform::FlurryFirstSlot();
            }
            // The prize is granted with the payment and flushed with it, so leaving during the spin
            // loses nothing.
            const RaffleDataTable::Group& rows =
                m_bUseDollarRaffle ? _arrDollarRaffleItem : _arrDiamondRaffleItem;
            RaffleSubItem* slot = GetSlot(target);
            if (rows[target] && slot) {
                // Read before the spin, because the refill at its end may move the slot on to
                // another pair. The player gets what the slot showed at the press.
                const int k = slot->GetValidTypeIndex();
                SignInUI::SaveRewardData(rows[target]->m_arrRewardType[k], rows[target]->m_arrRewardCount[k],
                                         false);
            } else {
                engine::Prefs::SaveInBackground();
            }
            // Set before the routine starts, since the routine itself clears it when it finishes.
            m_bRaffling = true;
            StartCoroutine(SpinRoutine(target));
            break;
        }
        default:
            break;
    }
}

// Returns true once the draw is paid for, with isFree telling DecideTarget which weights to use. A
// free dollar draw is used up before any dollars are spent, and gold-bar draws are never free.
// With too little money nothing is deducted; the player is pointed to the shop and the result is
// false.
bool RaffleUI::PayForDraw(bool& isFree) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    isFree = false;
    if (m_bUseDollarRaffle && data->GetUseDollarFreeRaffleTimes() >= 1) {
        data->SetUseDollarFreeRaffleTimes(data->GetUseDollarFreeRaffleTimes() - 1);
        isFree = true;
        Platform::FlurryDollarFreeSlot();
        return true;
    }
    if (m_bUseDollarRaffle) {
        if (data->GetDollar() < DOLLAR_RAFFLE_COST) {
            ShiftToShopUI(true);
            return false;
        }
        data->SetDollar(data->GetDollar() - DOLLAR_RAFFLE_COST);
        Platform::FlurryDollarPaySlot();
        return true;
    }
    if (data->GetGoldBar() < DIAMOND_RAFFLE_COST) {
        ShiftToShopUI(false);
        return false;
    }
    data->SetGoldBar(data->GetGoldBar() - DIAMOND_RAFFLE_COST);
    Platform::FlurryGemPaySlot();
    return true;
}

// Picks the winning slot in two stages, a weighted draw and then the lucky value, which can
// override it. The lucky value of the selected currency is stored here, so call this exactly once
// per paid or free draw.
int RaffleUI::DecideTarget(bool isFree) {
    const RaffleDataTable::Group& rows = m_bUseDollarRaffle ? _arrDollarRaffleItem : _arrDiamondRaffleItem;
    std::array<int, SLOT_COUNT> weights{};
    int sum = 0;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // A missing row keeps weight 0 and so adds nothing to the total.
        if (!rows[i]) continue;
        weights[i] = m_bUseDollarRaffle && isFree ? rows[i]->m_iFreeRaffleRate : rows[i]->m_iPayRaffleRate;
        sum += weights[i];
    }
    const int r = engine::Random::Range(0, sum + 1);
    int target = 0;
    int running = 0;
    // Stops at the first slot whose running total reaches r. Weights 10, 30 and 60 give totals of
    // 10, 40 and 100, so r = 35 passes slot 0 and stops at slot 1.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        running += weights[i];
        if (running >= r) {
            target = i;
            break;
        }
    }
    GameDataMgr* data = GameDataMgr::GetInstance();
    // Each draw adds one, free draws included. An S prize won by weight alone does not reset the
    // count.
    int lucky = AddSaturating(
        m_bUseDollarRaffle ? data->GetDollarRaffleLuckyValue() : data->GetDiamondRaffleLuckyValue(), 1);
    // A stored value of MAX_LUCKY_VALUE - 1 makes this draw the guaranteed one: the count returns
    // to 0 and the first S row of the set replaces the weighted pick.
    if (lucky >= MAX_LUCKY_VALUE) {
        lucky = 0;
        for (int i = 0; i < SLOT_COUNT; ++i) {
            if (rows[i] && rows[i]->m_strRewardLevel == "S") {
                target = i;
                break;
            }
        }
    }
    if (m_bUseDollarRaffle) {
        data->SetDollarRaffleLuckyValue(lucky);
    } else {
        data->SetDiamondRaffleLuckyValue(lucky);
    }
    m_iTarget = target;
    return target;
}

void RaffleUI::SetIdleAnimations(bool on) {
    if (engine::TweenAlpha* t = _twnAlphaTopFrame.Get()) t->SetEnabled(on);
    if (engine::TweenAlpha* t = _twnAlphaDownFrame.Get()) t->SetEnabled(on);
    if (engine::TweenScale* t = _twnScaleBtnStart.Get()) t->SetEnabled(on);
}

// Copies the icon and count from the slot's widgets rather than from the table row, so the big
// display shows the same pair as the slot. The glitter moves to the position Awake gave that slot.
void RaffleUI::ShowSlotInBigDisplay(int slot) {
    RaffleSubItem* item = GetSlot(slot);
    if (!item) return;
    if (engine::UISprite* glitter = _spriteGlitter.Get())
        glitter->transform()->SetLocalPosition(_arrItemPos[slot]);
    engine::UISprite* big = _spriteTypeIcon.Get();
    if (engine::UISprite* icon = item->GetIcon(); big && icon) {
        big->SetAtlas(icon->atlas());
        big->SetSpriteName(icon->spriteName());
        EquipUI::SetSpriteDimensions(big, EuUIType::eu_raffle_ui);
    }
    if (engine::UILabel* lab = _labTypeCount.Get())
        if (engine::UILabel* count = item->GetCountLabel()) lab->SetText(count->text());
}

// Plays the spin for a slot chosen beforehand: the highlight runs round the slots, slows and stops
// on target, then the prize swells and settles back. It grants nothing, so cutting it short costs
// the player only the animation.
engine::Routine RaffleUI::SpinRoutine(int target) {
    SetIdleAnimations(false);
    ShowPrizeMark(_spriteFrame, false);
    SetShown(_spriteTypeIcon, true);
    SetShown(_labTypeCount, true);
    SetShown(_spriteGlitter, true);
    // The 20 extra steps must be a whole number of rounds, or the highlight would stop on another
    // slot. With ten slots and target 3 the last step is 23, and 23 % 10 is 3.
    const int targetCount = target + 20;
    float stepTime = FIRST_STEP_TIME;
    for (int k = 0; k <= targetCount; ++k) {
        ShowSlotInBigDisplay(k % SLOT_COUNT);
        PlayAudio(EuAudioType::eu_slot);
        co_await engine::WaitForSeconds(stepTime);
        // Tested after the wait, so the slower pace begins one step later. For target 3, steps 0
        // to 13 wait 0.1 seconds, step 14 waits 0.117 and step 23 waits 0.27.
        if (k + 10 >= targetCount) stepTime += SLOW_DOWN_STEP;
    }
    PlayAudio(EuAudioType::eu_get_reward);
    // The frame is hidden while the prize grows to 1.4 times its size and returns as it shrinks
    // back.
    SetShown(_spriteFrame, false);
    if (engine::UISprite* big = _spriteTypeIcon.Get())
        engine::TweenScale::Begin(big->gameObject(), PRIZE_SCALE_TIME, {1.4f, 1.4f, 1.4f});
    if (engine::UILabel* lab = _labTypeCount.Get())
        engine::TweenScale::Begin(lab->gameObject(), PRIZE_SCALE_TIME, {1.4f, 1.4f, 1.4f});
    UpdateLuckyValue();
    co_await engine::WaitForSeconds(PRIZE_SCALE_TIME);
    SetShown(_spriteFrame, true);
    if (engine::UISprite* big = _spriteTypeIcon.Get())
        engine::TweenScale::Begin(big->gameObject(), PRIZE_BACK_TIME, {1, 1, 1});
    if (engine::UILabel* lab = _labTypeCount.Get())
        engine::TweenScale::Begin(lab->gameObject(), PRIZE_BACK_TIME, {1, 1, 1});
    co_await engine::WaitForSeconds(PRIZE_REST_TIME);
    // Passing false keeps the prize on display while the slots and the price catch up with what
    // was just won and paid.
    ChangeBtnState(false, false);
    m_bRaffling = false;
    SetIdleAnimations(true);
}

void RaffleUI::ShiftToShopUI(bool isShowDollarWidget) {
    UIMgr* mgr = UIMgr::GetInstance();
    if (!mgr) return;
    // The callback captures only the flag, not this, and fetches UIMgr afresh when it runs. It
    // closes the reward centre before opening the shop, and asks for ShopUI only after the shop
    // has been activated.
    mgr->ActiveHintUI(EuUIType::eu_reward_ui, isShowDollarWidget, [isShowDollarWidget] {
        if (UIMgr* m = UIMgr::GetInstance()) {
            m->InactiveRewardUI();
            m->ActiveShopUI();
            if (ShopUI* shop = ShopUI::GetInstance())
                shop->SetShowWidgetUI(EuUIType::eu_reward_ui, isShowDollarWidget);
        }
    });
}

void RaffleUI::Register() {
    engine::TypeBuilder<RaffleUI>("RaffleUI").Base<UILogic>();
}
