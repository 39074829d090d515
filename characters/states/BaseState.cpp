/*
 * Gives the interaction states their handle to the player and their real-time clock. Entering a
 * state first stops the animation control's pending work, so overrides call this EnterState before
 * their own steps.
 */
#include "characters/states/BaseState.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Time.h"

namespace INTERACTIONSTATE {

BaseState::BaseState(EuAttackInterface key) : m_euAttackInterface(key), m_oPlayer(PlayerMgr::GetInstance()) {}

void BaseState::EnterState() {
    PlayerMgr* player = Player();
    AnimControl* anim = player ? player->m_oAnimControl.Get() : nullptr;
    if (!anim) return;
    anim->CancelInvoke();
    anim->StopAllCoroutines();
}

PlayerMgr* BaseState::Player() const {
    return m_oPlayer.Get();
}

float BaseState::Now() {
    return engine::Time::realtimeSinceStartup();
}

}  // namespace INTERACTIONSTATE
