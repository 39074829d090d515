/*
 * Runs the rewarded-video buttons of several screens: how they look, what a watched video pays and
 * which screen follows. Screens hand in their button under a kind with ChangeVideoBtnState, and
 * NotifyChangeBtnState repaints the live ones later. The kind in m_euCurClickVideoAdBtnUI must be
 * set before the dialog or the payout runs, as RefreshReciveAdUI, VideoToUI and GainReciveAdEnd
 * choose by it. A daily count kept in Prefs limits how long mixed buttons offer diamonds before
 * they turn to dollars.
 */
#include "menus/rewards/VideoAdRewardMgr.h"

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/Saturating.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/rewards/VideoAdRewardUI.h"

using engine::Prefs;
using Kind = EuUIOfVideoAd;

namespace {

constexpr float PULSE_TIME = 0.7f;
const engine::Vector3 PULSE_SCALE{1.05f, 1.05f, 1.05f};

bool IsMixedKind(Kind kind) {
    return kind == Kind::eu_select_level_ui || kind == Kind::eu_equip_ui || kind == Kind::eu_main_ui ||
           kind == Kind::eu_failed_ui;
}

}  // namespace

// Null where the platform shows no video buttons. That is tested on each call, before the instance
// is made, so callers have to check the result.
VideoAdRewardMgr* VideoAdRewardMgr::GetInstance() {
    if (!Platform::GetInstance()->IsShowVideoBtn()) return nullptr;
    if (!_instance) _instance = std::make_unique<VideoAdRewardMgr>();
    return _instance.get();
}

void VideoAdRewardMgr::ResetInstance() {
    _instance.reset();
    m_euCurClickVideoAdBtnUI = Kind::eu_default;
}

VideoAdRewardMgr::VideoAdRewardMgr() {
    // With nothing stored the reads give 0, the year cannot match, and the first run stores today
    // and a count of 0.
    m_iDayOfYear = DAYS_OF_YEAR.Read(0);
    m_iStepVideoAdClickTimes = STEP_VIDEO_AD_CLICK_TIMES.Read(0);
    const engine::DateTime today = engine::LocalClock::Now();
    // The year counts too: the same day of the year a year later is a new day.
    if (today.DayOfYear() != m_iDayOfYear || today.year != VIDEO_AD_YEAR.Read(0)) {
        m_iDayOfYear = today.DayOfYear();
        Prefs::SetInt(DAYS_OF_YEAR, m_iDayOfYear);
        Prefs::SetInt(VIDEO_AD_YEAR, today.year);
        SetStepVideoAdClickTimes(0);
    }
}

void VideoAdRewardMgr::SetStepVideoAdClickTimes(int value) {
    m_iStepVideoAdClickTimes = value;
    Prefs::SetInt(STEP_VIDEO_AD_CLICK_TIMES, value);
}

void VideoAdRewardMgr::ChangeVideoBtnState(engine::GameObject* button, EuUIOfVideoAd kind) {
    engine::UISprite* sprite = button ? button->GetComponent<engine::UISprite>() : nullptr;
    if (!sprite) return;
    bool found = false;
    for (auto& [k, entry] : m_dictVideoAdBtn) {
        if (k != kind) continue;
        found = true;
        // A live sprite keeps its slot; an empty or dead handle is refilled. The button passed in
        // is painted below either way.
        if (!entry.Get()) entry = sprite;
        break;
    }
    if (!found) m_dictVideoAdBtn.emplace_back(kind, engine::Handle<engine::UISprite>(sprite));
    ApplyBtnState(sprite, kind);
}

// Empties the handle but keeps the kind's pair, so ChangeVideoBtnState can fill the same slot
// again.
void VideoAdRewardMgr::RemoveBtn(EuUIOfVideoAd kind) {
    for (auto& [k, entry] : m_dictVideoAdBtn)
        if (k == kind && entry.Get()) entry.Reset();
}

void VideoAdRewardMgr::NotifyChangeBtnState() {
    for (auto& [k, entry] : m_dictVideoAdBtn)
        if (engine::UISprite* sprite = entry.Get()) ApplyBtnState(sprite, k);
}

void VideoAdRewardMgr::ApplyBtnState(engine::UISprite* sprite, EuUIOfVideoAd kind) const {
    const bool ready = Platform::g_bAdIsReady;
    bool pulse = ready;
    const bool diamondLook = kind == Kind::eu_diamond_ui || kind == Kind::eu_diamond_raffle_ui ||
                             (IsMixedKind(kind) && m_iStepVideoAdClickTimes < MAX_DIAMOND_REWARD_TIMES);
    switch (kind) {
        case Kind::eu_default:
            return;
        case Kind::eu_mini_game_ui:
            sprite->SetSpriteName(ready ? "ShiPinGuangGao_Skip" : "ShiPinGuangGao_SkipB");
            break;
        default:
            // At the limit the pure diamond buttons have nothing to offer and are switched off,
            // while mixed ones go on to the dollar picture because diamondLook is false for them.
            if ((kind == Kind::eu_diamond_ui || kind == Kind::eu_diamond_raffle_ui) &&
                m_iStepVideoAdClickTimes >= MAX_DIAMOND_REWARD_TIMES) {
                sprite->SetEnabled(false);
                pulse = false;
                break;
            }
            if (diamondLook) {
                // Brings back a sprite that was switched off at the limit before the count went
                // back to 0.
                sprite->SetEnabled(true);
                sprite->SetSpriteName(ready ? "ShiPinGuangGao_ZuanShi" : "ShiPinGuangGao_ZuanShiB");
            } else {
                sprite->SetSpriteName(ready ? "ShiPinGuangGao_MeiJin" : "ShiPinGuangGao_MeiJinB");
            }
            break;
    }
    engine::GameObject* go = sprite->gameObject();
    auto* tween = go->GetComponent<engine::TweenScale>();
    // The tween is added once and starts disabled; ping-pong swings the scale between 1 and 1.05,
    // 0.7 seconds each way.
    if (!tween) {
        tween = go->AddComponent<engine::TweenScale>();
        tween->from = {1, 1, 1};
        tween->to = PULSE_SCALE;
        tween->SetDuration(PULSE_TIME);
        tween->SetStyle(engine::UITweener::Style::PingPong);
        tween->SetEnabled(false);
    }
    if (pulse) {
        tween->SetEnabled(true);
        tween->PlayForward();
    } else {
        tween->SetEnabled(false);
        // A stopped tween leaves the scale where it was, say 1.03, so it is put back to 1.
        go->transform()->SetLocalScale({1, 1, 1});
    }
}

