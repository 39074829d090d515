#pragma once
// The base of every NPC behaviour state: its id, its table from event to next state, how long it
// has been kept, and the rigid-body freezes the states share.
#include <map>

#include "npc/fsm/EuStateID.h"
#include "npc/fsm/EuTransition.h"

class BaseEntity;
namespace engine {
class Rigidbody;
}

namespace FSM {

class FSMState {
  public:
    // Rotations and height frozen; everything frozen.
    static constexpr int FREEZE_ROTATION_AND_Y = 116;
    static constexpr int FREEZE_ALL = 126;

    FSMState();
    virtual ~FSMState() = default;
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    EuStateID StateID() const { return m_euStateID; }
    void StateID(EuStateID id) { m_euStateID = id; }

    // The first mapping of an event stays; the null event or id is ignored.
    void AddTransition(EuTransition trans, EuStateID id);
    void DeleteTransition(EuTransition trans);
    // eu_null_stateID when the event is not mapped.
    EuStateID GetOutPutState(EuTransition trans) const;

    virtual void EnterState(BaseEntity* npc);
    virtual void QuitState(BaseEntity* npc);
    virtual void Act(BaseEntity* player, BaseEntity* npc) = 0;
    virtual void Reason(BaseEntity* player, BaseEntity* npc) = 0;

    // Real seconds since the base EnterState; 0 when not keeping the state.
    float GetStateKeepTime() const;
    bool IsKeepingState() const { return _bKeepingState; }

    void SetRigidbody(engine::Rigidbody* body);
    void SetRigidbodyFreezeAll(engine::Rigidbody* body);
    void ResetRigidbody(engine::Rigidbody* body);

  protected:
    std::map<EuTransition, EuStateID> m_oDict;
    EuStateID m_euStateID = EuStateID::eu_null_stateID;
    float _fStateEnterTime = 0;
    bool _bKeepingState = false;
    int _iOldConstraints = 0;
};

}  // namespace FSM
