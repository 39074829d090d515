#pragma once
// An oriented box collider.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    // Full edge lengths in object space, metres before scaling; each at least 0.
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

    ColliderShape Shape() const override;

  private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
