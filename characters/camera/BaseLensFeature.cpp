/*
 * Holds the cameras and the step shared by the kill-cams. The calls here change the step and
 * restore normal time; the derived class's FeatureFollow acts on the new step in its next run.
 */
#include "characters/camera/BaseLensFeature.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

BaseLensFeature::BaseLensFeature(engine::Transform* trs, engine::Camera* mainCamera,
                                 engine::Camera* targetCamera)
    : transform(trs), _mainCamera(mainCamera), _targetCamera(targetCamera) {}

void BaseLensFeature::EnterNPCDeathFeature(engine::Transform* trsNPC) {
    engine::Time::SetTimeScale(1);
    // The victim is stored along with the step because the stare reads it every frame.
    m_trsStareNPC = trsNPC;
    m_euFeatureStep = EuLensFeature::eu_stare_at_npc;
}

void BaseLensFeature::HittedCollider() {
    m_euFeatureStep = EuLensFeature::eu_hitted_collider;
    engine::Time::SetTimeScale(1);
}

void BaseLensFeature::SetTargetCameraActive(bool active) const {
    if (engine::Camera* cam = _targetCamera.Get()) cam->SetEnabled(active);
}

// A camera that is gone is skipped, and the other still gets its view.
void BaseLensFeature::SetFieldOfViews(float targetView, float mainView) const {
    if (engine::Camera* cam = _targetCamera.Get()) cam->SetFieldOfView(targetView);
    if (engine::Camera* cam = _mainCamera.Get()) cam->SetFieldOfView(mainView);
}
