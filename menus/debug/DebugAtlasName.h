#pragma once
// Test scene: P logs the atlas of every sprite and the font of every label under the object.
#include "engine/core/Component.h"

class DebugAtlasName : public engine::Component {
  public:
    void Update() override;

    static void Register();
};
