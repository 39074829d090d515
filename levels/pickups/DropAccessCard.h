#pragma once
// A pick-up of an access card for the story level's card doors.
#include "levels/pickups/BaseDropItem.h"

class DropAccessCard : public BaseDropItem {
  public:
    void PickupItem() override;

    static void Register();
};
