#pragma once
// A pick-up of a map paper for the story level's map doors.
#include "levels/pickups/BaseDropItem.h"

class DropMapPaper : public BaseDropItem {
  public:
    void PickupItem() override;

    static void Register();
};
