#pragma once
// Drawn by a radio: the NPC walks to the attract point, stands 5 s of real time, runs back and
// returns to its last state.
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "npc/fsm/FSMState.h"

namespace engine {
class Transform;
}
class AIController;
class FindPath;
class GameMgr;

namespace FSM {

class BeAttractiveByRadio : public FSMState {
  public:
    static constexpr float WAIT_TIME = 5.0f;  // real seconds at the radio

    explicit BeAttractiveByRadio(engine::Transform* trs);
    void EnterState(BaseEntity* npc) override;
    void QuitState(BaseEntity* npc) override;
    void Act(BaseEntity* player, BaseEntity* npc) override;
    void Reason(BaseEntity* /*player*/, BaseEntity* /*npc*/) override {}
    void DelayBackToOriginatePos();
    // Starts a wait of t real seconds.
    void BeginInvoke(float t);

    engine::Vector3 m_vtInitPos;
    bool m_bBackToInitPosFlag = false;    // still on the way to the radio
    bool m_bBackToLastStateFlag = false;  // on the way back
    bool m_bSuspend = false;
    float m_fEndTime = 0;  // real time
    engine::Vector3 _vtTargetPoint;

  private:
    engine::Handle<FindPath> m_oFindPath;
    engine::Handle<GameMgr> m_oGameMgr;
    engine::Handle<AIController> _oController;
};

}  // namespace FSM
