#pragma once
// The motion-blur image effect on a camera, switched on and off with the component; the window
// front end blends each frame with the last by `blurAmount`.
#include "engine/core/Component.h"

namespace engine {

class MotionBlur : public Component {
  public:
    float blurAmount = 0.8f;  // 0 (none) to 0.92 (strongest)
    bool extraBlur = false;   // blur the kept frame too
};

}  // namespace engine
