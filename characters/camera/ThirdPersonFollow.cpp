/*
 * Keeps two sets of values: the ideal yaw, pitch and distance, which input changes, and the
 * current ones, which each step moves towards them. LateUpdate looks for the player until it
 * exists, then calls Apply once a frame. Apply turns the camera first, by smoothing or towards the
 * focus target, and then places it along its new forward, shortened by walls. The rotation is
 * rebuilt from yaw and pitch in normal steps, so code that turns the camera directly must store
 * the result in those fields or lose it.
 */
#include "characters/camera/ThirdPersonFollow.h"

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/NumberRange.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/Layer.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataStatics.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Exactly 360 is not wrapped: with limits 0 and 50 it gives 50, while 365 gives 5.
float ThirdPersonFollow::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return engine::Mathf::Clamp(angle, min, max);
}

void ThirdPersonFollow::SetIdealDistance(float value) {
    if (value < minDistance)
        value = minDistance;
    else if (value > maxDistance)
        value = maxDistance;
    idealDistance = value;
}

void ThirdPersonFollow::SetIdealPitch(float value) {
    idealPitch = clampPitchAngle ? ClampAngle(value, minPitch, maxPitch) : value;
}

void ThirdPersonFollow::Awake() {
    // Must be set before FindPlayer runs, since the reset and the first step work through this
    // handle.
    cameraTransform = transform();
    // Replaces whatever value the field had, so the ideal distance is held to 5 m until a pinch
    // changes it.
    maxDistance = PINCHMOVE_NORMAL_DISTANCE;
}

void ThirdPersonFollow::Start() {
    FindPlayer();
}

void ThirdPersonFollow::LateUpdate() {
    if (!m_bStarted) {
        // The level may make its player after the camera: the first step waits for it.
        FindPlayer();
        // FindPlayer places the first step itself when it succeeds; going on would place the
        // camera twice in one frame.
        return;
    }
    Apply();
}

bool ThirdPersonFollow::FindPlayer() {
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player) return false;
    _trsPlayer = player->transform();
    // The player's head offset comes with its movement motor; until then the scene's value stands.
    if (!target) target = player->transform();
    if (!panningPlane) panningPlane = transform();
    // Needs the player handle stored above, and must come before Apply so that the first step
    // starts from the reset values.
    SetEuler();
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->SetConstraints(body->constraints() | engine::RigidbodyConstraints::FreezeRotation);
    m_bStarted = true;
    Apply();
    return true;
}

// Does nothing without a camera or target. The turn comes before the placement because the
// position is measured back along the new forward.
void ThirdPersonFollow::Apply() {
    engine::Transform* cam = cameraTransform.Get();
    engine::Transform* trsTarget = target.Get();
    if (!cam || !trsTarget) return;
    const float dt = engine::Time::deltaTime();
    if (m_bStareTarget)
        FocusRotationStep(dt);
    else
        RotationStep(dt);
    // In a cabinet only the turn is updated: the position stays as EnterCabinet set it, and a
    // pending shake neither shows nor counts down.
    if (m_bInCabinet) return;

    const Vector3 head = trsTarget->position() + headOffset;
    const Vector3 forward = cam->forward();
    cam->SetPosition(head - forward * distance);
    // Trigger volumes (doors, scene changes) are not walls: they must not pull the camera in.
    // The level manager fills the mask when it starts; a camera running before that tests the same layers.
    int mask = CommonData::g_layerNoNpcAndCharacter;
    if (mask == 0) mask = ~((1 << Layer::CHARACTER) | (1 << Layer::NPC));
    engine::RaycastHit hit;
    // The ray reaches maxDistance, not the present distance, so a wall behind the camera counts as
    // well. A hit at 3 m puts the camera 2.9 m from the head, a little off the surface.
    if (engine::Physics::Raycast(head, -forward, hit, maxDistance, mask,
                                 engine::QueryTriggerInteraction::Ignore)) {
        const Vector3 pos = hit.point + forward * 0.1f;
        cam->SetPosition(pos);
        const float d = Vector3::Distance(pos, head);
        SetIdealDistance(d);
        // Taken over at once without smoothing; otherwise the next step would start from a point
        // behind the wall.
        distance = d;
    } else {
        // With no wall in reach the ideal distance grows by 2 m per second up to maxDistance: from
        // 2.9 to 5 m in about one second. A shorter distance set elsewhere therefore does not last
        // in the open.
        SetIdealDistance(idealDistance + 2 * dt);
    }

    // Tested before the count goes down, so Shake(n, ...) shakes n + 1 steps and none is pending
    // at -1.
    if (m_iShakeTimes >= 0) {
        // Added after the wall test and to the position alone. The next step starts again from the
        // head, so the offsets do not add up.
        const Vector3 dir = engine::Random::onUnitSphere();
        cam->SetPosition(cam->position() + dir * engine::Random::Range(_fMinShakeRanged, _fMaxShakeRanged));
    }
    if (m_iShakeTimes > -1) --m_iShakeTimes;
}

