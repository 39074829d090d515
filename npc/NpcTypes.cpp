#include "npc/NpcTypes.h"

#include "npc/ai/AIController.h"
#include "npc/fsm/FSMSystem.h"
#include "npc/group/AIGroup.h"

void RegisterNpcTypes() {
    FSM::FSMSystem::Register();
    AIController::Register();
    AIGroup::Register();
}
