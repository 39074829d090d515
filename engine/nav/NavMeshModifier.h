#pragma once
// Leaves an object's colliders, and those of its descendants, out of the navigation mesh build
// (moving doors, props the agents should walk through).
#include "engine/core/Component.h"

namespace engine {

class NavMeshModifier : public Component {
  public:
    bool ignoreFromBuild = true;
};

}  // namespace engine
