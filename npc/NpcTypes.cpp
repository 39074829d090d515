#include "npc/NpcTypes.h"

#include "npc/ai/AIController.h"
#include "npc/group/AIGroup.h"

void RegisterNpcTypes() {
    AIController::Register();
    AIGroup::Register();
}
