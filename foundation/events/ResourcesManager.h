#pragma once
// A scene component with empty first-frame and per-frame steps.
#include "engine/core/Component.h"

class ResourcesManager : public engine::Component {
  public:
    void Start() override {}
    void Update() override {}

    static void Register();
};
