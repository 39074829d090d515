#pragma once
// A pick-up of bullet boxes of the drop's id.
#include "levels/pickups/BaseDropItem.h"

class DropBulletBox : public BaseDropItem {
  public:
    void PickupItem() override;

    static void Register();
};
