/*
 * Owns an NPC's states and moves it from one to another. An event goes through the current state's
 * table to an id, the id to a listed state, and SwitchTo then makes the change. m_oCurrentState
 * only borrows from m_oListStates, so the list must not drop that state while it is current.
 */
#include "npc/fsm/FSMSystem.h"

#include <algorithm>
#include <string>

#include "characters/animation/AnimControl.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace FSM {

void FSMSystem::AddState(std::unique_ptr<FSMState> state) {
    if (!state) return;
    if (m_oListStates.empty()) {
        m_oCurrentState = state.get();
        // The id is copied here, so a state has to get its StateID before it is added.
        m_euCurrentStateID = state->StateID();
        m_oListStates.push_back(std::move(state));
        return;
    }
    if (GetState(state->StateID())) return;
    m_oListStates.push_back(std::move(state));
}

void FSMSystem::DeleteState(EuStateID id) {
    if (id == EuStateID::eu_null_stateID) return;
    auto it = std::find_if(m_oListStates.begin(), m_oListStates.end(),
                           [id](const auto& s) { return s->StateID() == id; });
    if (it == m_oListStates.end()) return;
    // The current state is never destroyed under the machine's feet.
    if (it->get() == m_oCurrentState) return;
    m_oListStates.erase(it);
}

FSMState* FSMSystem::GetState(EuStateID id) const {
    for (const auto& state : m_oListStates)
        if (state->StateID() == id) return state.get();
    return nullptr;
}

// The state must not be null; callers look it up first. Pointer and id change before EnterState,
// so a state that asks for the current id while entering finds its own. Invokes are cancelled
// between quit and enter, which spares those the new state sets up.
void FSMSystem::SwitchTo(FSMState* state) {
    if (m_oCurrentState) m_oCurrentState->QuitState(this);
    m_oCurrentState = state;
    m_euCurrentStateID = state->StateID();
    if (AnimControl* anim = m_oAnimControl.Get()) anim->CancelInvoke();
    state->EnterState(this);
}

void FSMSystem::EnterState(EuStateID id) {
    if (FSMState* state = GetState(id)) SwitchTo(state);
}

void FSMSystem::ExecuteTransition(EuStateID id) {
    if (id == EuStateID::eu_null_stateID || id == m_euCurrentStateID) return;
    FSMState* state = GetState(id);
    if (!state) {
        engine::Log::Info("NOT EXIST STATE " + EnumToString(id));
        return;
    }
    SwitchTo(state);
}

void FSMSystem::ExecuteTransition(EuTransition trans) {
    if (trans == EuTransition::eu_null_transition || !m_oCurrentState) return;
    // An unmapped event gives eu_null_stateID, which the other overload ignores.
    ExecuteTransition(m_oCurrentState->GetOutPutState(trans));
}

float FSMSystem::GetStateKeepingTime(EuStateID id) const {
    FSMState* state = GetState(id);
    if (!state) return -1;
    return state->GetStateKeepTime();
}

void FSMSystem::ClearStates() {
    // Quitting comes first, since clearing the list destroys the object m_oCurrentState points to.
    if (m_oCurrentState) m_oCurrentState->QuitState(this);
    m_oCurrentState = nullptr;
    m_euCurrentStateID = EuStateID::eu_null_stateID;
    m_oListStates.clear();
}

void FSMSystem::Register() {
    engine::TypeBuilder<FSMSystem>("FSMSystem").Base<BaseEntity>();
}

}  // namespace FSM
