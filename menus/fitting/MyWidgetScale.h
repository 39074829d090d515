#pragma once
// Widens a widget laid out for a 5:3 screen by the screen's aspect ratio, once, when it is created.
#include "engine/core/Component.h"

class MyWidgetScale : public engine::Component {
  public:
    // The factor is still to be computed.
    static inline bool g_bInit = true;
    // (screen width / screen height) / (5 / 3); 0 until computed, then kept for the process.
    static inline float g_fAdaptedX = 0;

    // Computes the factor from the screen size the first time; later calls keep it.
    static float InitAdaptedX();

    void Awake() override;

    static void Register();
};
