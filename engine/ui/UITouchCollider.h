#pragma once
// Makes an object touchable: a rectangle (by default the widget's own) that the touch dispatch hits.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class UITouchCollider : public Component {
  public:
    // Follow the rectangle of the widget on the same object; off (or without a widget): center and size.
    bool autoFit = true;
    Vector2 center;  // UI units, object space
    Vector2 size{100, 100};

    // The rectangle in object space.
    void LocalRect(float* left, float* bottom, float* right, float* top) const;
    // Adds one to the object unless it has one; returns it.
    static UITouchCollider* AddTo(GameObject* object);

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<UITouchCollider*>& live() { return live_; }
    static void ClearRegistry() { live_.clear(); }
    static void Register();

  private:
    static inline std::vector<UITouchCollider*> live_;
};

}  // namespace engine
