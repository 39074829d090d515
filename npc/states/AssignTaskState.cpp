#include "npc/states/AssignTaskState.h"

#include "characters/player/PlayerMgr.h"
#include "engine/core/Transform.h"
#include "npc/ai/AIController.h"

namespace FSM {

AssignTaskState::AssignTaskState() {
    m_euStateID = EuStateID::eu_assign_task;
}

void AssignTaskState::Act(BaseEntity* player, BaseEntity* npc) {
    auto* controller = dynamic_cast<AIController*>(npc);
    if (!controller || !player || controller->IsStopAssignTask()) return;
    // A giver talks only to a player without a mission or with his mission done; what it hears it drops.
    if (auto* man = dynamic_cast<PlayerMgr*>(player))
        if (man->m_euMissionState != EuMissionState::eu_no_mission &&
            man->m_euMissionState != EuMissionState::eu_complete)
            return;
    engine::Vector3 to = player->transform()->position() - npc->transform()->position();
    to.y = 0;
    if (to.magnitude() >= TRIGGER_COMMUNICATE_DIS) return;
    (void)engine::Vector3::Angle(player->transform()->forward(), npc->transform()->forward());
}

}  // namespace FSM
