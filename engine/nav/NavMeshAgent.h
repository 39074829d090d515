#pragma once
// Moves its object over the navigation mesh towards a destination, steering around other agents.
// Agents move once a frame after the Update calls; when other code moves the transform, the agent
// carries on from where it was put.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshAgent : public Component {
  public:
    // Top speed, metres per second, at least 0.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    // Turn rate towards the direction of motion (with updateRotation), degrees per second.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degrees) { angularSpeed_ = degrees < 0 ? 0 : degrees; }
    // Speed change per second, metres per second squared, at least 0.
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float a) { acceleration_ = a < 0 ? 0 : a; }
    // The agent stops this far (metres) from its destination.
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float metres) { stoppingDistance_ = metres < 0 ? 0 : metres; }
    // Slows down so as to stop at the stopping distance instead of running past.
    bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool brake) { autoBraking_ = brake; }
    // Height of the object's origin above the mesh surface, metres (may be negative).
    float baseOffset() const { return baseOffset_; }
    void SetBaseOffset(float metres) { baseOffset_ = metres; }
    // Size used to keep agents apart, metres.
    float radius() const { return radius_; }
    void SetRadius(float metres) { radius_ = metres < 0.01f ? 0.01f : metres; }
    float height() const { return height_; }
    void SetHeight(float metres) { height_ = metres < 0.01f ? 0.01f : metres; }
    // Whether the agent writes its position to the transform, and turns the transform.
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool update) { updatePosition_ = update; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }

    // Asks for a path to the point on the mesh nearest the target; false (with a log line for an
    // agent off the mesh) when there is none near.
    bool SetDestination(const Vector3& target);
    // The point being walked to (the target as it was placed on the mesh).
    const Vector3& destination() const { return destination_; }
    // A stopped agent brakes and waits, keeping its path.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // Metres left along the path: 0 without a destination, infinite while the path is computed.
    float remainingDistance() const;
    // Metres per second, world space.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 desiredVelocity() const;
    // Where the simulation has the agent (with the base offset), whether or not it moves the transform.
    Vector3 nextPosition() const;
    // The next corner the agent is heading for.
    Vector3 steeringTarget() const;
    // The path's corners from the agent to its destination.
    NavMeshPath path() const;
    void ResetPath();
    // Puts the agent (and its transform) on the mesh at the point nearest `position`; drops the path.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // A path from the agent to the target, without following it.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavSystem;

    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    float baseOffset_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool isStopped_ = false;

    int crowdIndex_ = -1;  // slot in the crowd, -1 while not on the mesh
    bool hasDestination_ = false;
    Vector3 destination_;
    uint32_t targetPolygon_ = 0;
    Vector3 lastTransformPosition_;  // as the agent last wrote or saw it
    bool warnedOffMesh_ = false;
};

}  // namespace engine
