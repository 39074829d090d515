#pragma once
// The character models: police, three prisoners, the female doctor and the player's man.
#include "foundation/common/EnumNames.h"

#define EU_CHARACTER_LIST(X) \
    X(eu_police1, 0)         \
    X(eu_prisoner1, 1)       \
    X(eu_prisoner2, 2)       \
    X(eu_prisoner3, 3)       \
    X(eu_female_doctor, 4)   \
    X(eu_man, 5)

CELLBLOCK_ENUM(EuCharacter, EU_CHARACTER_LIST)
