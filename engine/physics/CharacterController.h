#pragma once
// An upright capsule moved by displacements: slides along walls, climbs steps up to stepOffset and
// slopes up to slopeLimit, and reports the sides it touched. Dynamic bodies are pushed out of it;
// it is blocked by everything solid its layer collides with.
#include "engine/physics/Collider.h"

namespace engine {

// Sides touched by the last Move (bit set).
namespace CollisionFlags {
inline constexpr int None = 0;
inline constexpr int Sides = 1;
inline constexpr int Above = 2;
inline constexpr int Below = 4;
}  // namespace CollisionFlags

class CharacterController : public Collider {
  public:
    // End to end, metres (at least 2 * radius).
    float height() const { return height_; }
    void SetHeight(float height);
    // Metres, at least 0.001.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // Steepest walkable slope, degrees 0-180.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    // Highest step climbed without a jump, metres, at least 0.
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float metres);
    // Gap kept to surfaces, metres (at least 0.0001); the capsule hovers this far above the ground.
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float metres);
    // Moves shorter than this do nothing (and touch nothing), metres.
    float minMoveDistance() const { return minMoveDistance_; }
    void SetMinMoveDistance(float metres) { minMoveDistance_ = metres < 0 ? 0 : metres; }

    // Moves by the displacement (metres, world space) and returns the CollisionFlags touched.
    // Touched colliders reach this object's components through OnControllerColliderHit.
    int Move(const Vector3& motion);
    // Moves horizontally at `speed` (metres per second) for this frame with gravity; returns isGrounded.
    bool SimpleMove(const Vector3& speed);

    // Result of the last Move.
    int collisionFlags() const { return collisionFlags_; }
    bool isGrounded() const { return (collisionFlags_ & CollisionFlags::Below) != 0; }
    // Displacement of the last Move divided by the frame time, metres per second.
    const Vector3& velocity() const { return velocity_; }

    ColliderShape Shape() const override;

  private:
    float height_ = 2.0f;
    float radius_ = 0.5f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    int collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_;
    float fallSpeed_ = 0;  // SimpleMove's accumulated gravity, metres per second
};

}  // namespace engine
