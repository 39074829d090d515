#pragma once
// A pooled cartridge case: jumps off the gun along a short random curve for 0.5 s of game time,
// spinning, then goes back to its pool. No physics and no ray.
#include "characters/camera/Bezier4Point.h"
#include "engine/core/Component.h"

class ShellsOfBullet : public engine::Component {
  public:
    Bezier4Point m_oBezier{{}, {}, {}, {}};
    bool m_bShellFly = false;
    float m_fPercent = 0;  // 0 to 1 along the curve

    // Starts from where the gun placed it.
    void BounceShell();

    void Update() override;

    static void Register();
};
