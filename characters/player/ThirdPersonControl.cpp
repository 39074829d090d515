/*
 * Turns the stick's direction into the player's movement, facing, run clips and footstep sounds.
 * BeginMove stores the stick; Update makes it relative to the camera, picks speed and clip, moves
 * the character controller and then turns the body. A suspension, set by StopMove or
 * SuspendMoveOperate, stops all of this until its timer runs out or ResumeMoveOperate is called. A
 * roll uses the same path with its own speed and restores the old one afterwards. LateUpdate
 * twists the upper body while the player is locked on an NPC and moving.
 */
#include "characters/player/ThirdPersonControl.h"

#include <algorithm>
#include <cmath>

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/Layer.h"
#include "levels/GameMgr.h"

namespace {

constexpr float kDeg2Rad = 0.0174532924f;

// Turns `from` toward `to` about up by at most maxRadians; both are horizontal directions.
engine::Vector3 RotateTowardsFlat(const engine::Vector3& from, const engine::Vector3& to, float maxRadians) {
    // The angle is taken from +z toward +x, so the sine gives x and the cosine gives z when the
    // direction is rebuilt below.
    const float a = std::atan2(from.x, from.z);
    const float b = std::atan2(to.x, to.z);
    // The loops bring the difference into half a turn either way, so the turn takes the short
    // side: from 170 to -170 degrees is -340, which becomes +20.
    float d = b - a;
    while (d > 3.14159265f) d -= 6.2831853f;
    while (d < -3.14159265f) d += 6.2831853f;
    const float step = std::clamp(d, -maxRadians, maxRadians);
    const float r = a + step;
    return {std::sin(r), 0, std::cos(r)};
}

}  // namespace

void ThirdPersonControl::Awake() {
    moveDirection = engine::Vector3::zero();
    // May be empty; every use tests it, and Update has its own way of moving without it.
    controller = gameObject()->GetComponent<engine::CharacterController>();
    m_vtMoveDelta = {};
    m_bQuickRunFlag = false;
    // Each run clip with the direction it stands for; LateUpdate mixes these by the clips'
    // weights.
    _arrMoveAnim = {{{EuCharacterAnim::eu_running, {0, 0, 2}},
                     {EuCharacterAnim::eu_right_run, {2, 0, 0}},
                     {EuCharacterAnim::eu_back_run, {0, 0, 2}},
                     {EuCharacterAnim::eu_left_run, {-2, 0, 0}}}};
}

// Neither the player nor the camera has to exist yet: Update and SetPlayerForward look again when
// their handle is empty.
void ThirdPersonControl::Start() {
    m_oPlayer = PlayerMgr::GetInstance();
    if (engine::Camera* cam = engine::Camera::main()) cameraTransform = cam->transform();
}

// Answers from the last move. Before the move in Update it therefore speaks of the frame before,
// and after it of the current one.
bool ThirdPersonControl::IsGrounded() const {
    return (collisionFlags & engine::CollisionFlags::Below) != 0;
}

void ThirdPersonControl::BeginMove(const engine::Vector2& delta) {
    // Input during a suspension is dropped, not kept, so the stick must report again once movement
    // is allowed.
    if (m_bSuspendController) return;
    m_vtMoveDelta = delta;
}

// Update adds the frame time multiplied by the rate until the sum passes the interval. An interval
// of 0.5 at rate 1 lasts half a second; at rate 0 the sum never grows.
void ThirdPersonControl::Suspend(float inter, float rate) {
    m_bSuspendController = true;
    m_fFightInternal = inter;
    m_fCurrentProcessFight = 0;
    fTimeFactor = rate;
}

// Runs at rate 1, so movement comes back by itself after durationTime.
void ThirdPersonControl::StopMove(float durationTime) {
    PlayAudio(EuAudioType::eu_null);
    moveSpeed = 0;
    Suspend(durationTime, 1);
    m_vtMoveDelta = {};
    if (PlayerMgr* player = m_oPlayer.Get()) player->EndRunAnimMixing();
}

// With rate 0 the interval never runs out. Whoever calls this must end it with ResumeMoveOperate,
// as ThrowRoutine does, or the player stays put.
void ThirdPersonControl::SuspendMoveOperate(float inter) {
    PlayAudio(EuAudioType::eu_null);
    Suspend(inter, 0);
    m_vtMoveDelta = {};
}

