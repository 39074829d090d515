#pragma once
// Test scene: the label shows the frame time and every touch of the frame, one line each.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
}

class TestInputTouches : public engine::Component {
  public:
    engine::Handle<engine::UILabel> lab;

    void Update() override;

    static void Register();
};
