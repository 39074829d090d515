#pragma once
// The shotgun slug's kill-cam: just behind the slug on the main camera alone, starting at a
// hundredth of normal time that eases back to full speed in about three seconds of real time.
#include "characters/camera/BaseLensFeature.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class ShotgunLensFeature : public BaseLensFeature {
  public:
    using BaseLensFeature::BaseLensFeature;

    void FeatureFollow() override;
    void EnterNPCDeathFeature(engine::Transform* trsNPC) override;
    void BeginFollow(engine::Transform* target) override;
    void EndFollow() override;

    bool IsFollowing() const { return m_bDoFollowing; }

  private:
    bool m_bDoFollowing = false;
    float _fmainCameraOldFieldOfView = 0;  // degrees
    engine::Handle<engine::Transform> trsTarget;
    float m_fStartFollowBulletTime = 0;  // real seconds
    engine::Vector3 _vtOldPos;
    engine::Quaternion _OldRotation;
    float xOff = 0.15f;  // metres to the slug's side at the start
};
