/*
 * Works out the time limit and passes results and sounds on to the managers, each looked up at the
 * call and skipped when absent.
 */
#include "levels/minigames/SmallGameModel.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stats/PlayerData.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"

namespace {
constexpr int kTimeLimit = 90;  // seconds before skills
}

// The product is cut to whole seconds: a buff of 1.25 gives 112.5, so 112. Without a player or
// player data the plain 90 holds.
int SmallGameModel::GetLeftTime() const {
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player || !player->m_oPlayerData) return kTimeLimit;
    return static_cast<int>(kTimeLimit * player->m_oPlayerData->GetOrganTimeBuff());
}

void SmallGameModel::Success() {
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveSmallGameUI(true);
}

void SmallGameModel::Failed() {
    // A lost game raises the alarm and calls the police two seconds later.
    if (ControlUI* hud = ControlUI::GetInstance()) hud->TriggerMonitorAlarm(2);
    // The alarm does not depend on this manager, and the result is reported even without a
    // display.
    if (UIMgr* mgr = UIMgr::GetInstance()) mgr->InactiveSmallGameUI(false);
}

void SmallGameModel::PlayAudio(int audioType) {
    if (!GameMgr::GetInstance()) return;
    if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Play(static_cast<EuAudioType>(audioType));
}
