#pragma once
// Scales a screen-space picture laid out for an 800 x 480 screen to the actual screen, once, when it
// is created.
#include "engine/core/Component.h"
#include "engine/core/Globals.h"

class GUITextureScale : public engine::Component {
  public:
    // The factors have been computed (by the first one in the process).
    static inline bool _bInit = false;
    RESET_WITH_ENGINE(_bInit);
    static inline float scaleX = 1;  // screen width / 800
    RESET_WITH_ENGINE(scaleX);
    static inline float scaleY = 1;  // screen height / 480
    RESET_WITH_ENGINE(scaleY);

    void Awake() override;

    static void Register();
};
