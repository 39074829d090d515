#pragma once
// The knife sneak kill's camera: a rising curve from beside the victim out to its right, looking
// from its head down its back; four seconds of real time, then it holds the end.
#include <optional>

#include "characters/camera/Bezier.h"
#include "characters/camera/Bezier4Point.h"
#include "characters/camera/SneakFollow.h"

class SneakWithKnifeFollow : public SneakFollow {
  public:
    using SneakFollow::SneakFollow;

    void EnterFollow(engine::Transform* target) override;
    void FollowFun() override;

  private:
    std::optional<Bezier4Point> m_oBezierCameraPos;  // camera path
    std::optional<Bezier> m_oBezierCameraLookPos;    // look path
    float m_fStartTime = 0;                          // real seconds at entry
    float m_fDuration = 0;                           // a rate: path parameter per real second
};