void ThirdPersonControl::EndACCInput() {
    m_bFrontRollMove = false;
    moveSpeed = 0;
    // Not a pause of ten seconds: the rate of 0 makes it last until it is resumed.
    SuspendMoveOperate(10);
}

void ThirdPersonControl::ResumeMoveOperate() {
    m_bSuspendController = false;
    fTimeFactor = 1;
}

void ThirdPersonControl::SetPlayerForward() {
    engine::Transform* cam = cameraTransform.Get();
    if (!cam) {
        // Fetched again here because the camera may have appeared after Start or been replaced
        // since.
        if (engine::Camera* main = engine::Camera::main()) cameraTransform = cam = main->transform();
    }
    if (!cam) {
        forward = engine::Vector3::forward();
        right = engine::Vector3::right();
        return;
    }
    forward = cam->forward();
    // Flattened before it is normalized, so looking down at the player does not shorten his
    // forward step.
    forward.y = 0;
    forward = forward.normalized();
    right = cam->right();
    right.y = 0;
}

void ThirdPersonControl::SetShootMoveDirection(const engine::Vector3& dir) {
    m_vtBattleDirection = dir.normalized();
    // Up crossed with the aim gives its right-hand side: an aim along +z gives +x.
    // PlayNormalMoveAnim uses it to tell right from left.
    m_vtBattleRight = engine::Vector3::Cross(engine::Vector3::up(), m_vtBattleDirection).normalized();
}

// Moves at once, in addition to whatever Update does in the frame, and refreshes the collision
// flags from that move.
void ThirdPersonControl::SetMoveDirection(const engine::Vector3& dir) {
    SetShootMoveDirection(dir);
    engine::CharacterController* cc = controller.Get();
    if (!cc || !cc->enabled()) return;
    collisionFlags = cc->Move((m_vtBattleDirection * moveSpeed + engine::Vector3(0, verticalSpeed, 0)) *
                              engine::Time::deltaTime());
}

// Without the flag, a centred stick no longer counts as running forward in
// UpdateSmoothedMovementDirection.
void ThirdPersonControl::EndAccRun() {
    m_bQuickRunFlag = false;
    if (PlayerMgr* player = m_oPlayer.Get()) {
        if (GameMgr* level = player->m_oGameMgr.Get()) level->StopAudio(EuAudioType::eu_fast_run);
    }
}

// The argument is not used; ROLL_TIME sets the length. The speed is kept first, because rolling
// overwrites moveSpeed on the ground.
void ThirdPersonControl::StartRoll(float /*t*/) {
    PlayAudio(EuAudioType::eu_roll);
    lastSpeed = moveSpeed;
    m_bFrontRollMove = true;
    // The NPCs' layer is changed only for the roll. RollRoutine changes it back, so the routine
    // must be allowed to reach its end.
    if (GameMgr* level = GameMgr::GetInstance()) level->SetNPCLayer(Layer::NPC);
    StartCoroutine(RollRoutine(), "RollRoutine");
}

engine::Routine ThirdPersonControl::RollRoutine() {
    co_await engine::WaitForSeconds(ROLL_TIME);
    m_bFrontRollMove = false;
    if (GameMgr* level = GameMgr::GetInstance()) level->SetNPCLayer(Layer::CHARACTER);
    moveSpeed = lastSpeed;
    // Comes last, so the earlier state finds the roll over and the old speed in place.
    if (PlayerMgr* player = m_oPlayer.Get()) player->BackStateBeforeRolling();
}

void ThirdPersonControl::EnableCharacterController(bool bEnable) {
    if (engine::CharacterController* cc = controller.Get()) cc->SetEnabled(bEnable);
    // This component goes off along with the controller. Otherwise Update would carry on with its
    // fallback and push the transform through walls.
    SetEnabled(bEnable);
}

