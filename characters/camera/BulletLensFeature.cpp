/*
 * Keeps the camera beside a flying bullet, swings it behind, and then turns to the impact or the
 * victim. BeginFollow and EndFollow bracket the shot: the first saves the main camera's view and
 * slows time, the second restores both. Between them FeatureFollow runs the step last set by
 * HittedCollider or the base class's death call.
 */
#include "characters/camera/BulletLensFeature.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

using engine::Quaternion;
using engine::Vector3;

void BulletLensFeature::BeginFollow(engine::Transform* target) {
    // A repeated start would restart the clock and save the 5 degree view as the one to restore.
    if (m_bBeginFollow) return;
    m_bBeginFollow = true;
    m_fStartFollowBulletTime = engine::Time::realtimeSinceStartup();
    m_trsBullet = target;
    SetTargetCameraActive(true);
    engine::Time::SetTimeScale(0.1f);
    m_euFeatureStep = EuLensFeature::eu_curve_follow;
    if (engine::Camera* cam = _mainCamera.Get()) _fmainCameraOldFieldOfView = cam->fieldOfView();
    SetFieldOfViews(5, 5);
}

void BulletLensFeature::FeatureFollow() {
    engine::Transform* cam = transform.Get();
    engine::Transform* bullet = m_trsBullet.Get();
    // With the bullet gone the camera stays where it is, even in the stare step, which needs the
    // bullet's direction.
    if (!m_bBeginFollow || !cam || !bullet) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 b = bullet->position();
    switch (m_euFeatureStep) {
        case EuLensFeature::eu_curve_follow: {
            const float t = engine::Time::realtimeSinceStartup() - m_fStartFollowBulletTime;
            if (t <= 0.5f) {
                cam->SetPosition(b + bullet->right() * 1.0f);
            } else if (t <= 1) {
                // p goes from 0 to 1 over the second half second; at t = 0.75 it is 0.5, halfway
                // along the straight line from the right side to behind.
                const float p = (t - 0.5f) * 2;
                cam->SetPosition((b + bullet->right()) * (1 - p) + (b - bullet->forward()) * p);
            } else {
                cam->SetPosition(Vector3::Lerp(cam->position(), b - bullet->forward() * 1.0f, 10 * dt));
            }
            cam->LookAt(b);
            break;
        }
        case EuLensFeature::eu_hitted_collider:
            // After a strike the camera stands still and only turns towards the bullet.
            cam->SetRotation(
                Quaternion::Lerp(cam->rotation(), Quaternion::LookRotation(b - cam->position()), 6 * dt));
            break;
        case EuLensFeature::eu_stare_at_npc: {
            engine::Transform* npc = m_trsStareNPC.Get();
            if (!npc) break;
            Vector3 goal = npc->position() - bullet->forward() * 1.5f;
            goal.y = cam->position().y;
            cam->SetPosition(Vector3::Lerp(cam->position(), goal, 10 * dt));
            cam->SetRotation(Quaternion::Lerp(
                cam->rotation(), Quaternion::LookRotation(npc->position() - cam->position()), 10 * dt));
            // Only the target camera eases to 60 degrees here; HittedCollider sets the main one to
            // 60 at once.
            if (engine::Camera* target = _targetCamera.Get())
                target->SetFieldOfView(engine::Mathf::Lerp(target->fieldOfView(), 60, 10 * dt));
            break;
        }
    }
}

void BulletLensFeature::HittedCollider() {
    m_euFeatureStep = EuLensFeature::eu_hitted_collider;
    engine::Time::SetTimeScale(1);
    if (engine::Camera* cam = _mainCamera.Get()) cam->SetFieldOfView(60);
}

void BulletLensFeature::EndFollow() {
    // Without a start there is no saved view, and restoring would write 0 degrees.
    if (!m_bBeginFollow) return;
    engine::Time::SetTimeScale(1);
    m_bBeginFollow = false;
    SetTargetCameraActive(false);
    SetFieldOfViews(_fmainCameraOldFieldOfView, _fmainCameraOldFieldOfView);
}
