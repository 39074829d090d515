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
    // The player carries no mission state yet, so a giver always listens; what it hears it drops.
    engine::Vector3 to = player->transform()->position() - npc->transform()->position();
    to.y = 0;
    if (to.magnitude() >= TRIGGER_COMMUNICATE_DIS) return;
    (void)engine::Vector3::Angle(player->transform()->forward(), npc->transform()->forward());
}

}  // namespace FSM
