/*
 * Counts shots against a capacity; a refill replaces the capacity and restarts the count, so
 * leftover shots are not added.
 */
#include "characters/weapons/Pistol.h"

#include "engine/core/Log.h"

Pistol::Pistol(int capacity) : m_iCapacityOfCharger(capacity) {
    if (capacity < 0) engine::Log::Error("Invalid params");
    m_bTmpEquip = false;
}

bool Pistol::Shoot() {
    // With capacity 2, the third call is refused.
    if (m_iAlreadyShootShellCount >= m_iCapacityOfCharger) return false;
    ++m_iAlreadyShootShellCount;
    return true;
}

void Pistol::UpdateNewBullet(int count, bool isTmpEquip) {
    m_iCapacityOfCharger = count;
    m_iAlreadyShootShellCount = 0;
    m_bTmpEquip = isTmpEquip;
}
