#pragma once
// The bare-hand sneak kill's camera: from in front of the victim it swings towards the victim's
// right while rising and widening, then backs away; four seconds of real time.
#include "characters/camera/Bezier4.h"
#include "characters/camera/SneakFollow.h"

class SneakInBackFollow : public SneakFollow {
  public:
    SneakInBackFollow(engine::Transform* trsCamera, engine::Camera* mainCamera, float offDegree);

    void EnterFollow(engine::Transform* target) override;
    void FollowFun() override;
    void QuitFollow() override;

  private:
    float _startTime = 0;  // real seconds at entry
    float heightOff = 0;   // metres above the victim's feet
    float disOff = 1;      // metres out from the victim
    float initHeightOff = 1.8f;
    float initLookHeightOff = 1.6f;
    Bezier4 m_oBezier;
    float initFieldView = 0;  // degrees, restored on exit
};
