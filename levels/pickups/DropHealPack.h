#pragma once
// A health pack lying in the level: heals by its capacity at once.
#include "levels/pickups/BaseDropItem.h"

class DropHealPack : public BaseDropItem {
  public:
    void PickupItem() override;
    void SetData(int id, int healCapacity);

    int m_iHealCapacity = 0;

    static void Register();
};
