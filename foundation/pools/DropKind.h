#pragma once
// What an enemy drops for each item id of its row's drop list: money, diamonds, honour, a bullet box,
// a grenade or a medkit. Any other id is no drop (eu_null).
#include "foundation/pools/EuSpawnType.h"

constexpr EuSpawnType DropKindOf(int itemId) {
    if (itemId == 1) return EuSpawnType::eu_dollar;
    if (itemId == 2) return EuSpawnType::eu_diamond;
    if (itemId == 4) return EuSpawnType::eu_hornor;
    if (itemId >= 301 && itemId <= 305) return EuSpawnType::eu_a_box_bullet;
    if (itemId == 501) return EuSpawnType::eu_grenade;
    if (itemId == 502) return EuSpawnType::eu_grenade_2;
    if (itemId == 521 || itemId == 522) return EuSpawnType::eu_medkit;
    return EuSpawnType::eu_null;
}
