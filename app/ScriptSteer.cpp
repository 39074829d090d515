/*
 * Turns a walk into stick input, keeping no state of its own: one function picks the points to
 * head for, another converts a world direction into the camera's axes.
 */
#include "app/ScriptSteer.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"

namespace cellblock {

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

std::vector<engine::Vector3> PathCorners(const engine::Vector3& from, const engine::Vector3& to) {
    std::vector<engine::Vector3> corners;
    engine::NavMeshPath path;
    if (engine::NavMesh::isBuilt() && engine::NavMesh::CalculatePath(from, to, path))
        corners.assign(path.corners.begin() + (path.corners.empty() ? 0 : 1), path.corners.end());
    // Also reached when the path holds a single corner, since the copy skips the first; callers
    // never get an empty list.
    if (corners.empty()) corners.push_back(to);
    return corners;
}

void LeanStickAlong(const engine::Vector3& way) {
    engine::Vector3 forward = engine::Vector3::forward(), right = engine::Vector3::right();
    if (engine::Camera* cam = engine::Camera::main()) {
        // Normalized after flattening, or a camera pitched 60 degrees down would halve the forward
        // share and skew diagonal leans sideways.
        forward = Flat(cam->transform()->forward()).normalized();
        right = Flat(cam->transform()->right()).normalized();
    }
    const engine::Vector2 stick{engine::Vector3::Dot(way, right), engine::Vector3::Dot(way, forward)};
    const float lean = stick.magnitude();
    // Only the direction of `way` counts: (3, 4) becomes (0.6, 0.8). The threshold avoids dividing
    // by a near-zero length.
    engine::Input::SetVirtualStick(lean > 1e-4f ? engine::Vector2{stick.x / lean, stick.y / lean}
                                                : engine::Vector2{});
}

}  // namespace cellblock
