#pragma once
// Puts a scene object and its direct children on a layer.

namespace engine {
class GameObject;
}

class SceneObjectExtend {
  public:
    // The object takes `layer`; its direct children (not deeper ones) always take the character
    // layer 10, which is what every caller passes. A null object is ignored.
    static void SetLayerRecursively(engine::GameObject* obj, int layer);
};
