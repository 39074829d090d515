#pragma once
// A special NPC task described by a mission record.
#include "engine/math/Vector3.h"

class Mission {
  public:
    virtual ~Mission() = default;
    virtual bool IsFinishedMission() const = 0;
    virtual engine::Vector3 GetMissionBeginPoint() const = 0;
};
