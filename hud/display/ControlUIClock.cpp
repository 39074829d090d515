// The display's story clock with its last-ten-seconds warning, and the level's end after a death.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/services/AdsManager.h"
#include "foundation/stores/GameDataStatics.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kEvilYellow{242 / 255.0f, 194 / 255.0f, 36 / 255.0f, 1};

bool IsSurvival() {
    return GameDataStatics::m_euLevelMode == EuLevelMode::eu_survive_level;
}

}  // namespace

void ControlUI::StartClock() {
    if (IsSurvival()) {
        if (engine::UILabel* lab = _labRemainTime.Get()) lab->SetColor(kEvilYellow);
        // The number at the top is the run's score there, not a clock: it gets its title.
        if (engine::Transform* title = transform()->Find("LabelScoreTitle"))
            if (auto* lab = title->gameObject()->GetComponent<engine::UILabel>()) lab->SetEnabled(true);
        return;
    }
    // The first tick comes one second after the start and then one each second; survival runs
    // return before this, so UpdateGameRemainingTime never ticks for them from here.
    InvokeRepeating("UpdateGameRemainingTime", 1, 1);
}

void ControlUI::UpdateGameRemainingTime() {
    GameMgr* mgr = GameMgr::GetInstance();
    int t = mgr ? mgr->GameRemainingTime() : 0;
    engine::UILabel* lab = _labRemainTime.Get();
    // Whole seconds from 9 down to 0 count as the warning: the sound plays on each such tick,
    // while the flag makes the colour change happen once. Without a GameMgr t is 0, which takes
    // the expired branch.
    if (t <= 9) {
        PlayAudio(EuAudioType::eu_countdown);
        if (!m_bEnableWarningEffect) {
            m_bEnableWarningEffect = true;
            if (lab) lab->SetColor(kRed);
        }
        // Restarts the pulse on each warning tick; WarningPulse shrinks it again.
        fscale = 2;
        if (t <= 0) {
            if (UIMgr* ui = UIMgr::GetInstance()) ui->ActiveReviveUI();
            // Stops the ticking, so the revive screen is asked for once; Revive starts it again.
            CancelInvoke("UpdateGameRemainingTime");
            t = 0;
        }
    }
    if (lab) lab->SetText(std::to_string(t) + "s");
}

void ControlUI::WarningPulse() {
    if (!m_bEnableWarningEffect) return;
    // The scale drops by 2 a second, so from 2 it falls below 1 after about half a second. The
    // label then rests near its normal size until the next tick sets 2 again.
    fscale -= 2 * engine::Time::deltaTime();
    if (fscale < 1) return;
    if (engine::UILabel* lab = _labRemainTime.Get())
        lab->transform()->SetLocalScale({fscale, fscale, fscale});
}

void ControlUI::Revive() {
    // The revive has cleared the alarm; a police call still pending would bring it straight back.
    StopCoroutine("CallPolice");
    HideMonitorAlarmWidget();
    if (IsSurvival()) return;
    // Cancelled before InvokeRepeating below, so a clock that is still running does not end up
    // ticking twice a second.
    CancelInvoke("UpdateGameRemainingTime");
    if (engine::UILabel* lab = _labRemainTime.Get()) {
        lab->SetColor(kWhite);
        lab->transform()->SetLocalScale({1, 1, 1});
    }
    m_bEnableWarningEffect = false;
    InvokeRepeating("UpdateGameRemainingTime", 1, 1);
}

void ControlUI::ShowReplay(float t, bool isFailed) {
    StartCoroutine(Replay(t, isFailed));
}

engine::Routine ControlUI::Replay(float t, bool isFailed) {
    co_await engine::WaitForSeconds(t);
    if (UIMgr* ui = UIMgr::GetInstance()) ui->ActiveEndUI(isFailed, 0);
    if (AdsManager* ads = AdsManager::GetInstance()) {
        ads->ShowInterstitial();
        ads->ShowBannerBottomLeft();
        ads->ShowBannerBottomRight();
        ads->ShowBannerTop();
    }
}
