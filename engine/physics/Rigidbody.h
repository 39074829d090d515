#pragma once
// A body moved by the physics world: mass, gravity, velocities, forces, kinematic moves and
// freeze constraints. It carries the colliders of its object and of descendants without a body
// of their own; the transform follows it after every fixed step.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct BodyProxy;

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3
};

// Freeze bits; the game stores sums of them (116 = all rotations and position Y, 126 = everything,
// 122 = all rotations and positions X and Z).
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezePosition = 14;
inline constexpr int FreezeRotation = 112;
inline constexpr int FreezeAll = 126;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
  public:
    // Kilograms, at least 0.0001.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping per second, at least 0 (0 = none).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // A kinematic body is moved by its transform or MovePosition only, and pushes dynamic bodies.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Sum of RigidbodyConstraints bits; values outside 0-126 are masked.
    int constraints() const { return constraints_; }
    void SetConstraints(int constraints);
    bool freezeRotation() const {
        return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
    }
    void SetFreezeRotation(bool freeze);
    // Kept for the front ends; the fixed step writes exact poses either way.
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
    // Continuous modes sweep the body each step so fast bodies do not pass through thin walls.
    CollisionDetectionMode collisionDetectionMode() const { return collisionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // Metres per second, world space.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // The body's pose (the object's pose while the body is not in the world).
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports body and transform at once.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    // Moves to the pose at the next fixed step; a kinematic body sweeps there and pushes what it meets.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Newtons (Force), kg m/s (Impulse), m/s (VelocityChange) or m/s² (Acceleration); ignored
    // on kinematic bodies and while the body is not in the world.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Newton metres (or the mode's angular equivalent), world axes.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Centre of mass in world space (the colliders' volume-weighted centre).
    Vector3 worldCenterOfMass() const;
    bool inWorld() const { return proxy_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    void Changed();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = 0;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionMode_ = CollisionDetectionMode::Discrete;
    BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
