// The motor's jump: a press, a take-off from the ground within the press's window, and the height
// the take-off speed reaches under the motor's gravity.
#include <cmath>

#include "characters/player/ThirdPersonControl.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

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
