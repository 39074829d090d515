#pragma once
// A pick-up of dollars: the drop count.
#include "levels/pickups/BaseDropItem.h"

class DropDollar : public BaseDropItem {
  public:
    void PickupItem() override;
    int m_iCount = 0;  // not read

    static void Register();
};
