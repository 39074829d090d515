#pragma once
// What an NPC is there for (speaking NPCs share eu_null); the player's sneak-kill choice leaves some
// of them out.
#include "foundation/common/EnumNames.h"

#define EU_BEHAVIOUR_LIST(X)      \
    X(eu_null, 0)                 \
    X(eu_only_wander, 1)          \
    X(eu_only_talk_attack, 2)     \
    X(eu_only_attack, 3)          \
    X(eu_patrol_police, 4)        \
    X(eu_guide_police, 5)         \
    X(eu_police_stand, 6)         \
    X(eu_police_search_player, 7) \
    X(eu_assign_mission, 8)       \
    X(eu_eavesdrop_object, 9)     \
    X(eu_escort_object, 10)       \
    X(eu_attack_escortobject, 11)

CELLBLOCK_ENUM(EuBehaviour, EU_BEHAVIOUR_LIST)
