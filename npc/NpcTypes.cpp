/*
 * Makes the NPC component types known to the engine by calling the static Register of one class
 * after another. FSMSystem goes before AIController, which names it as its base in its own
 * Register. A component type added to the NPC code needs its call here too.
 */
#include "npc/NpcTypes.h"

#include "npc/ai/AIController.h"
#include "npc/dog/Dog.h"
#include "npc/dog/Radio.h"
#include "npc/fsm/FSMSystem.h"
#include "npc/group/AIGroup.h"
#include "npc/group/BaseGroup.h"
#include "npc/group/GroupA.h"
#include "npc/group/GroupB.h"
#include "npc/group/GroupC.h"
#include "npc/group/TestGroupA.h"
#include "npc/group/TestGroupB.h"
#include "npc/group/TestGroupC.h"
#include "npc/mission/AttackEscorterPoint.h"
#include "npc/nav/FindPath.h"
#include "npc/nav/PathPoint.h"

void RegisterNpcTypes() {
    FSM::FSMSystem::Register();
    AIController::Register();
    AIGroup::Register();
    BaseGroup::Register();
    GroupA::Register();
    GroupB::Register();
    GroupC::Register();
    TestGroupA::Register();
    TestGroupB::Register();
    TestGroupC::Register();
    AttackEscorterPoint::Register();
    Dog::Register();
    Radio::Register();
    FindPath::Register();
    PathPoint::Register();
}
