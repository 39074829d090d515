#pragma once
// Base of the physics shapes on a scene object: centre offset, trigger flag and world bounds.
// A collider is part of the physics world while it is live (enabled on an active object); it moves
// with the nearest live Rigidbody on its object or an ancestor, else it is static.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
  public:
    Collider();

    // Shape centre in the object's local space, metres before scaling.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // A trigger reports overlaps through the trigger calls and blocks nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // World-space box around the shape; a zero-size box at the object's position while the
    // collider is not in the physics world.
    Bounds bounds() const;
    // The live rigid body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // True while the collider takes part in the physics world.
    bool inWorld() const { return proxy_ != nullptr; }
    // Creation order of colliders; contact calls and equal-distance query results follow it.
    uint32_t serial() const { return serial_; }

    // The shape with the object's scale applied.
    virtual ColliderShape Shape() const = 0;
    // The shape as world-space triangles (outward facing), appended to the lists; navigation builds on it.
    void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // Subclasses call this when their size changes, so the physics world rebuilds the shape.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;

    Vector3 center_;
    bool isTrigger_ = false;
    uint32_t serial_ = 0;
    ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
