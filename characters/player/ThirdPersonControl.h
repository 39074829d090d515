#pragma once
// Moves the player: turns the stick's axis into a camera-relative direction and a speed (walk, run,
// quick run, squat, roll), applies gravity, turns the body toward the movement or a locked target,
// picks the running and squatting clips and plays the footsteps.
#include <array>

#include "characters/animation/EuCharacterAnim.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EuAudioType.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

class PlayerMgr;

enum class EuCharacterState : int { eu_stand = 0, eu_trotting = 1, eu_running = 2 };

class ThirdPersonControl : public engine::Component {
  public:
    struct MoveAnimation {
        EuCharacterAnim animType;
        engine::Vector3 _velocity;
        // Keeps the strafe on the ground.
        void Init() { _velocity.y = 0; }
    };
    static constexpr float ROLL_TIME = 0.55f;  // game seconds

    float walkSpeed = 2;
    float rollSpeed = 6;
    float squatSpeed = 2;
    float runSpeed = 4;
    float runQuickSpeed = 8;
    float inAirControlAcceleration = 3;
    float gravity = 30;
    float rotateSpeed = 820;  // degrees per second
    // The jump: its height in metres, and its windows in game seconds.
    float jumpHeight = 0.5f;
    bool canJump = true;
    float jumpRepeatTime = 0.05f;   // least time between two jumps
    float jumpTimeout = 0.15f;      // how long a press waits for the ground
    float groundedTimeout = 0.25f;  // how long the feet count as on the ground after leaving it

    // Stores the stick axis; ignored while suspended.
    void BeginMove(const engine::Vector2& delta);
    // Stops at once and holds the input for durationTime game seconds.
    void StopMove(float durationTime);
    // Holds the input until ResumeMoveOperate; the speed is left as it was.
    void SuspendMoveOperate(float inter);
    void ResumeMoveOperate();
    void SetPlayerForward();
    // Faces the battle direction and moves once along it.
    void SetMoveDirection(const engine::Vector3& forward);
    void SetShootMoveDirection(const engine::Vector3& forward);
    // Only ever clears the battle flags, which nothing reads.
    void EndShootMoveDirection() {}
    void AccRun() { m_bQuickRunFlag = true; }
    void EndAccRun();
    // A roll of ROLL_TIME at rollSpeed; its end gives the state before the roll back.
    void StartRoll(float t);
    void EnableCharacterController(bool bEnable);
    void SetSlopeAngle(float angle) { m_fSlopeAngle = angle; }
    void SetNormalRunSpeed(float speed) { runSpeed = speed; }
    void ResetDirection() { moveDirection = engine::Vector3::zero(); }
    // Ends a roll or a run at once and holds the input until ResumeMoveOperate.
    void EndACCInput();
    // The stick's axis while input is taken this frame, else 0.
    float GetVerticalInput() const { return m_bAcceptInput ? m_vtMoveDelta.y : 0; }
    float GetHorizonInput() const { return m_bAcceptInput ? m_vtMoveDelta.x : 0; }

    // ---- the jump; nothing in the levels jumps ----
    // Takes the press; ApplyJumping jumps on it within jumpTimeout.
    void Jump() { lastJumpButtonTime = engine::Time::time(); }
    // On the ground and within the press's window, leaves it at the speed that reaches jumpHeight.
    void ApplyJumping();
    // Metres per second upward that gravity brings to rest targetJumpHeight metres higher.
    float CalculateJumpVerticalSpeed(float targetJumpHeight) const;
    void DidJump();
    bool IsJumping() const { return jumping; }
    bool HasJumpReachedApex() const { return jumpingReachedApex; }
    // On the ground now or less than groundedTimeout ago.
    bool IsGroundedWithTimeout() const { return lastGroundedTime + groundedTimeout > engine::Time::time(); }
    float GetVerticalSpeed() const { return verticalSpeed; }

    bool IsMoving() const { return moveSpeed > 0.1f; }
    bool IsGrounded() const;
    float GetSpeed() const { return moveSpeed; }
    const engine::Vector3& GetDirection() const { return moveDirection; }
    // The way to the target the body faces while a target is locked.
    const engine::Vector3& GetBattleDirection() const { return m_vtBattleDirection; }
    EuCharacterAnim GetCurRunAnim() const { return _euCurRunAnim; }
    bool GetFrontRollMove() const { return m_bFrontRollMove; }
    bool GetQuickRun() const { return m_bQuickRunFlag; }
    bool IsSuspended() const { return m_bSuspendController; }
    float GetUpbodyDeltaAngle() const { return upbodyDeltaAngle; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    static void Register();

  private:
    void UpdateSmoothedMovementDirection();
    // The ground holds the feet, except on the take-off of a jump; the air pulls them down.
    void ApplyGravity(float dt);
    void PlayNormalMoveAnim(bool JoyMove);
    void PlaySquatMoveAnim();
    void PlayAudio(EuAudioType euAudio);
    void PlayAnim(EuCharacterAnim anim);
    bool IsPlaying(EuCharacterAnim anim) const;
    void Suspend(float inter, float rate);
    engine::Routine RollRoutine();

    EuCharacterState _characterState = EuCharacterState::eu_stand;
    bool m_bQuickRunFlag = false;
    engine::Vector3 moveDirection;
    float verticalSpeed = 0;
    float moveSpeed = 0;
    int collisionFlags = 0;
    bool isMoving = false;
    engine::Vector3 inAirVelocity;
    float lastGroundedTime = 0;  // game time
    bool jumping = false;
    bool jumpingReachedApex = false;
    float lastJumpButtonTime = -10;  // game time
    float lastJumpTime = -1;         // game time
    float lastJumpStartHeight = 0;
    bool isControllable = true;
    engine::Vector2 m_vtMoveDelta;
    engine::Handle<engine::CharacterController> controller;
    engine::Handle<PlayerMgr> m_oPlayer;
    float m_fSlopeAngle = 0;
    engine::Handle<engine::Transform> cameraTransform;
    float m_fFightInternal = 0;
    float m_fCurrentProcessFight = 0;
    bool m_bSuspendController = false;
    bool m_bFrontRollMove = false;
    engine::Vector3 m_vtBattleDirection;
    engine::Vector3 m_vtBattleRight;
    std::array<MoveAnimation, 4> _arrMoveAnim{};
    bool m_bAcceptInput = false;
    float fTimeFactor = 1;
    float upbodyDeltaAngle = 0;
    bool m_bPlayStandAnim = false;
    engine::Vector3 forward;
    engine::Vector3 right;
    float _fPlayIdleTime = 0;
    EuAudioType _curAudio = EuAudioType::eu_null;
    EuCharacterAnim _euCurRunAnim = EuCharacterAnim::eu_default;
    float lastSpeed = 0;
};
