#pragma once
// A pick-up of gold bars, shown as diamonds.
#include "levels/pickups/BaseDropItem.h"

class DropDiamond : public BaseDropItem {
  public:
    void PickupItem() override;

    static void Register();
};
