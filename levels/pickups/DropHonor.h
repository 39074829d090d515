#pragma once
// A pick-up of honor, scaled by the player's honor bonus.
#include "levels/pickups/BaseDropItem.h"

class DropHonor : public BaseDropItem {
  public:
    void PickupItem() override;
    int m_iCount = 0;  // not read

    static void Register();
};
