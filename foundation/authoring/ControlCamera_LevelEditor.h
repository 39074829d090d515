#pragma once
// Flies the authoring camera: W/S forward and back, A/D sideways, the left and right arrows turn it
// about its own vertical axis, the up and down arrows lift and lower it.
#include "engine/core/Component.h"

class ControlCamera_LevelEditor : public engine::Component {
  public:
    float MoveSpeed = 1;     // units per second
    float RotateAngle = 20;  // degrees per second

    void Update() override;

    static void Register();
};
