#pragma once
// The pistol bullet's kill-cam: beside the bullet, swinging round behind it, at a 5 degree view
// and a tenth of normal time until it strikes.
#include "characters/camera/BaseLensFeature.h"

class BulletLensFeature : public BaseLensFeature {
  public:
    using BaseLensFeature::BaseLensFeature;

    void FeatureFollow() override;
    void HittedCollider() override;
    void BeginFollow(engine::Transform* target) override;
    void EndFollow() override;

    bool IsFollowing() const { return m_bBeginFollow; }

  private:
    bool m_bBeginFollow = false;
    float m_fStartFollowBulletTime = 0;  // real seconds
    engine::Handle<engine::Transform> m_trsBullet;
    float _fmainCameraOldFieldOfView = 0;  // degrees
};
