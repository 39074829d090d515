/*
 * Gives a patrol group its blue path colour and its "GroupA_" head name.
 */
#include "npc/group/GroupA.h"

#include "engine/core/TypeRegistry.h"

void GroupA::Awake() {
    _pathColor = {0, 0, 1};
    CheckObject();
}

void GroupA::OnEnable() {
    _strHeadName = "GroupA_";
}

void GroupA::Register() {
    engine::TypeBuilder<GroupA>("GroupA").Base<BaseGroup>();
}
