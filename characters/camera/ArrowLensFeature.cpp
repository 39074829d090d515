/*
 * Moves the camera around a flying arrow in timed phases, then holds behind it after a strike or
 * glides to the victim. BeginFollow saves the main camera's view and slows time; FeatureFollow
 * picks the work of each frame by the step that BeginFollow and the base class set; EndFollow puts
 * view and time back. The curve phases are timed on real seconds, so slow motion does not stretch
 * them.
 */
#include "characters/camera/ArrowLensFeature.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kHeadOffset = 0.125f;  // metres from the arrow's origin to its tip
}

void ArrowLensFeature::BeginFollow(engine::Transform* target) {
    // A second start during a flight would save the narrowed 20 degrees as the view to restore.
    if (m_bShiftArrowFlyFollow) return;
    trsArrow = target;
    m_bShiftArrowFlyFollow = true;
    if (target) _vtLastArrowPos = target->position();
    engine::Time::SetTimeScale(0.1f);
    _farrowFlyStartTime = engine::Time::realtimeSinceStartup();
    SetTargetCameraActive(true);
    // Must be read before the next line overwrites the main camera's view.
    if (engine::Camera* cam = _mainCamera.Get()) _fmainCameraOldFieldOfView = cam->fieldOfView();
    SetFieldOfViews(20, 20);
    m_euFeatureStep = EuLensFeature::eu_curve_follow;
}

// The arrow must exist; FeatureFollow checks it before calling here.
Vector3 ArrowLensFeature::HeadPoint() const {
    const engine::Transform* arrow = trsArrow.Get();
    return arrow->position() + arrow->forward() * kHeadOffset;
}

void ArrowLensFeature::FeatureFollow() {
    engine::Transform* cam = transform.Get();
    engine::Transform* arrow = trsArrow.Get();
    if (!m_bShiftArrowFlyFollow || !cam || !arrow) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 a = arrow->position();
    const Vector3 f = arrow->forward();
    const Vector3 r = arrow->right();
    engine::Camera* target = _targetCamera.Get();
    switch (m_euFeatureStep) {
        case EuLensFeature::eu_curve_follow: {
            const float t = engine::Time::realtimeSinceStartup() - _farrowFlyStartTime;
            // First half second: one unit ahead of the arrow while the view narrows from 20 to 4.5
            // degrees; at t = 0.25 it is 12.25.
            if (t <= 0.5f) {
                cam->SetPosition(a + f * 1.0f);
                if (target) target->SetFieldOfView(20 * (1 - 2 * t) + 4.5f * 2 * t);
            } else if (t <= 1) {
                // c runs from 0 to 0.5, so 2 * c is the share of the move from front to right
                // side.
                const float c = t - 0.5f;
                cam->SetPosition((a + f) * (1 - 2 * c) + (a + r) * (2 * c));
                if (target) target->SetFieldOfView(4.5f * (1 - 2 * c) + 5.5f * 2 * c);
            } else if (t <= 1.5f) {
                const float c = t - 1;
                _vtLastArrowPos = a;
                cam->SetPosition((a + r.normalized()) * (1 - 2 * c) + (a - f) * (2 * c));
                if (target) target->SetFieldOfView(5.5f * (1 - 2 * c) + 10 * 2 * c);
            } else {
                // From 1.5 s on the camera eases to a point behind and slightly above the arrow,
                // at a rate that starts at 14 per second and drops by 8 each second.
                const float k = (14 - 8 * (t - 1.5f)) * dt;
                cam->SetPosition(Vector3::Lerp(cam->position(), a - f * 1.0f + Vector3::up() * 0.3f, k));
            }
            cam->LookAt(HeadPoint(), Vector3::up());
            break;
        }
        case EuLensFeature::eu_hitted_collider:
            cam->SetPosition(Vector3::Lerp(cam->position(), a - f * 1.0f + Vector3::up() * 0.3f, 10 * dt));
            cam->LookAt(HeadPoint(), Vector3::up());
            break;
        case EuLensFeature::eu_stare_at_npc: {
            engine::Transform* npc = m_trsStareNPC.Get();
            if (!npc) break;
            Vector3 goal = npc->position() - f * 1.5f;
            // Keeping the camera's own height makes it glide level towards the victim.
            goal.y = cam->position().y;
            cam->SetPosition(Vector3::Lerp(cam->position(), goal, 10 * dt));
            const Vector3 look = npc->position() + f * kHeadOffset;
            cam->SetRotation(
                Quaternion::Lerp(cam->rotation(), Quaternion::LookRotation(look - cam->position()), 10 * dt));
            // Both cameras widen together towards 60 degrees; without a target camera the main one
            // goes straight to 60.
            const float from = target ? target->fieldOfView() : 60;
            const float view = engine::Mathf::Lerp(from, 60, 10 * dt);
            SetFieldOfViews(view, view);
            break;
        }
    }
}

void ArrowLensFeature::EndFollow() {
    if (!m_bShiftArrowFlyFollow) return;
    m_bShiftArrowFlyFollow = false;
    SetFieldOfViews(_fmainCameraOldFieldOfView, _fmainCameraOldFieldOfView);
    engine::Time::SetTimeScale(1);
    SetTargetCameraActive(false);
}
