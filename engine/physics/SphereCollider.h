#pragma once
// A sphere collider; the object's largest scale axis scales its radius.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    // Metres before scaling, at least 0.
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape Shape() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
