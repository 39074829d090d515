#pragma once
// A pick-up of a key for the story level's locked doors.
#include "levels/pickups/BaseDropItem.h"

class DropKey : public BaseDropItem {
  public:
    void PickupItem() override;

    static void Register();
};
