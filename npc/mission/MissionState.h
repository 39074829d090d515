/*
 * Keeps a player's mission counts and flags as plain values. The accessors come in overloaded
 * pairs: without an argument they read the flag, with a bool they set it.
 */
#pragma once
// The player's mission flags, one set per player.
#include <cstdint>

class MissionState {
  public:
    int16_t m_sGainItemCount = 0;
    int16_t m_sSneakNPCCount = 0;
    bool m_bPikeUpItems = false;
    bool m_bTurnOnEquipment = false;
    bool m_bFinishedSneakAttack = false;
    bool m_bFinishedEavesdrop = false;

    bool IsPikeUpItems() const { return m_bPikeUpItems; }
    void IsPikeUpItems(bool value) { m_bPikeUpItems = value; }
    bool IsTurnOnEquipment() const { return m_bTurnOnEquipment; }
    void IsTurnOnEquipment(bool value) { m_bTurnOnEquipment = value; }
    // Derived from the count, so it has no setter: 0 is unfinished, 1 is enough.
    bool IsFinishedSneakAttack() const { return m_sSneakNPCCount > 0; }
    bool IsFinishedEavesdrop() const { return m_bFinishedEavesdrop; }
    void IsFinishedEavesdrop(bool value) { m_bFinishedEavesdrop = value; }
};
