#pragma once
// A path over the navigation mesh: the corner points from start to end.
#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;  // start first, end (or the nearest reachable point) last

    void Clear() {
        status = NavMeshPathStatus::PathInvalid;
        corners.clear();
    }
    // Sum of the corner-to-corner distances, metres.
    float Length() const {
        float total = 0;
        for (std::size_t i = 1; i < corners.size(); ++i)
            total += Vector3::Distance(corners[i - 1], corners[i]);
        return total;
    }
};

}  // namespace engine
