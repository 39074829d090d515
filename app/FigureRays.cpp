/*
 * Takes a snapshot of a figure's drawn parts and tests rays against it. The constructor stores for
 * each part a world-to-local matrix, a shape and a ball around it in the world; Meets drops the
 * parts whose ball the ray's line misses, then takes the ray into the part's own space for the
 * closer test. Parts that move after construction are not followed, so a moving figure needs a
 * fresh FigureRays.
 */
#include "app/FigureRays.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace cellblock {
namespace {

using engine::Vector3;

// The primitive sphere is 1 across; the capsule 1 across and 2 tall, its ends' centres at y = +-0.5.
constexpr float kRadius = 0.5f;

// Whether the ray o + s d (s >= 0) passes within kRadius of the segment from a to b.
bool PassesNear(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b) {
    const float dd = Vector3::Dot(d, d);
    // Without a direction there is no ray, and rayAt below would divide by zero.
    if (dd <= 0) return false;
    const Vector3 e = b - a;
    const float ee = Vector3::Dot(e, e);
    auto rayAt = [&](const Vector3& p) { return std::max(0.0f, Vector3::Dot(p - o, d) / dd); };
    auto segAt = [&](const Vector3& p) {
        return ee > 0 ? std::clamp(Vector3::Dot(p - a, e) / ee, 0.0f, 1.0f) : 0.0f;
    };
    // The two lines' nearest points, then each clamped in turn to its own range.
    float t = 0;
    if (ee > 0) {
        const Vector3 r = o - a;
        const float de = Vector3::Dot(d, e), dr = Vector3::Dot(d, r), er = Vector3::Dot(e, r);
        const float den = dd * ee - de * de;
        // Nearly parallel lines have no single nearest pair, so the search then starts from the
        // ray's origin.
        const float s = den > 1e-12f ? std::max(0.0f, (de * er - ee * dr) / den) : 0.0f;
        t = segAt(o + d * s);
    }
    const float s = rayAt(a + e * t);
    t = segAt(o + d * s);
    const Vector3 gap = (o + d * rayAt(a + e * t)) - (a + e * t);
    // Compared squared, which spares a root: a gap of 0.4 gives 0.16 against 0.25 and meets, 0.6
    // gives 0.36 and misses.
    return Vector3::Dot(gap, gap) <= kRadius * kRadius;
}

}  // namespace

FigureRays::FigureRays(const engine::Transform& root, float opacity) {
    const engine::GameObject* owner = root.gameObject();
    if (!owner) return;
    const int layer = owner->layer();
    for (engine::MeshRenderer* renderer : owner->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::GameObject* go = renderer->gameObject();
        if (!renderer->isActiveAndEnabled() || go->layer() != layer) continue;
        const engine::MeshFilter* filter = renderer->meshFilter();
        if (!filter) continue;
        const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
        // With the default opacity of 0 even a part without a material counts; above 0 such a part
        // is dropped.
        if (opacity > 0 && (!material || material->color().a < opacity)) continue;
        Shape shape = Shape::kBox;
        // A filter with a mesh of its own keeps the box, whatever its shape is named.
        if (!filter->sharedMesh() && filter->shape() == "sphere") shape = Shape::kSphere;
        if (!filter->sharedMesh() && filter->shape() == "capsule") shape = Shape::kCapsule;
        const engine::Transform* t = renderer->transform();
        const engine::Bounds box = filter->localBounds();
        const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
        // The box's half diagonal, stretched by the longest of the part's axes.
        const float stretch = std::max({toWorld.MultiplyVector(Vector3::right()).magnitude(),
                                        toWorld.MultiplyVector(Vector3::up()).magnitude(),
                                        toWorld.MultiplyVector(Vector3::forward()).magnitude()});
        const float reach = box.extents.magnitude() * stretch;
        parts_.push_back(
            {t->worldToLocalMatrix(), shape, box, toWorld.MultiplyPoint3x4(box.center), reach * reach});
    }
}

bool FigureRays::Meets(const Vector3& from, const Vector3& direction) const {
    for (const Part& part : parts_) {
        const Vector3 to = part.middle - from;
        const float along = Vector3::Dot(to, direction);
        // The left side is the squared distance from the ball's middle to the ray's line, right
        // only for a unit direction: 5 ahead and 3 aside gives 34 - 25 = 9.
        if (Vector3::Dot(to, to) - along * along > part.reach2) continue;
        const Vector3 o = part.toLocal.MultiplyPoint3x4(from);
        // The part's scale stays in d, so it need not be of unit length here; PassesNear divides
        // by d's own square for that reason.
        const Vector3 d = part.toLocal.MultiplyVector(direction);
        switch (part.shape) {
            case Shape::kBox:
                if (part.box.IntersectRay(o, d)) return true;
                break;
            case Shape::kSphere:
                if (PassesNear(o, d, Vector3::zero(), Vector3::zero())) return true;
                break;
            case Shape::kCapsule:
                if (PassesNear(o, d, Vector3(0, -kRadius, 0), Vector3(0, kRadius, 0))) return true;
                break;
        }
    }
    return false;
}

}  // namespace cellblock
