/*
 * Lays out a camera curve and a look line from the victim's placement at entry, then reads both at
 * the same real-time parameter. The curves do not follow a victim who moves afterwards.
 */
#include "characters/camera/SneakWithKnifeFollow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Vector3;

void SneakWithKnifeFollow::EnterFollow(engine::Transform* target) {
    SneakFollow::EnterFollow(target);
    m_fStartTime = engine::Time::realtimeSinceStartup();
    m_fDuration = 0.25f;
    if (!target) return;
    const Vector3 t = target->position();
    const Vector3 f = target->forward();
    const Vector3 r = target->right();
    const Vector3 u = Vector3::up();
    const Vector3 b = t - 1.2f * f;
    m_oBezierCameraPos.emplace(t + 0.5f * r - 1.0f * f + 1.0f * u, t + 1.0f * r - 1.0f * f + 1.5f * u,
                               t + 2.0f * r - 0.5f * f + 1.5f * u, (b + t) * 0.5f + 2.0f * r + 1.5f * u);
    // The middle look point is halfway between the ends, which makes the look path a straight
    // line, from above the victim's position to 0.6 m behind it.
    const Vector3 l0 = t + u;
    const Vector3 l2 = (b + t) * 0.5f + u;
    m_oBezierCameraLookPos.emplace(l0, (l0 + l2) * 0.5f, l2);
}

void SneakWithKnifeFollow::FollowFun() {
    engine::Transform* cam = _trsCamera.Get();
    if (!cam || !m_oBezierCameraPos || !m_oBezierCameraLookPos) return;
    // At 0.25 per second this reaches 1 after four seconds. It is not limited here, so holding the
    // end rests on the curve classes.
    const float t = (engine::Time::realtimeSinceStartup() - m_fStartTime) * m_fDuration;
    cam->SetPosition(m_oBezierCameraPos->GetValueAtTime(t));
    cam->LookAt(m_oBezierCameraLookPos->GetPointAtTime(t));
}
