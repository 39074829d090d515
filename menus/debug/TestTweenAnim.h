#pragma once
// Test scene: A starts a ping-pong pulse on the object, S plays it again, D stops it and puts the
// scale back.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

class TestTweenAnim : public engine::Component {
  public:
    engine::Handle<engine::GameObject> testObj;

    void Update() override;

    static void Register();
};