// Each step closes a share of the gap: with dt 0.02 and an orbit speed of 4, a yaw of 34 heading
// for 134 moves 8 degrees to 42.
void ThirdPersonFollow::RotationStep(float dt) {
    distance = engine::Mathf::Lerp(distance, idealDistance, dt * smoothZoomSpeed);
    if (smoothMotion) {
        // Plain numbers, not angles: the yaw takes the long way round past 360.
        yaw = engine::Mathf::Lerp(yaw, idealYaw, dt * smoothOrbitSpeed);
        pitch = engine::Mathf::Lerp(pitch, idealPitch, dt * smoothOrbitSpeed);
    } else {
        yaw = idealYaw;
        pitch = idealPitch;
    }
    if (engine::Transform* cam = cameraTransform.Get()) cam->SetRotation(Quaternion::Euler(pitch, yaw, 0));
}

// Turns towards the focus target as seen from the player, not from the camera. If a handle is
// empty the rotation is left alone. The distance is not smoothed here; only a wall hit changes it.
void ThirdPersonFollow::FocusRotationStep(float dt) {
    engine::Transform* cam = cameraTransform.Get();
    engine::Transform* stare = m_trsStareTarget.Get();
    engine::Transform* player = _trsPlayer.Get();
    if (!cam || !stare || !player) return;
    const Vector3 dir = stare->position() - player->position();
    float a = CommonData::GetXZEulerAngle(cam->forward(), Vector3(dir.x, 0, dir.z), Vector3::up());
    // Leaves 30 degrees of slack on both sides: 50 becomes 20, -45 becomes -15, and an angle
    // within 30 asks for no turn, so the target need not be centred.
    if (a < -30)
        a += 30;
    else if (a > 30)
        a -= 30;
    else
        a = 0;
    Quaternion rot = Quaternion::Slerp(cam->rotation(), Quaternion::Euler(pitch, yaw, 0), dt * 8);
    rot = Quaternion::Slerp(rot, Quaternion::Euler(pitch, a + cam->eulerAngles().y, 0), dt * 10);
    cam->SetRotation(rot);
    // Stores the reached heading as both current and ideal, so normal steps carry on without a
    // swing when focus ends. It also discards yaw dragged in meanwhile.
    yaw = idealYaw = cam->eulerAngles().y;
}

void ThirdPersonFollow::SetEuler() {
    engine::Transform* cam = cameraTransform.Get();
    if (engine::Transform* player = _trsPlayer.Get(); cam && player)
        cam->SetEulerAngles(player->eulerAngles());
    SetIdealDistance(initialDistance);
    distance = initialDistance;
    // Current and ideal are set together so that the view cuts to the start angles instead of
    // gliding there.
    yaw = idealYaw = 34;
    pitch = 16;
    SetIdealPitch(16);
}

// Only the heading of forward lasts; the next normal step brings back the stored pitch.
void ThirdPersonFollow::SetEuler(const Vector3& forward) {
    engine::Transform* cam = cameraTransform.Get();
    if (!cam) return;
    cam->SetForward(forward);
    yaw = idealYaw = cam->eulerAngles().y;
}

