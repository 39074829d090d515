#pragma once
// Marker positions collected from the children named "Cube1", "Cube2" ... under this object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class PathPoint : public engine::Component {
  public:
    std::vector<engine::Vector3> m_arrPoint;

    void Awake() override;

    static void Register();
};
