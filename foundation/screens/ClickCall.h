#pragma once
// Binds a touch widget to a method of another object in the scene data: a click calls the named
// method on every component of the target that registers it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UITouchReceiver.h"

namespace engine {
class GameObject;
}

class ClickCall : public engine::Component, public engine::UITouchReceiver {
  public:
    engine::Handle<engine::GameObject> target;  // none: this object
    std::string method;

    void OnClick() override;

    static void Register();
};
