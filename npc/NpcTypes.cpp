#include "npc/NpcTypes.h"

void RegisterNpcTypes() {}
