#pragma once
// The text form of one group record, as the level-authoring tool writes it into the display files
// and the level model reads it back:
//
//   type|counter|id|px,py,pz,ex,ey,ez,|x,y,z,x,y,z,...|character/character/...|
//
// type is "A", "B" or "C"; counter and id are decimal integers; the placement is the group
// object's position and euler angles; each point and each number of the placement is followed by
// ','; each member is its Character text in the new form followed by '/'. Every real is first
// rounded by CommonData::FormatFloat and written with '.' (12, 0.5, -3.25). A record never holds
// ']', which separates records in a display file.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "npc/group/Group.h"

class BaseGroup {
  public:
    // "x,y,z," with each component through FormatFloat.
    static std::string SerializeVector3(const engine::Vector3& v);
    // The record text of type, counter, id, placement, points and characters.
    static std::string Serialize(const Group& group);
    // None (logged) for a record with fewer than four fields or whose counter, id or placement does
    // not read; bad points end the point list, bad members are logged and skipped.
    static std::optional<Group> Unserialize(std::string_view record);
};