void ThirdPersonControl::Update() {
    PlayerMgr* player = m_oPlayer.Get();
    if (!player) player = (m_oPlayer = PlayerMgr::GetInstance()).Get();
    if (!player || !player->IsAlive()) return;
    const float dt = engine::Time::deltaTime();
    m_bAcceptInput = true;
    if (m_bSuspendController) {
        m_fCurrentProcessFight += fTimeFactor * dt;
        if (m_fCurrentProcessFight > m_fFightInternal) {
            m_bSuspendController = false;
        } else {
            m_bAcceptInput = false;
        }
        // The frame that ends the suspension returns too, so movement starts again one frame
        // later.
        return;
    }
    UpdateSmoothedMovementDirection();
    if (isControllable) ApplyGravity(dt);
    // Speeds are per second and the frame time makes a distance of them: 5 at 0.02 seconds moves
    // the player 0.1.
    engine::Vector3 movement = moveDirection * moveSpeed + engine::Vector3(0, verticalSpeed, 0);
    if (engine::CharacterController* cc = controller.Get(); cc && cc->enabled()) {
        collisionFlags = cc->Move(movement * dt);
    } else {
        transform()->SetPosition(transform()->position() + movement * dt);
        // A plain position change detects no contact, so the player counts as airborne after it.
        collisionFlags = engine::CollisionFlags::None;
    }

    engine::Transform* trs = transform();
    // While locked on, the body faces the target even when the player runs sideways or back; a
    // roll is left out so that he faces where he rolls.
    if (player->IsLockNPC() && !m_bFrontRollMove) {
        engine::Vector3 look = m_vtBattleDirection;
        look.y = 0;
        // A zero vector has no direction to look along, so the old rotation stays.
        if (look.sqrMagnitude() > 0)
            trs->SetRotation(
                engine::Quaternion::Slerp(trs->rotation(), engine::Quaternion::LookRotation(look), dt * 20));
    } else if (moveSpeed > 0.1f && moveDirection.sqrMagnitude() > 0) {
        // Each frame closes a share of the remaining angle, 0.4 of it at 0.02 seconds, which makes
        // the turn quick at first and soft at the end.
        trs->SetRotation(engine::Quaternion::Slerp(trs->rotation(),
                                                   engine::Quaternion::LookRotation(moveDirection), dt * 20));
    }
    // Must follow the move above, so that a landing in this very frame is seen.
    if (IsGrounded()) {
        lastGroundedTime = engine::Time::time();
        inAirVelocity = engine::Vector3::zero();
        jumping = false;
    }
    if (moveSpeed > 0.1f && engine::Vector3::Angle(forward, moveDirection) > 45) SetPlayerForward();
}

void ThirdPersonControl::UpdateSmoothedMovementDirection() {
    PlayerMgr* player = m_oPlayer.Get();
    const float dt = engine::Time::deltaTime();
    float h = m_bAcceptInput ? m_vtMoveDelta.x : 0;
    float v = m_bAcceptInput ? m_vtMoveDelta.y : 0;
    isMoving = std::fabs(h) > 0.1f || std::fabs(v) > 0.1f;
    // A stick barely off its centre does not move the player.
    if (!isMoving) h = v = 0;
    // A quick run needs no stick: with the stick centred it goes straight ahead along the camera's
    // forward.
    if (!isMoving && m_bQuickRunFlag) {
        isMoving = true;
        v = 1;
    }
    SetPlayerForward();
    engine::Vector3 target = right * h + forward * v;
    bool joyMove = true;
    if (m_bFrontRollMove) {
        joyMove = false;
        // A roll follows the body's facing. Only a locked player with the stick pushed rolls where
        // the stick points, since his body faces the enemy.
        if (!(player->IsLockNPC() && target.sqrMagnitude() > 0)) target = transform()->forward();
    }
    if (IsGrounded()) {
        if (target.sqrMagnitude() > 0) {
            // From rest or a slow pace the direction snaps to the stick. At speed it turns by at
            // most rotateSpeed degrees a second, so 500 would allow 10 degrees in a frame of 0.02
            // seconds.
            if (moveSpeed < walkSpeed * 0.9f || moveDirection.sqrMagnitude() == 0) {
                moveDirection = target.normalized();
            } else {
                moveDirection = RotateTowardsFlat(moveDirection, target, rotateSpeed * kDeg2Rad * dt);
            }
        }
        // Half a push gives half the speed. A diagonal of (1, 1) has a length of 1.41 and is cut
        // to 1, so it is no faster than straight ahead.
        const float factor = std::min(target.magnitude(), 1.0f);
        // Crouching is tested first and so wins over a quick run.
        const float baseSpeed = !player->IsNormalMove() ? squatSpeed
                                : m_bQuickRunFlag       ? runQuickSpeed
                                                        : runSpeed;
        moveSpeed = m_bFrontRollMove ? rollSpeed : factor * baseSpeed;
        // The slope set by PlayerMgr::OnControllerColliderHit slows runs and rolls alike: 0
        // degrees changes nothing, 60 degrees halves the speed.
        moveSpeed *= std::fabs(std::cos(m_fSlopeAngle * kDeg2Rad));
        _characterState = EuCharacterState::eu_running;
        if (player->IsNormalMove()) {
            PlayNormalMoveAnim(joyMove);
        } else {
            PlaySquatMoveAnim();
        }
    } else if (isMoving) {
        inAirVelocity = inAirVelocity + target.normalized() * (dt * inAirControlAcceleration);
    }
}

