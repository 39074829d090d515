#pragma once
// The drawn parts of a figure as rays from a camera meet them: each part's shape (box, sphere or
// capsule; other shapes and meshes by their box) taken in the part's own space, so a ray meets the
// scaled, turned part exactly as it is drawn. The view check counts with it how much of the picture
// the player's own body covers, and what a see-through panel's bars, posts and pane hide.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace cellblock {

class FigureRays {
  public:
    // The parts drawn under `root` now (active, with an enabled renderer), on its layer, less those
    // fainter than `opacity` (their colour's alpha).
    explicit FigureRays(const engine::Transform& root, float opacity = 0);
    // Whether the ray from `from` along the unit `direction` meets any part ahead of `from`.
    bool Meets(const engine::Vector3& from, const engine::Vector3& direction) const;
    bool empty() const { return parts_.empty(); }

  private:
    enum class Shape { kBox, kSphere, kCapsule };
    struct Part {
        engine::Matrix4x4 toLocal;
        Shape shape;
        engine::Bounds box;      // the local box, for kBox
        engine::Vector3 middle;  // a ball in the world around the part, for a quick miss
        float reach2 = 0;
    };
    std::vector<Part> parts_;
};

}  // namespace cellblock
