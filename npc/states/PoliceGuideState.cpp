/*
 * Stands the officer in place and watches the level's fight flag; once it is set, the transition
 * registered in the constructor sends him to the patrol state.
 */
#include "npc/states/PoliceGuideState.h"

#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

namespace FSM {

PoliceGuideState::PoliceGuideState() {
    m_euStateID = EuStateID::eu_police_guide;
    AddTransition(EuTransition::eu_happen_hight, EuStateID::eu_patrol);
    AddTransition(EuTransition::eu_no_health, EuStateID::eu_dead);
}

void PoliceGuideState::EnterState(BaseEntity* npc) {
    if (npc) npc->PlayAnim(EuCharacterAnim::eu_stand);
}

void PoliceGuideState::Reason(BaseEntity* /*player*/, BaseEntity* npc) {
    GameMgr* level = GameMgr::GetInstance();
    auto* controller = dynamic_cast<AIController*>(npc);
    // Without a level, or for an NPC that isn't an AIController, the officer just keeps standing;
    // the cast also gives null for a null NPC.
    if (level && controller && level->m_isHappenFight)
        controller->ExecuteTransition(EuTransition::eu_happen_hight);
}

}  // namespace FSM
