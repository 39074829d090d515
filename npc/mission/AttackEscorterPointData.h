#pragma once
// One attacker spawn point of an escort mission: where the attackers wait and their enemy-table ids.
//
// Text form (one field of the escort record): "x,y,z," then the ids joined by ','; with no ids only
// "x,y,z,". Reals are rounded by CommonData::FormatFloat and written with '.'.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

class AttackEscorterPointData {
  public:
    std::vector<int> m_listAttackEscorterNPCId;
    engine::Vector3 m_vtPosition;

    // Stores the point and returns the field text; an empty id list logs "not input character id".
    std::string Serialize(const engine::Vector3& point);
    // An empty text changes nothing; ids are read from the fourth item up to the first empty one.
    // False (record untouched) for fewer than three coordinates or a bad number.
    bool UnSerialize(std::string_view str);
};
