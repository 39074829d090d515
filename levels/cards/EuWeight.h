/*
 * Feeds one list of ranks to CELLBLOCK_ENUM; the values must run from 1 without gaps, since
 * Deck::NewCards casts r + 1 to a rank.
 */
#pragma once
// The rank of a playing card: ace 1 to king 13.
#include "foundation/common/EnumNames.h"

#define EU_WEIGHT_LIST(X) \
    X(A, 1)               \
    X(Two, 2)             \
    X(Three, 3)           \
    X(Four, 4)            \
    X(Five, 5)            \
    X(Six, 6)             \
    X(Seven, 7)           \
    X(Eight, 8)           \
    X(Nine, 9)            \
    X(Ten, 10)            \
    X(J, 11)              \
    X(Q, 12)              \
    X(K, 13)
CELLBLOCK_ENUM(EuWeight, EU_WEIGHT_LIST)
#undef EU_WEIGHT_LIST
