#pragma once
// The baton sneak kill's camera: an arc around the victim from its front-left to its left-rear at
// 1.7 m, looking through the victim; two seconds of game time, so it waits while the game pauses.
#include <optional>

#include "characters/camera/Bezier.h"
#include "characters/camera/SneakFollow.h"

class SneakWithBatonFollow : public SneakFollow {
  public:
    using SneakFollow::SneakFollow;

    void EnterFollow(engine::Transform* target) override;
    void FollowFun() override;
    void QuitFollow() override;

  private:
    engine::Handle<engine::Transform> _trsPlayer;
    std::optional<Bezier> m_oBezierFollowStepOne;  // camera path
    std::optional<Bezier> m_oBezierStareStepOne;   // look path
    float percent = 0;                             // 0 to 1 along both paths
    float _oldCameraView = 0;                      // degrees, restored on exit
};
