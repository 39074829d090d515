#pragma once
// Widens a widget laid out for a 5:3 screen by the screen's aspect ratio, once, when it is created.
#include "engine/core/Component.h"

class MyWidgetScale : public engine::Component {
  public:
    // The factor is still to be computed.
    static inline bool g_bInit = true;
    // The screen's width in UI units over the design width: (screen width / screen height) / (5 / 3)
    // under a root of fixed height, at least 1 under one that fits the design; 0 until computed,
    // then kept for the process.
    static inline float g_fAdaptedX = 0;

    // Computes the factor from the screen size the first time; later calls keep it.
    static float InitAdaptedX();

    void Awake() override;

    static void Register();
};
