/*
 * Links a collider component to the physics world and turns its shape into triangles. The enable,
 * disable and destroy callbacks add, remove and forget the collider there, and while it has a
 * proxy the setters pass changes on through ShapeChanged. Bounds and the attached body are asked
 * of the world on each call, not cached here. AppendTriangles takes its geometry from Shape()
 * instead: it builds a local list first, then places it with the object's transform.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

uint32_t nextSerial = 1;

void AddBox(const Vector3& half, std::vector<Vector3>& v, std::vector<int>& idx) {
    int base = static_cast<int>(v.size());
    // Bits 0, 1 and 2 of i choose the signs of x, y and z, so corner 5 is (+x, -y, +z); the face
    // table relies on this numbering.
    for (int i = 0; i < 8; ++i)
        v.push_back({(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z});
    // Outward facing: the cross product of (b - a) and (c - a) points out of the box.
    static const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                     {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (auto& f : faces)
        for (int k = 0; k < 3; ++k) idx.push_back(base + f[k]);
}

// A capsule (or sphere, with zero half-length) along Y, as rings of latitude.
void AddCapsule(float r, float halfLength, std::vector<Vector3>& v, std::vector<int>& idx) {
    const int kSlices = 12, kRings = 4;  // rings per hemisphere
    int base = static_cast<int>(v.size());
    std::vector<std::pair<float, float>> rows;  // (y, radius) from top to bottom
    for (int i = 0; i <= kRings; ++i) {
        float a = Mathf::PI * 0.5f * (1.0f - static_cast<float>(i) / kRings);
        rows.push_back({halfLength + r * std::sin(a), r * std::cos(a)});
    }
    // The equator is emitted twice, at +halfLength and -halfLength. The strip between those two
    // rows is the cylinder wall, with zero height for a sphere.
    for (int i = 0; i <= kRings; ++i) {
        float a = Mathf::PI * 0.5f * static_cast<float>(i) / kRings;
        rows.push_back({-halfLength - r * std::sin(a), r * std::cos(a)});
    }
    for (auto& [y, rr] : rows)
        for (int s = 0; s < kSlices; ++s) {
            float a = 2 * Mathf::PI * s / kSlices;
            v.push_back({rr * std::cos(a), y, rr * std::sin(a)});
        }
    int nRows = static_cast<int>(rows.size());
    for (int row = 0; row + 1 < nRows; ++row)
        for (int s = 0; s < kSlices; ++s) {
            // The modulo closes the ring by joining slice 11 to slice 0. The order a, b, c faces
            // outward because the rows run from top to bottom.
            int a = base + row * kSlices + s, b = base + row * kSlices + (s + 1) % kSlices;
            int c = a + kSlices, d = b + kSlices;
            idx.insert(idx.end(), {a, b, c, b, d, c});
        }
}

}  // namespace

Collider::Collider() : serial_(nextSerial++) {}

void Collider::SetCenter(const Vector3& center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without a proxy the collider is outside the world and has nothing to refresh; the new value
    // just stays in its field.
    if (proxy_) PhysicsWorld::Get().RefreshCollider(this);
}

Bounds Collider::bounds() const {
    return PhysicsWorld::Get().ColliderBounds(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return PhysicsWorld::Get().AttachedBody(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(this);
}
void Collider::OnDisable() {
    PhysicsWorld::Get().RemoveCollider(this);
}
void Collider::OnDestroy() {
    PhysicsWorld::Get().ForgetCollider(this);
}

void Collider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    ColliderShape s = Shape();
    std::vector<Vector3> local;
    std::vector<int> tris;
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            AddBox(s.halfExtents, local, tris);
            break;
        case ColliderShape::Kind::Sphere:
            AddCapsule(s.radius, 0, local, tris);
            break;
        case ColliderShape::Kind::Capsule: {
            // The height includes both caps, so height 2 with radius 0.5 leaves a half-length of
            // 0.5.
            AddCapsule(s.radius, std::max(0.0f, s.height * 0.5f - s.radius), local, tris);
            // Turn the Y capsule onto its axis.
            Quaternion turn = s.axis == 0
                                  ? Quaternion::Euler(0, 0, 90)
                                  : (s.axis == 2 ? Quaternion::Euler(90, 0, 0) : Quaternion::identity());
            for (auto& p : local) p = turn * p;
            break;
        }
        case ColliderShape::Kind::Mesh:
            // Nothing has been appended yet, so the caller's lists stay as they were.
            if (!s.mesh) return;
            for (const Vector3& p : s.mesh->vertices()) local.push_back(Vector3::Scale(p, s.meshScale));
            tris = s.mesh->indices();
            break;
    }
    // Shapes are in world units around the centre; place them with the object's rotation.
    Transform* t = transform();
    Vector3 origin = t->TransformPoint(center_);
    Quaternion rot = t->rotation();
    // Mesh vertices are measured from the object's origin, so the centre offset is not applied to
    // them.
    if (s.kind == ColliderShape::Kind::Mesh) origin = t->position();
    // Indices shift by the vertices the caller already holds, so one pair of lists can collect
    // several colliders: after 8 vertices, local index 0 becomes 8.
    int base = static_cast<int>(vertices.size());
    for (const Vector3& p : local) vertices.push_back(origin + rot * p);
    for (int i : tris) indices.push_back(base + i);
}

}  // namespace engine
