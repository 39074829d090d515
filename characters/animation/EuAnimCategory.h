#pragma once
// What kind of animation a rule is: it decides play at once or cross-fade and what may interrupt it.
#include "foundation/common/EnumNames.h"

#define EU_ANIM_CATEGORY_LIST(X) \
    X(eu_attack_anim, 0)         \
    X(eu_hitted_anim, 1)         \
    X(eu_die_anim, 2)            \
    X(eu_move_anim, 3)           \
    X(eu_sneak_attack_anim, 4)   \
    X(eu_other, 5)

CELLBLOCK_ENUM(EuAnimCategory, EU_ANIM_CATEGORY_LIST)
