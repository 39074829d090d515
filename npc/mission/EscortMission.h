#pragma once
// An escort mission: the escorted NPC's path and the points where attackers wait along it.
//
// Record text, one line without a line end:
//   id|x,y,z,x,y,z|attack point|attack point|...|
// id is the escorted character's id; the path's numbers are ','-separated with no trailing ',';
// every attack point field (AttackEscorterPointData's text) is followed by '|'. Reals are rounded
// by CommonData::FormatFloat and written with '.'.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "npc/mission/AttackEscorterPointData.h"
#include "npc/mission/Mission.h"

namespace engine {
class Transform;
}
class AttackEscorterPoint;

class EscortMission : public Mission {
  public:
    std::vector<engine::Vector3> m_listPath;
    std::vector<AttackEscorterPointData> m_listAttackSpawnPointData;
    int m_CharacterID = 0;

    bool IsFinishedMission() const override { return false; }
    // The first path point; the origin for an empty path.
    engine::Vector3 GetMissionBeginPoint() const override;

    // The record of the path objects' positions and the attack points.
    std::string Serialize(const std::vector<engine::Transform*>& listPoint,
                          const std::vector<AttackEscorterPoint*>& listAttackSpawnPoint);
    // Appends the record's path points (whole triples; a remainder is ignored) and one attack point
    // per later field, the empty one after the final '|' included. False (logged, mission
    // untouched) for a record without a path field or with a bad number.
    bool UnSerialize(std::string_view str);
};
