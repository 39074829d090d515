/*
 * Builds the event ids from a list in the same way; FSMState uses them as the keys that lead to a
 * next EuStateID, and refuses 0 as a key.
 */
#pragma once
// The events a behaviour state may map to a next state.
#include "foundation/common/EnumNames.h"

namespace FSM {

// eu_prisoner_face_to_wall is 6 here but 11 in EuStateID, so the two must not be mixed by number.
#define EU_TRANSITION_LIST(X)          \
    X(eu_null_transition, 0)           \
    X(eu_saw_player, 1)                \
    X(eu_lost_player, 2)               \
    X(eu_ready_to_attack, 3)           \
    X(eu_no_health, 4)                 \
    X(eu_happen_hight, 5)              \
    X(eu_prisoner_face_to_wall, 6)     \
    X(eu_look_fight_state, 7)          \
    X(eu_radio_work, 8)                \
    X(eu_pornographic_magazine, 9)     \
    X(eu_meet_poison_cigarette, 10)    \
    X(eu_protect_escort_to_target, 11) \
    X(eu_attack_escorter, 12)

CELLBLOCK_ENUM(EuTransition, EU_TRANSITION_LIST)

}  // namespace FSM
