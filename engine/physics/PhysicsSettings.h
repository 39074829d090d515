#pragma once
// Per-scene physics settings: put one on an object of the scene. While it is live it sets the
// gravity and the layer pairs that do not collide; when it goes (scene unload) the defaults return.
//
// Template form: {"type": "PhysicsSettings", "gravity": [0, -9.81, 0],
//                 "ignoreLayerCollisions": [[10, 19], [8, 8]], "queriesHitTriggers": true}
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsSettings : public Component {
  public:
    Vector3 gravity{0.0f, -9.81f, 0.0f};                  // metres per second squared
    std::vector<std::vector<int>> ignoreLayerCollisions;  // pairs of layers 0-31
    bool queriesHitTriggers = true;

    // Applies the settings now (also done when the component becomes live).
    void Apply();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
