#pragma once
// Lines drawn for a while in world space (paths, authoring aids); the front end draws them.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
    double until = 0;  // real seconds since start-up; the line goes at the first frame after this
    bool depthTest = true;
};

class DebugDraw {
  public:
    // `seconds` of real time; 0 = this frame only.
    static void Line(const Vector3& from, const Vector3& to, const Color& color = Color::white(),
                     float seconds = 0, bool depthTest = true);
    static const std::vector<DebugLine>& lines();
    // Drops lines whose time is over; the module calls it as each frame begins.
    static void Expire();
    static void Clear();
};

}  // namespace engine
