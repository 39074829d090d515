#pragma once
// A capsule collider along one of the object's axes.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    // Metres before scaling, at least 0.
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // End to end, metres before scaling; shorter than 2 * radius gives a sphere.
    float height() const { return height_; }
    void SetHeight(float height);
    // 0 = X, 1 = Y, 2 = Z; other values are refused with a log line.
    int direction() const { return direction_; }
    void SetDirection(int direction);

    ColliderShape Shape() const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