void ThirdPersonFollow::ChangeView(float dx, float dy) {
    // Finger movement during a pinch must not turn the view too, so the turn under way is halted
    // as well.
    if (_bBeginPinch) {
        StopChangeView();
        return;
    }
    FingerGestures_OnDragMove(Vector2::zero(), Vector2(dx, dy));
}

// Sideways drags count double and vertical ones are ignored. While a target is in focus nothing is
// added, as the focus step sets the yaw.
void ThirdPersonFollow::ChangeViewWhenMoving(float dx, float /*dy*/) {
    if (_bBeginPinch) {
        StopChangeView();
        return;
    }
    if (m_bStareTarget) return;
    FingerGestures_OnDragMove(Vector2::zero(), Vector2(2 * dx, 0));
}

// Making the ideals equal to the current values leaves the smoothing no gap to close.
void ThirdPersonFollow::StopChangeView() {
    idealYaw = yaw;
    SetIdealPitch(pitch);
}

void ThirdPersonFollow::FingerGestures_OnDragMove(const Vector2& /*fingerPos*/, const Vector2& delta) {
    // Ignores drags for a quarter of a second after a two-finger drag, so a finger lifted late
    // does not jerk the view.
    if (engine::Time::time() - lastPanTime < 0.25f || !target) return;
    // At the default sensitivity of 15, a drag of 10 units turns the view 3 degrees.
    idealYaw += delta.x * yawSensitivity * 0.02f;
    SetIdealPitch(idealPitch - delta.y * pitchSensitivity * 0.02f);
    if (m_bInCabinet) idealYaw = engine::Mathf::Clamp(idealYaw, m_fMinYaw, m_fMaxYaw);
}

void ThirdPersonFollow::FingerGestures_OnPinchMove(float delta) {
    // Spreading the fingers lowers the limit: a delta of 0.5 at sensitivity 2 takes it from 5 to 4
    // m.
    maxDistance = engine::Mathf::Clamp(maxDistance - pinchZoomSensitivity * delta, PINCHMOVE_MIN_DISTANCE,
                                       PINCHMOVE_MAX_DISTANCE);
    // A raised limit is aimed for at once. A lowered one takes hold in the next placement, where
    // SetIdealDistance clamps to it.
    if (maxDistance > idealDistance) SetIdealDistance(maxDistance);
    _bBeginPinch = true;
}

void ThirdPersonFollow::OnPinchMoveEnd() {
    // Stops the zoom where it is; Apply then lets the distance grow again if no wall is in reach.
    SetIdealDistance(distance);
    _bBeginPinch = false;
}

void ThirdPersonFollow::FingerGestures_OnTwoFingerDragMove(const Vector2& /*fingerPos*/,
                                                           const Vector2& delta) {
    if (!allowPanning) return;
    engine::Transform* plane = panningPlane.Get();
    if (!plane) return;
    const Vector3 offset = (plane->right() * delta.x + plane->up() * delta.y) * (-0.02f * panningSensitivity);
    if (invertPanningDirections)
        idealPanOffset -= offset;
    else
        idealPanOffset += offset;
    // Starts the quarter second in which FingerGestures_OnDragMove ignores drags.
    lastPanTime = engine::Time::time();
}

// The flag and the handle are separate: with an empty handle the flag still selects the focus
// step, and the rotation stands still until EndFocus.
void ThirdPersonFollow::SetFocusTarget(engine::Transform* trs) {
    m_trsStareTarget = trs;
    m_bStareTarget = true;
}

void ThirdPersonFollow::EndFocus() {
    m_bStareTarget = false;
    m_trsStareTarget = nullptr;
}

void ThirdPersonFollow::EnterCabinet(const Vector3& position, const Vector3& forward) {
    oldMaxYaw = m_fMaxYaw;
    oldMinYaw = m_fMinYaw;
    engine::Transform* cam = cameraTransform.Get();
    if (!cam) return;
    cam->SetPosition(position);
    cam->SetForward(forward);
    SetIdealPitch(cam->eulerAngles().x);
    yaw = idealYaw = cam->eulerAngles().y;
    // Plain numbers that may pass 360: a heading of 350 allows 305 to 395. The drag handler clamps
    // the ideal yaw without wrapping, so this works.
    m_fMaxYaw = yaw + 45;
    m_fMinYaw = yaw - 45;
    m_bInCabinet = true;
}

