/*
 * Runs one slow-motion chase at a time, from BeginFollow to EndFollow. BeginFollow saves the lens
 * angle, narrows the view and slows the game; FeatureFollow then places the camera each frame and
 * speeds time up again; EndFollow gives back the lens angle and normal speed. The path runs on
 * real time, so the slowed game does not stretch it.
 */
#include "characters/camera/ShotgunLensFeature.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

using engine::Vector3;

void ShotgunLensFeature::BeginFollow(engine::Transform* target) {
    // A second call during a chase must do nothing, or the narrowed 15 degrees would be saved as
    // the old field of view.
    if (m_bDoFollowing) return;
    m_bDoFollowing = true;
    if (engine::Transform* cam = transform.Get()) {
        _vtOldPos = cam->position();
        _OldRotation = cam->rotation();
    }
    if (engine::Camera* cam = _mainCamera.Get()) {
        _fmainCameraOldFieldOfView = cam->fieldOfView();
        cam->SetFieldOfView(15);
    }
    trsTarget = target;
    engine::Time::SetTimeScale(0.01f);
    xOff = 0.15f;
    m_fStartFollowBulletTime = engine::Time::realtimeSinceStartup();
    m_trsStareNPC = nullptr;
}

void ShotgunLensFeature::FeatureFollow() {
    engine::Transform* cam = transform.Get();
    engine::Transform* slug = trsTarget.Get();
    if (!m_bDoFollowing || !cam || !slug) return;
    const float dt = engine::Time::deltaTime();
    // The step is itself game time, so growth is proportional to the present scale: slow at 0.01,
    // quick near 1. The last step may pass 1 slightly; EndFollow sets it exactly.
    if (engine::Time::timeScale() < 1) engine::Time::SetTimeScale(engine::Time::timeScale() + 1.5f * dt);
    // Reaches 1 after 1.25 real seconds, when the sideways offset has shrunk to nothing.
    const float u = (engine::Time::realtimeSinceStartup() - m_fStartFollowBulletTime) * 0.8f;
    const Vector3 s = slug->position();
    if (u < 1) {
        cam->SetPosition(s + slug->right() * (1 - u) * xOff - slug->forward() * 1.0f + slug->up() * 0.05f);
        cam->LookAt(s);
    } else if (engine::Transform* npc = m_trsStareNPC.Get()) {
        cam->LookAt(npc);
        if (engine::Camera* main = _mainCamera.Get())
            main->SetFieldOfView(engine::Mathf::Lerp(main->fieldOfView(), 40, 4 * dt));
    } else {
        // Starts one metre behind, where the first stretch ended, so there is no jump; at u = 2 it
        // is 3.6 m behind.
        cam->SetPosition(s + slug->forward() * ((u - 1) * -2.6f - 1) + slug->up() * 0.05f);
        cam->LookAt(s);
    }
}

void ShotgunLensFeature::EnterNPCDeathFeature(engine::Transform* trsNPC) {
    BaseLensFeature::EnterNPCDeathFeature(trsNPC);
}

void ShotgunLensFeature::EndFollow() {
    if (!m_bDoFollowing) return;
    m_bDoFollowing = false;
    if (engine::Camera* cam = _mainCamera.Get()) cam->SetFieldOfView(_fmainCameraOldFieldOfView);
    engine::Time::SetTimeScale(1);
}
