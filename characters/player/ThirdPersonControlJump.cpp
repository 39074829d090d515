// The motor's gravity and jump: a press, a take-off from the ground within the press's window, the
// height the take-off speed reaches, and the top of the rise.
#include <cmath>

#include "characters/player/ThirdPersonControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ThirdPersonControl::ApplyGravity(float dt) {
    // Without the exception the ground would swallow a take-off before the first move.
    const bool takingOff = jumping && verticalSpeed > 0;
    verticalSpeed = IsGrounded() && !takingOff ? 0 : verticalSpeed - gravity * dt;
    if (jumping && !jumpingReachedApex && verticalSpeed <= 0) jumpingReachedApex = true;
}

void ThirdPersonControl::ApplyJumping() {
    const float now = engine::Time::time();
    if (lastJumpTime + jumpRepeatTime > now) return;
    if (!IsGrounded() || !canJump || now >= lastJumpButtonTime + jumpTimeout) return;
    verticalSpeed = CalculateJumpVerticalSpeed(jumpHeight);
    DidJump();
}

float ThirdPersonControl::CalculateJumpVerticalSpeed(float targetJumpHeight) const {
    return std::sqrt(2 * targetJumpHeight * gravity);
}

void ThirdPersonControl::DidJump() {
    jumping = true;
    jumpingReachedApex = false;
    lastJumpTime = engine::Time::time();
    lastJumpStartHeight = transform()->position().y;
    // One press gives one jump.
    lastJumpButtonTime = -10;
}