// The next Apply places the camera behind the head again, and the limits from before entry return.
void ThirdPersonFollow::LeaveCabinet() {
    m_bInCabinet = false;
    m_fMaxYaw = oldMaxYaw;
    m_fMinYaw = oldMinYaw;
}

void ThirdPersonFollow::BeginEavesdropMode(const Vector3& position, const Quaternion& rotation,
                                           engine::Transform* speaker) {
    m_bEavesdropMode = true;
    _eavesdropPos = position;
    _eavesdropRotation = rotation;
    _trsSpeaker = speaker;
    fmovePercent = 0;
    m_bMoveToViewPoint = true;
    if (engine::Transform* cam = cameraTransform.Get()) _beginMovePos = cam->position();
}

// Replaces a shake still running; a count of 0 still gives one step.
void ThirdPersonFollow::Shake(int shakeTimes, float minShakeRanged, float maxShakeRanged) {
    m_iShakeTimes = shakeTimes;
    _fMinShakeRanged = minShakeRanged;
    _fMaxShakeRanged = maxShakeRanged;
}

void ThirdPersonFollow::ShowEndUI() {
    if (UIMgr* ui = UIMgr::GetInstance()) ui->ActiveEndUI(false, 1.5f);
}

void ThirdPersonFollow::ShiftToPlayerBackFollow() {
    if (!_trsPlayer) {
        if (PlayerMgr* player = PlayerMgr::GetInstance()) _trsPlayer = player->transform();
    }
    engine::Transform* player = _trsPlayer.Get();
    engine::Transform* cam = cameraTransform.Get();
    if (!player || !cam) return;
    cam->SetForward(player->forward());
    float a = cam->eulerAngles().y;
    const engine::Scene* scene = engine::SceneManager::activeScene();
    // In this scene with the small phone the view is turned away from the player's back, by 180
    // degrees below a height of 2 and by 130 from there up.
    if (scene && scene->name() == CommonData::ARCHIVES_SCENE &&
        GameDataStatics::g_euPhoneConfig == EuPhoneConfiguration::eu_config_smallphone)
        a += player->position().y < 2 ? 180 : 130;
    // The sum may pass 360, but setting both values together avoids a long turn back.
    yaw = idealYaw = a;
}

namespace {
// Metres on each axis. Only the stretch from the head point to the camera is kept clear of walls, so
// a head point farther from the player than the camera ever backs off (8 m) may stand beyond the walls
// of his room, the camera with it, and the player is out of sight.
constexpr engine::NumberRange kHeadOffset{-ThirdPersonFollow::PINCHMOVE_MAX_DISTANCE,
                                          ThirdPersonFollow::PINCHMOVE_MAX_DISTANCE};
}  // namespace

void ThirdPersonFollow::Register() {
    using T = ThirdPersonFollow;
    // maxDistance is not among these attributes; Awake sets it in any case.
    engine::TypeBuilder<T>("ThirdPersonFollow")
        .Attr("headOffset", &T::headOffset, kHeadOffset)
        .Attr("initialDistance", &T::initialDistance)
        .Attr("minDistance", &T::minDistance)
        .Attr("yawSensitivity", &T::yawSensitivity)
        .Attr("pitchSensitivity", &T::pitchSensitivity)
        .Attr("clampPitchAngle", &T::clampPitchAngle)
        .Attr("minPitch", &T::minPitch)
        .Attr("maxPitch", &T::maxPitch)
        .Attr("pinchZoomSensitivity", &T::pinchZoomSensitivity)
        .Attr("smoothMotion", &T::smoothMotion)
        .Attr("smoothZoomSpeed", &T::smoothZoomSpeed)
        .Attr("smoothOrbitSpeed", &T::smoothOrbitSpeed)
        .Attr("allowPanning", &T::allowPanning)
        .Attr("invertPanningDirections", &T::invertPanningDirections)
        .Attr("panningSensitivity", &T::panningSensitivity);
}
