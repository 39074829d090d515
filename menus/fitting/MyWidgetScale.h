#pragma once
// Widens a widget laid out for a 5:3 screen by the screen's aspect ratio when it is created (narrows
// it below 5:3), and again when a resized window takes another shape, as a phone of that shape would
// show it: the desktop window is the one screen whose shape changes while the game runs.
#include "engine/core/Component.h"
#include "engine/core/Globals.h"

class MyWidgetScale : public engine::Component {
  public:
    // The factor is still to be computed.
    static inline bool g_bInit = true;
    RESET_WITH_ENGINE(g_bInit);
    // (screen width / screen height) / (5 / 3): 0.8 at 4:3, 1.0667 at 16:9; 0 until computed, then
    // kept until the window takes another shape.
    static inline float g_fAdaptedX = 0;
    RESET_WITH_ENGINE(g_fAdaptedX);

    // Computes the factor from the screen size the first time; later calls keep it.
    static float InitAdaptedX();

    void Awake() override;
    void Update() override;

    static void Register();

  private:
    void Apply();
    static inline int g_iFactorWidth = 0;  // pixels of the screen the factor was computed for
    RESET_WITH_ENGINE(g_iFactorWidth);
    static inline int g_iFactorHeight = 0;
    RESET_WITH_ENGINE(g_iFactorHeight);
    float m_fAppliedX = 0;
};