void ThirdPersonControl::PlayNormalMoveAnim(bool JoyMove) {
    PlayerMgr* player = m_oPlayer.Get();
    const bool moving = moveSpeed > 0.1f;
    // A player standing with his gun drawn keeps his ranged pose: the run is mixed out and no idle
    // clip is started over it.
    if (!moving && player->IsRangedAttackState()) {
        player->EndRunAnimMixing();
        PlayAudio(EuAudioType::eu_null);
        return;
    }
    if (moving) {
        player->BeginRunAnimOverLay();
        // False during a roll, which then gets no run clip or run sound from here.
        if (JoyMove) {
            if (player->IsLockNPC()) {
                const engine::Vector3 d = moveDirection.normalized();
                const float a = engine::Vector3::Dot(m_vtBattleRight, d);
                const float b = engine::Vector3::Dot(m_vtBattleDirection, d);
                EuCharacterAnim anim;
                // The larger share decides. Moving 30 degrees to the right of the aim gives a =
                // 0.5 and b = 0.87, so the forward run plays; at 60 degrees the two swap and the
                // right run plays. A tie goes to forward or back.
                if (std::fabs(a) > std::fabs(b)) {
                    anim = a > 0 ? EuCharacterAnim::eu_right_run : EuCharacterAnim::eu_left_run;
                } else {
                    anim = b > 0 ? EuCharacterAnim::eu_running : EuCharacterAnim::eu_back_run;
                }
                _euCurRunAnim = anim;
                PlayAnim(anim);
                PlayAudio(EuAudioType::eu_run);
            } else if (m_bQuickRunFlag) {
                _euCurRunAnim = EuCharacterAnim::eu_run_quick;
                // Clip and sound start only once, not again in each frame of the quick run.
                if (!IsPlaying(EuCharacterAnim::eu_run_quick)) {
                    PlayAnim(EuCharacterAnim::eu_run_quick);
                    PlayAudio(EuAudioType::eu_fast_run);
                }
            } else {
                _euCurRunAnim = EuCharacterAnim::eu_running;
                PlayAnim(EuCharacterAnim::eu_running);
                PlayAudio(EuAudioType::eu_run);
            }
        }
        // Arms the idle below, so it is started once after each spell of moving.
        m_bPlayStandAnim = true;
        return;
    }
    // The caller has just set the state to running, so it is the flag that keeps the idle from
    // restarting in every frame.
    if (_characterState != EuCharacterState::eu_stand && m_bPlayStandAnim) {
        _characterState = EuCharacterState::eu_stand;
        player->PlayAttackIdle();
        m_bPlayStandAnim = false;
    }
    // Catches a run clip that still plays although the flag has already been used up.
    if (IsPlaying(EuCharacterAnim::eu_running)) {
        _characterState = EuCharacterState::eu_stand;
        player->PlayAttackIdle();
    }
    PlayAudio(EuAudioType::eu_null);
}

void ThirdPersonControl::PlaySquatMoveAnim() {
    if (moveSpeed < 0.1f) {
        // Counts down while the player crouches still; below zero he looks around once and a new
        // wait of 2 to 6 seconds is drawn.
        _fPlayIdleTime -= engine::Time::deltaTime();
        if (_fPlayIdleTime >= 0) {
            // The idle clip waits until the look around has finished instead of cutting it off.
            if (!IsPlaying(EuCharacterAnim::eu_sneak_lookaround)) PlayAnim(EuCharacterAnim::eu_sneak_idle);
        } else {
            PlayAnim(EuCharacterAnim::eu_sneak_lookaround);
            _fPlayIdleTime = engine::Random::Range(2.0f, 6.0f);
        }
    } else {
        PlayAnim(EuCharacterAnim::eu_sneak_move);
        // Redrawn while moving, so after a stop the first look around comes within two seconds at
        // most.
        _fPlayIdleTime = static_cast<float>(engine::Random::Range(0, 2));
    }
}

