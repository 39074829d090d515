/*
 * Moves the camera by real seconds since entry, in two stretches of two seconds that share one
 * sideways curve. Entry saves the start time and the field of view, each frame works out the whole
 * placement afresh from the victim's present position and turn, and exit restores the field of
 * view.
 */
#include "characters/camera/SneakInBackFollow.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

using engine::Vector3;

namespace {
float TanDegrees(float degrees) {
    return std::tan(degrees * engine::Mathf::Deg2Rad);
}
}  // namespace

// The curve holds tangents, not angles: sideways shift per metre in front. For 60 degrees the four
// values are about 0, 0.36, 0.84 and 1.73. The angle must stay below 90, where the tangent has no
// bound.
SneakInBackFollow::SneakInBackFollow(engine::Transform* trsCamera, engine::Camera* mainCamera,
                                     float offDegree)
    : SneakFollow(trsCamera, mainCamera),
      m_oBezier(0, TanDegrees(offDegree / 3), TanDegrees(2 * offDegree / 3), TanDegrees(offDegree)) {}

void SneakInBackFollow::EnterFollow(engine::Transform* target) {
    SneakFollow::EnterFollow(target);
    _startTime = engine::Time::realtimeSinceStartup();
    disOff = 1;
    if (engine::Camera* cam = _mainCamera.Get()) initFieldView = cam->fieldOfView();
}

void SneakInBackFollow::FollowFun() {
    engine::Transform* cam = _trsCamera.Get();
    engine::Transform* target = _trsTarget.Get();
    if (!cam || !target) return;
    const float e = engine::Time::realtimeSinceStartup() - _startTime;
    const float b = m_oBezier.GetValueAtTime(engine::Mathf::Clamp(e * 0.25f, 0.0f, 1.0f));
    const Vector3 t = target->position();
    const Vector3 f = target->forward();
    const Vector3 r = target->right();
    if (e <= 2) {
        // Rises from 1.8 to 2.0 m; the second stretch starts from the last value stored here.
        heightOff = e * 0.5f * 0.2f + initHeightOff;
        Vector3 pos = t + f * disOff + r * disOff * b;
        pos.y = t.y + heightOff;
        cam->SetPosition(pos);
        cam->LookAt(t + Vector3(0, initLookHeightOff, 0));
        // Runs on in a straight line past one second: 24 degrees at 0, 30 at 1 and 36 at 2.
        if (engine::Camera* main = _mainCamera.Get()) main->SetFieldOfView(30 * e + 24 * (1 - e));
    } else if (e <= 4) {
        // Goes from 0 to 1 over the second stretch: the distance grows from 1 to 3 m and the look
        // point sinks from 1.6 to 1.0 m. After four seconds neither branch runs and the camera
        // stays put.
        const float s = (e - 2) * 0.5f;
        const float dis = 2 * s + disOff;
        Vector3 pos = t + f * dis + r * dis * b;
        pos.y = t.y + heightOff + 0.5f * s;
        cam->SetPosition(pos);
        cam->LookAt(t + Vector3(0, initLookHeightOff - 0.6f * s, 0));
    }
}

void SneakInBackFollow::QuitFollow() {
    SneakFollow::QuitFollow();
    if (engine::Camera* main = _mainCamera.Get()) main->SetFieldOfView(initFieldView);
}
