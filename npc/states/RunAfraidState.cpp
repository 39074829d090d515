#include "npc/states/RunAfraidState.h"

#include "characters/entity/BaseEntity.h"

namespace FSM {

RunAfraidState::RunAfraidState() {
    m_euStateID = EuStateID::eu_scare_runaway;
}

void RunAfraidState::EnterState(BaseEntity* npc) {
    FSMState::EnterState(npc);
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_run_afraid);
}

}  // namespace FSM
