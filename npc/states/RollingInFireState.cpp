/*
 * Plays two clips in a row: the fall on entry, then the roll once the fall's length has been
 * counted down in Act. A flag marks the roll as still to come, so it starts once per entry.
 */
#include "npc/states/RollingInFireState.h"

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "engine/core/Time.h"

namespace FSM {

RollingInFireState::RollingInFireState() {
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
    m_euStateID = EuStateID::eu_roll_in_fire;
}

void RollingInFireState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (!npc) return;
    npc->PlayAnim(EuCharacterAnim::eu_stand_to_falldown);
    AnimControl* anim = npc->m_oAnimControl.Get();
    // Without an animation control the wait is 0, and the roll starts at the first Act with time
    // passing.
    _fPlayRollInFireAnimTime = anim ? anim->GetAnimDurationTime(EuCharacterAnim::eu_stand_to_falldown) : 0;
    _bPlayRollAnimFlag = true;
}

void RollingInFireState::Act(BaseEntity* /*player*/, BaseEntity* npc) {
    if (!_bPlayRollAnimFlag || !npc) return;
    _fPlayRollInFireAnimTime -= engine::Time::deltaTime();
    // A fall of 1.2 s gives way on the frame that takes the total past 1.2 s; paused time adds
    // nothing.
    if (_fPlayRollInFireAnimTime >= 0) return;
    npc->PlayAnim(EuCharacterAnim::eu_roll_in_fire);
    _bPlayRollAnimFlag = false;
}

}  // namespace FSM