void ThirdPersonControl::PlayAudio(EuAudioType euAudio) {
    // Callers ask in every frame; without this test the sound would begin again each time. eu_null
    // is what they pass for silence.
    if (euAudio == _curAudio) return;
    PlayerMgr* player = m_oPlayer.Get();
    GameMgr* level = player ? player->m_oGameMgr.Get() : nullptr;
    if (level) level->StopAudio(_curAudio);
    _curAudio = euAudio;
    if (level) level->PlayAudio(euAudio);
}

void ThirdPersonControl::PlayAnim(EuCharacterAnim anim) {
    if (PlayerMgr* player = m_oPlayer.Get()) player->PlayAnim(anim);
}

// A missing player or animator counts as not playing, so callers go on to request the clip.
bool ThirdPersonControl::IsPlaying(EuCharacterAnim anim) const {
    PlayerMgr* player = m_oPlayer.Get();
    AnimControl* control = player ? player->m_oAnimControl.Get() : nullptr;
    return control && control->IsPlayingAnim(anim);
}

void ThirdPersonControl::LateUpdate() {
    PlayerMgr* player = m_oPlayer.Get();
    // Leaving here keeps upbodyDeltaAngle as it was, so the next twist continues from that angle.
    if (!player || moveSpeed <= 0.1f || !player->IsLockNPC() || m_bFrontRollMove) return;
    AnimControl* anim = player->m_oAnimControl.Get();
    if (!anim) return;
    // Without mixed clips the goal is 0 and the twist eases out, at twice the rate used for
    // building it up.
    float targetAngle = 0;
    float rate = 4;
    if (anim->IsAnimMixing()) {
        const engine::Quaternion q = engine::Quaternion::Euler(moveDirection);
        engine::Vector3 v;
        for (const MoveAnimation& entry : _arrMoveAnim) {
            const float w = anim->GetAnimWeight(entry.animType);
            // Blends the clips' directions: the forward and right runs at half weight each give
            // (1, 0, 1), halfway between them. Weights under 0.001 are left out.
            if (w >= 0.001f) v = v + entry._velocity * w;
        }
        const engine::Vector3 p = transform()->rotation() * (q * v);
        float d = CommonData::HorizontalAngle(transform()->forward()) - CommonData::HorizontalAngle(p);
        while (d > 180) d -= 360;
        while (d < -180) d += 360;
        // After the wrap above, 350 degrees counts as -10. The limit keeps the waist from turning
        // more than a quarter turn either way.
        targetAngle = std::clamp(d, -90.0f, 90.0f);
        rate = 2;
    }
    // Closes dt * rate of the gap, 4 percent at 0.02 seconds and rate 2. The clamp to 1 keeps a
    // very long frame from overshooting the goal.
    upbodyDeltaAngle = upbodyDeltaAngle + (targetAngle - upbodyDeltaAngle) *
                                              std::clamp(engine::Time::deltaTime() * rate, 0.0f, 1.0f);
    anim->RotateUpBodyBone({0, upbodyDeltaAngle, 0});
}

// Ties each name to its field. A string does not follow when a field is renamed, and a field not
// listed, such as rotateSpeed, is not registered here.
void ThirdPersonControl::Register() {
    engine::TypeBuilder<ThirdPersonControl>("ThirdPersonControl")
        .Attr("walkSpeed", &ThirdPersonControl::walkSpeed)
        .Attr("runSpeed", &ThirdPersonControl::runSpeed)
        .Attr("squatSpeed", &ThirdPersonControl::squatSpeed)
        .Attr("rollSpeed", &ThirdPersonControl::rollSpeed)
        .Attr("runQuickSpeed", &ThirdPersonControl::runQuickSpeed)
        .Attr("gravity", &ThirdPersonControl::gravity);
}
