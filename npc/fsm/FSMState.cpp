/*
 * Does the bookkeeping that concrete states inherit: an event table, an entry timestamp and a
 * saved set of body constraints. A derived state that overrides EnterState or QuitState has to
 * call the base version too, or GetStateKeepTime will not follow it. The freezes and
 * ResetRigidbody work as a pair around one saved value.
 */
#include "npc/fsm/FSMState.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace FSM {

FSMState::FSMState() {
    // Lures and fixtures reach every state; subclasses add theirs afterwards and cannot replace these.
    AddTransition(EuTransition::eu_look_fight_state, EuStateID::eu_happen_fight);
    AddTransition(EuTransition::eu_prisoner_face_to_wall, EuStateID::eu_prisoner_face_to_wall);
    AddTransition(EuTransition::eu_radio_work, EuStateID::eu_be_attracted_by_radio);
    AddTransition(EuTransition::eu_pornographic_magazine, EuStateID::eu_be_attracted_by_magazine);
    AddTransition(EuTransition::eu_meet_poison_cigarette, EuStateID::eu_lost_move_capacity);
}

void FSMState::AddTransition(EuTransition trans, EuStateID id) {
    if (trans == EuTransition::eu_null_transition || id == EuStateID::eu_null_stateID) return;
    // emplace leaves an existing key alone, so remapping an event takes a DeleteTransition first.
    m_oDict.emplace(trans, id);
}

void FSMState::DeleteTransition(EuTransition trans) {
    m_oDict.erase(trans);
}

EuStateID FSMState::GetOutPutState(EuTransition trans) const {
    auto it = m_oDict.find(trans);
    return it == m_oDict.end() ? EuStateID::eu_null_stateID : it->second;
}

void FSMState::EnterState(BaseEntity* /*npc*/) {
    _fStateEnterTime = engine::Time::realtimeSinceStartup();
    _bKeepingState = true;
}

void FSMState::QuitState(BaseEntity* /*npc*/) {
    _bKeepingState = false;
}

float FSMState::GetStateKeepTime() const {
    if (!_bKeepingState) return 0;
    return engine::Time::realtimeSinceStartup() - _fStateEnterTime;
}

void FSMState::SetRigidbody(engine::Rigidbody* body) {
    if (!body) return;
    // There is one slot for the old constraints, so a freeze has to be undone before the next: a
    // second one in a row would save 116 as the old value.
    _iOldConstraints = body->constraints();
    body->SetConstraints(FREEZE_ROTATION_AND_Y);
}

void FSMState::SetRigidbodyFreezeAll(engine::Rigidbody* body) {
    if (!body) return;
    _iOldConstraints = body->constraints();
    body->SetConstraints(FREEZE_ALL);
}

void FSMState::ResetRigidbody(engine::Rigidbody* body) {
    if (body) body->SetConstraints(_iOldConstraints);
}

}  // namespace FSM
