#pragma once
// Reads the group-layout records that the level-authoring tool writes into the display files.
#include <optional>
#include <string_view>

#include "npc/group/Group.h"

class BaseGroup {
  public:
    // "type|counter|id|px,py,pz,ex,ey,ez,|points|characters|"; none (logged) for a record whose id
    // or placement does not read.
    static std::optional<Group> Unserialize(std::string_view record);
};
