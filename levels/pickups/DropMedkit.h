#pragma once
// A pick-up of medical kits of the drop's id.
#include "levels/pickups/BaseDropItem.h"

class DropMedkit : public BaseDropItem {
  public:
    void PickupItem() override;

    static void Register();
};
