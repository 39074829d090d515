#include "npc/NpcTypes.h"

#include "npc/ai/AIController.h"

void RegisterNpcTypes() {
    AIController::Register();
}