void VideoAdRewardMgr::ActiveVideoAdRewardUI() {
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->ActiveVideoAdUI();
}

// True for mixed kinds only: the pure diamond kinds get false here and are handled by their own
// cases in both callers.
bool VideoAdRewardMgr::PaysDiamonds(EuUIOfVideoAd kind) const {
    return IsMixedKind(kind) && m_iStepVideoAdClickTimes < MAX_DIAMOND_REWARD_TIMES;
}

// Uses the same grouping as GainReciveAdEnd; keep the two in step or the dialog promises something
// other than what is paid. It has to run before the payout: with the count one below the limit a
// mixed kind shows diamonds, but once payDiamonds has raised the count it would show dollars.
void VideoAdRewardMgr::RefreshReciveAdUI(VideoAdRewardUI& dialog) {
    const EuUIType back = VideoToUI();
    switch (m_euCurClickVideoAdBtnUI) {
        case Kind::eu_dollar_ui:
        case Kind::eu_skill_ui:
        case Kind::eu_dollar_raffle_ui:
            dialog.SetReward("dollar2", DOLLAR_REWARD, back);
            break;
        case Kind::eu_diamond_ui:
        case Kind::eu_diamond_raffle_ui:
            dialog.SetReward("diamonds2", DIAMOND_REWARD, back);
            break;
        case Kind::eu_select_level_ui:
        case Kind::eu_equip_ui:
        case Kind::eu_main_ui:
        case Kind::eu_failed_ui:
            if (PaysDiamonds(m_euCurClickVideoAdBtnUI)) {
                dialog.SetReward("diamonds2", DIAMOND_REWARD, back);
            } else {
                dialog.SetReward("dollar2", DOLLAR_REWARD, back);
            }
            break;
        default:
            dialog.SetBackUI(back);
            break;
    }
}

EuUIType VideoAdRewardMgr::VideoToUI() const {
    switch (m_euCurClickVideoAdBtnUI) {
        case Kind::eu_dollar_ui:
        case Kind::eu_diamond_ui:
            return EuUIType::eu_shop_ui;
        case Kind::eu_select_level_ui:
            return EuUIType::eu_select_level_ui;
        case Kind::eu_equip_ui:
            return EuUIType::eu_equip_ui;
        case Kind::eu_main_ui:
            return EuUIType::eu_first_ui;
        case Kind::eu_failed_ui:
            return EuUIType::eu_failed_ui;
        case Kind::eu_skill_ui:
            return EuUIType::eu_skill_ui;
        case Kind::eu_dollar_raffle_ui:
        case Kind::eu_diamond_raffle_ui:
            return EuUIType::eu_reward_ui;
        default:
            return EuUIType::eu_default;
    }
}

void VideoAdRewardMgr::GainReciveAdEnd() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    auto payDollars = [data] { data->SetDollar(AddSaturating(data->GetDollar(), DOLLAR_REWARD)); };
    auto payDiamonds = [this, data] {
        // Diamonds are kept as the gold-bar balance, and each diamond payout counts toward the
        // limit, whichever kind paid it.
        data->SetGoldBar(AddSaturating(data->GetGoldBar(), DIAMOND_REWARD));
        SetStepVideoAdClickTimes(AddSaturating(m_iStepVideoAdClickTimes, 1));
    };
    switch (m_euCurClickVideoAdBtnUI) {
        case Kind::eu_dollar_ui:
        case Kind::eu_skill_ui:
        case Kind::eu_dollar_raffle_ui:
            payDollars();
            break;
        case Kind::eu_diamond_ui:
        case Kind::eu_diamond_raffle_ui:
            payDiamonds();
            break;
        case Kind::eu_select_level_ui:
        case Kind::eu_equip_ui:
        case Kind::eu_main_ui:
        case Kind::eu_failed_ui:
            if (PaysDiamonds(m_euCurClickVideoAdBtnUI)) {
                payDiamonds();
            } else {
                payDollars();
            }
            break;
        default:
            break;
    }
    // Repaints after the count may have risen: the payout that reaches the limit hides pure
    // diamond buttons and turns mixed ones to dollars.
    NotifyChangeBtnState();
}
