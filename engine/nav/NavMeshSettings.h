#pragma once
// Per-scene navigation settings: put one on an object of the scene; when the scene has loaded, the
// navigation mesh is built with them.
//
// Template form: {"type": "NavMeshSettings", "agentRadius": 0.3, "agentHeight": 2, "agentClimb": 0.4,
//                 "agentSlope": 45, "cellSize": 0.15, "includeLayers": -1, "buildOnLoad": true}
#include "engine/core/Component.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class NavMeshSettings : public Component {
  public:
    NavMeshBuildSettings settings;
    bool buildOnLoad = true;

    // Builds the mesh now with these settings.
    void Build();
};

}  // namespace engine
