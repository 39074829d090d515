#pragma once
// Copies a pose from one transform tree to another, matching transforms by name.
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class CommonFun {
  public:
    CommonFun() = default;

    struct TrsData {
        engine::Vector3 _localPos;
        engine::Vector3 _localEuler;  // degrees
    };

    // Every transform under `des` (itself included) takes the local position and rotation of the
    // first same-named transform under `src`; one without a match logs "not find name : " and its name.
    static void CopyTransformsRecurse(engine::Transform* src, engine::Transform* des);
};
