#pragma once
// The arrow's kill-cam: in front of the arrow's head, round its side to behind it while the view
// zooms out from 20 to 10 degrees, at a tenth of normal time until it strikes.
#include "characters/camera/BaseLensFeature.h"
#include "engine/math/Vector3.h"

class ArrowLensFeature : public BaseLensFeature {
  public:
    using BaseLensFeature::BaseLensFeature;

    void FeatureFollow() override;
    void BeginFollow(engine::Transform* target) override;
    void EndFollow() override;

    bool IsFollowing() const { return m_bShiftArrowFlyFollow; }

  private:
    engine::Vector3 HeadPoint() const;

    bool m_bShiftArrowFlyFollow = false;
    engine::Handle<engine::Transform> trsArrow;
    engine::Vector3 _vtLastArrowPos;
    float _farrowFlyStartTime = 0;         // real seconds
    float _fmainCameraOldFieldOfView = 0;  // degrees
};
