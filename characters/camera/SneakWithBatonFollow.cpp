/*
 * Builds two curves at entry, one for the camera and one for the point it looks at, then walks
 * both with the same parameter. They are fixed in the world, so a victim who moves later does not
 * carry the camera along. Exit puts back the field of view saved at entry.
 */
#include "characters/camera/SneakWithBatonFollow.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using engine::Vector3;

void SneakWithBatonFollow::EnterFollow(engine::Transform* target) {
    SneakFollow::EnterFollow(target);
    if (engine::Camera* cam = _mainCamera.Get()) _oldCameraView = cam->fieldOfView();
    PlayerMgr* player = PlayerMgr::GetInstance();
    _trsPlayer = player ? player->transform() : nullptr;
    percent = 0;
    if (!target) return;
    const Vector3 t = target->position();
    const Vector3 f = target->forward();
    const Vector3 r = target->right();
    const Vector3 u = Vector3::up();
    const Vector3 p0 = t + 2.6f * f - 1.0f * r + 1.7f * u;
    const Vector3 p2 = t - 2.6f * r - 1.0f * f + 1.7f * u;
    const float radius = (p0 - t).magnitude();
    const Vector3 m = (p0 + p2) * 0.5f;
    // The end points are both about 3.26 m from the victim's position. The middle one is pushed
    // out to that radius too, or the path would cut straight across: for an upright victim it lies
    // about 2.4 m to the left and 2.2 m up.
    const Vector3 p1 = t + (m - (t + 0.8f * f)).normalized() * radius;
    m_oBezierFollowStepOne.emplace(p0, p1, p2);
    const Vector3 l0 = t + 0.2f * f + u;
    const Vector3 l2 = t - 0.2f * f + u;
    m_oBezierStareStepOne.emplace(l0, (l0 + l2) * 0.5f, l2);
}

void SneakWithBatonFollow::FollowFun() {
    engine::Transform* cam = _trsCamera.Get();
    if (!cam || !m_oBezierFollowStepOne || !m_oBezierStareStepOne) return;
    percent += engine::Time::deltaTime() * 0.5f;
    // Past the end nothing is placed, so the camera keeps its last spot until exit.
    if (percent > 1) return;
    cam->SetPosition(m_oBezierFollowStepOne->GetPointAtTime(percent));
    cam->LookAt(m_oBezierStareStepOne->GetPointAtTime(percent));
}

void SneakWithBatonFollow::QuitFollow() {
    SneakFollow::QuitFollow();
    if (engine::Camera* cam = _mainCamera.Get()) cam->SetFieldOfView(_oldCameraView);
}
