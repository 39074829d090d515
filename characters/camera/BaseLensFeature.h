#pragma once
// The camera work of one projectile kind's kill-cam: it follows the projectile in slow motion,
// then stares at the dying NPC. The camera rig owns one per kind and runs the current one after
// every frame. Camera phases run on real time, smoothing on the slowed frame time.
#include "characters/camera/EuLensFeature.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class BaseLensFeature {
  public:
    BaseLensFeature(engine::Transform* trs, engine::Camera* mainCamera, engine::Camera* targetCamera);
    virtual ~BaseLensFeature() = default;

    // One frame of camera work while the feature is current.
    virtual void FeatureFollow() = 0;
    // The projectile kills: normal time, stare at the victim's spine.
    virtual void EnterNPCDeathFeature(engine::Transform* trsNPC);
    // The projectile struck within range: normal time.
    virtual void HittedCollider();
    virtual void BeginFollow(engine::Transform* target) = 0;
    virtual void EndFollow() = 0;

    EuLensFeature GetFeatureStep() const { return m_euFeatureStep; }

  protected:
    engine::Handle<engine::Transform> transform;
    engine::Handle<engine::Camera> _mainCamera;
    engine::Handle<engine::Camera> _targetCamera;  // the rig's child camera, off unless a feature runs
    EuLensFeature m_euFeatureStep = EuLensFeature::eu_curve_follow;
    engine::Handle<engine::Transform> m_trsStareNPC;

    void SetTargetCameraActive(bool active) const;
    void SetFieldOfViews(float targetView, float mainView) const;
};
