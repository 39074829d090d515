#include "engine/render/Projector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

LiveList<Projector>& Projectors() {
    static LiveList<Projector> list;
    return list;
}

}  // namespace

Matrix4x4 Projector::projectionMatrix() const {
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * aspectRatio, orthographicSize * aspectRatio,
                                -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, aspectRatio, nearClipPlane, farClipPlane);
}

Matrix4x4 Projector::worldToProjectorMatrix() const {
    Transform* t = transform();
    return Matrix4x4::Rotate(Quaternion::Inverse(t->rotation())) * Matrix4x4::Translate(-t->position());
}

std::optional<ShadowDisc> Projector::GroundDisc() const {
    if (!orthographic || !material) return std::nullopt;
    const Vector3 origin = transform()->position();
    // Distance to the nearest receiving surface along a ray (or the plane y = 0), or infinity.
    auto surface = [&](const Vector3& dir) {
        float best = std::numeric_limits<float>::infinity();
        for (Renderer* r : Renderer::all()) {
            if (!Receives(r->gameObject()->layer()) || !r->isActiveAndEnabled()) continue;
            if (!dynamic_cast<MeshRenderer*>(r)) continue;
            float d;
            if (r->bounds().IntersectRay(origin, dir, &d) && d > 0 && d < best) best = d;
        }
        if (best > farClipPlane && dir.y < -0.05f && origin.y > 0) best = -origin.y / dir.y;
        return best;
    };
    // The disc lies under the character, where the ray straight down meets the ground; the light
    // only leans it its way. (A disc centred where the light's axis through the middle of the figure
    // meets the ground lies a metre off its feet.)
    const float below = surface(Vector3::down());
    if (below > farClipPlane) return std::nullopt;
    ShadowDisc disc;
    disc.radius = orthographicSize * 0.16f;
    const Vector3 light = transform()->forward();
    Vector3 along(light.x, 0, light.z);
    const float flat = along.magnitude();
    if (flat > 1e-4f && surface(light) <= farClipPlane) {
        disc.along = along / flat;
        disc.stretch = std::min(2.5f, 1.0f / std::max(0.4f, std::fabs(light.y)));
    } else {
        disc.along = Vector3(0, 0, 1);  // a level light along the ground: a round disc
    }
    // The far end reaches the light's way, the near end stays a radius behind the feet.
    disc.centre = origin + Vector3::down() * below + Vector3(0, 0.01f, 0) +
                  disc.along * (disc.radius * (disc.stretch - 1));
    return disc;
}

const std::vector<Projector*>& Projector::all() {
    return Projectors().items();
}

void Projector::ClearRegistry() {
    Projectors().Clear();
}

void Projector::Awake() {
    Projectors().Add(this);
}

void Projector::OnDestroy() {
    Projectors().Remove(this);
}

}  // namespace engine
