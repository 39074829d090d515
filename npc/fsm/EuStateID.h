/*
 * Builds the state ids from one X-macro list that CELLBLOCK_ENUM takes in, so a name and its
 * number are written once. FSMSystem looks its states up by these ids, and 0 stands for no state.
 */
#pragma once
// The ids of an NPC's behaviour states.
#include "foundation/common/EnumNames.h"

namespace FSM {

// The numbers run from 0 to 25 without a gap. Each line but the last needs its trailing backslash,
// or the list ends early.
#define EU_STATE_ID_LIST(X)            \
    X(eu_null_stateID, 0)              \
    X(eu_persuit, 1)                   \
    X(eu_patrol, 2)                    \
    X(eu_attack, 3)                    \
    X(eu_dead, 4)                      \
    X(eu_wander, 5)                    \
    X(eu_assign_task, 6)               \
    X(eu_sit_idle, 7)                  \
    X(eu_stand_idle, 8)                \
    X(eu_stand_alone, 9)               \
    X(eu_police_guide, 10)             \
    X(eu_prisoner_face_to_wall, 11)    \
    X(eu_police_stand, 12)             \
    X(eu_happen_fight, 13)             \
    X(eu_be_attracted_by_radio, 14)    \
    X(eu_speak, 15)                    \
    X(eu_be_attracted_by_magazine, 16) \
    X(eu_lost_move_capacity, 17)       \
    X(eu_escort, 18)                   \
    X(eu_attack_escoter, 19)           \
    X(eu_scare, 20)                    \
    X(eu_roll_in_fire, 21)             \
    X(eu_scare_runaway, 22)            \
    X(eu_patrol_bygroup, 23)           \
    X(eu_lay_nomove, 24)               \
    X(eu_back_to_init_pos_and_state, 25)

CELLBLOCK_ENUM(EuStateID, EU_STATE_ID_LIST)

}  // namespace FSM
