#pragma once
// The orbit camera of normal play: after every frame it turns to a smoothed yaw and pitch, sits a
// smoothed distance behind the player's head, comes in front of any wall between and shakes on
// request. Drags turn it, pinches change how far it may back off, a focus target swings it
// towards an NPC and a cabinet holds it at a fixed point within a 90 degree arc. The camera rig
// switches it off while another driver moves the camera.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class ThirdPersonFollow : public engine::Component {
  public:
    static constexpr float PINCHMOVE_NORMAL_DISTANCE = 5;  // metres, the starting maxDistance
    static constexpr float PINCHMOVE_MIN_DISTANCE = 4;     // metres, the closest a pinch brings it
    static constexpr float PINCHMOVE_MAX_DISTANCE = 8;     // metres, the farthest a pinch lets it go

    engine::Handle<engine::Transform> cameraTransform;
    engine::Vector3 headOffset{0, 1.8f, 0};  // from the target's position to the point looked from: his head
    engine::Vector3 centerOffset;            // centre of the player's collider from the target
    engine::Handle<engine::Transform> target;
    float initialDistance = 4;  // metres, used by the reset
    float minDistance = 0.2f;   // metres
    float maxDistance = 4;      // metres; upper bound of the ideal distance and the wall test's reach
    float yawSensitivity = 15;
    float pitchSensitivity = 12;
    bool clampPitchAngle = true;
    float minPitch = 0;   // degrees
    float maxPitch = 50;  // degrees
    float pinchZoomSensitivity = 2;
    bool smoothMotion = true;
    float smoothZoomSpeed = 8;   // per second
    float smoothOrbitSpeed = 4;  // per second
    bool allowPanning = false;
    bool invertPanningDirections = false;
    float panningSensitivity = 1;
    engine::Handle<engine::Transform> panningPlane;
    float lastPanTime = 0;  // game seconds

    float GetDistance() const { return distance; }
    float GetIdealDistance() const { return idealDistance; }
    // Kept within [minDistance, maxDistance].
    void SetIdealDistance(float value);
    float GetYaw() const { return yaw; }
    float GetIdealYaw() const { return idealYaw; }
    void SetIdealYaw(float value) { idealYaw = value; }
    float GetPitch() const { return pitch; }
    float GetIdealPitch() const { return idealPitch; }
    void SetIdealPitch(float value);
    const engine::Vector3& GetIdealPanOffset() const { return idealPanOffset; }
    void SetIdealPanOffset(const engine::Vector3& value) { idealPanOffset = value; }
    const engine::Vector3& GetPanOffset() const { return panOffset; }
    bool IsInCabinet() const { return m_bInCabinet; }
    bool IsStareTarget() const { return m_bStareTarget; }
    bool IsBeginPinch() const { return _bBeginPinch; }
    int GetShakeTimes() const { return m_iShakeTimes; }

    // Wraps once past ±360, then clamps.
    static float ClampAngle(float angle, float min, float max);

    // One placement step.
    void Apply();
    // Back to the start view behind the player's turn.
    void SetEuler();
    void SetEuler(const engine::Vector3& forward);
    void ChangeView(float dx, float dy);
    void ChangeViewWhenMoving(float dx, float dy);
    // The view stops where it is.
    void StopChangeView();
    void FingerGestures_OnDragMove(const engine::Vector2& fingerPos, const engine::Vector2& delta);
    // Positive when the fingers spread.
    void FingerGestures_OnPinchMove(float delta);
    void OnPinchMoveEnd();
    void FingerGestures_OnTwoFingerDragMove(const engine::Vector2& fingerPos, const engine::Vector2& delta);
    void ResetPanning() { idealPanOffset = engine::Vector3::zero(); }
    void SetFocusTarget(engine::Transform* trs);
    void EndFocus();
    void EnterCabinet(const engine::Vector3& position, const engine::Vector3& forward);
    void LeaveCabinet();
    void BeginEavesdropMode(const engine::Vector3& position, const engine::Quaternion& rotation,
                            engine::Transform* speaker);
    // The next shakeTimes + 1 steps shake by a random offset in [min, max] metres.
    void Shake(int shakeTimes, float minShakeRanged, float maxShakeRanged);
    void StopShake() { m_iShakeTimes = -1; }
    void ShiftToPlayerBackFollow();
    // The level's end, shown after a 1.5 s fade.
    void ShowEndUI();
    void UpdateDistance() {}

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void Register();

  private:
    // The player once it exists: the target, its head offset and the reset view.
    bool FindPlayer();
    void RotationStep(float dt);
    void FocusRotationStep(float dt);

    float distance = 2;  // metres behind the head point
    float yaw = 0;       // degrees
    float pitch = 21;    // degrees
    float idealDistance = 0;
    float idealYaw = 0;
    float idealPitch = 21;
    engine::Vector3 idealPanOffset;
    engine::Vector3 panOffset{1, 0, 0};
    engine::Handle<engine::Transform> m_trsStareTarget;
    bool m_bStareTarget = false;
    engine::Handle<engine::Transform> _trsPlayer;
    bool m_bInCabinet = false;
    float m_fMaxYaw = 0;  // degrees, cabinet limits
    float m_fMinYaw = 0;
    bool _bBeginPinch = false;
    int m_iShakeTimes = -1;  // steps of shake left after this one; -1 = none
    float _fMinShakeRanged = 0.1f;
    float _fMaxShakeRanged = 0;
    float oldMaxYaw = 0;
    float oldMinYaw = 0;
    bool m_bEavesdropMode = false;
    engine::Vector3 _eavesdropPos;
    engine::Quaternion _eavesdropRotation;
    float fmovePercent = 0;
    bool m_bMoveToViewPoint = false;
    engine::Vector3 _beginMovePos;
    engine::Handle<engine::Transform> _trsSpeaker;
    bool m_bStarted = false;  // the player has been found and the first step placed
};
