/*
 * Remembers the pin's resting place in Start and works out both the rise and the return from it.
 */
#include "levels/minigames/LockChip.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenPosition.h"

void LockChip::Start() {
    m_bOpenState = false;
    _vtInitPos = transform()->localPosition();
}

float LockChip::UpMove() {
    // Open at once, before the 0.6 s rise has ended.
    m_bOpenState = true;
    engine::TweenPosition::Begin(gameObject(), UP_MOVE_TIME,
                                 _vtInitPos + engine::Vector3(0, UP_MOVE_HEIGHT, 0));
    return UP_MOVE_TIME;
}

void LockChip::Reset() {
    m_bOpenState = false;
    transform()->SetLocalPosition(_vtInitPos);
}

void LockChip::Register() {
    engine::TypeBuilder<LockChip>("LockChip");
}
