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
    const Vector3 light = transform()->forward();
    // Distances to the nearest receiving surface straight down and along the light, in one pass over
    // the renderers; past the far plane, the plane y = 0 where the ray falls to it; else infinity.
    float below = std::numeric_limits<float>::infinity(), lit = below;
    for (Renderer* r : Renderer::all()) {
        if (!Receives(r->gameObject()->layer()) || !r->isActiveAndEnabled()) continue;
        if (!dynamic_cast<MeshRenderer*>(r)) continue;
        const Bounds bounds = r->bounds();
        float d;
        if (bounds.IntersectRay(origin, Vector3::down(), &d) && d > 0 && d < below) below = d;
        if (bounds.IntersectRay(origin, light, &d) && d > 0 && d < lit) lit = d;
    }
    auto orGround = [&](float best, const Vector3& dir) {
        return best > farClipPlane && dir.y < -0.05f && origin.y > 0 ? -origin.y / dir.y : best;
    };
    below = orGround(below, Vector3::down());
    lit = orGround(lit, light);
    // The disc lies under the character, where the ray straight down meets the ground; the light
    // only leans it its way. (A disc centred where the light's axis through the middle of the figure
    // meets the ground lies a metre off its feet.)
    if (below > farClipPlane) return std::nullopt;
    ShadowDisc disc;
    disc.radius = orthographicSize * 0.16f;
    Vector3 along(light.x, 0, light.z);
    const float flat = along.magnitude();
    if (flat > 1e-4f && lit <= farClipPlane) {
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
