#pragma once
// The weapon range scene's director: bullets and arrows crossing the view, a string of grenades on
// one arc and a Molotov fire, so the projectiles can be looked at in the window.
#include "engine/core/Component.h"

namespace cellblock {

class WeaponRange : public engine::Component {
  public:
    static void Register();
    void Start() override;
    void Update() override;

    float grenadeGap = 0.12f;  // game seconds between the grenades of the arc

  private:
    void Throw();
    float m_fNextGrenade = 0;
    int m_iGrenades = 0;
};

}  // namespace cellblock
