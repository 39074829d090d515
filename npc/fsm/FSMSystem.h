#pragma once
// An NPC's behaviour machine: the states it owns and the current one. States switch by id or
// through the current state's event table.
#include <memory>
#include <vector>

#include "characters/entity/BaseEntity.h"
#include "npc/fsm/FSMState.h"

namespace FSM {

class FSMSystem : public BaseEntity {
  public:
    // The first state becomes current without being entered; a second state of a listed id is
    // dropped.
    void AddState(std::unique_ptr<FSMState> state);
    void DeleteState(EuStateID id);
    // Quits the current state and enters the listed one, even when it is already current.
    void EnterState(EuStateID id);
    // The everyday switch: nothing for 0 or the current id; an unlisted id is logged.
    void ExecuteTransition(EuStateID id);
    void ExecuteTransition(EuTransition trans);

    EuStateID CurrentStateID() const { return m_euCurrentStateID; }
    FSMState* CurrentState() const { return m_oCurrentState; }
    FSMState* GetState(EuStateID id) const;
    // -1 when no state has the id, 0 when that state is not being kept.
    float GetStateKeepingTime(EuStateID id) const;

    static void Register();

  protected:
    // Quits the current state and empties the list.
    void ClearStates();

    std::vector<std::unique_ptr<FSMState>> m_oListStates;
    EuStateID m_euCurrentStateID = EuStateID::eu_null_stateID;
    FSMState* m_oCurrentState = nullptr;

  private:
    void SwitchTo(FSMState* state);
};

}  // namespace FSM
