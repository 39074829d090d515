#pragma once
// Ammunition that never runs out: the bow's, and every NPC's. The count is only reported.
#include "characters/weapons/BaseConsumption.h"

class Arrow : public BaseConsumption {
  public:
    explicit Arrow(int count);

    bool Shoot() override { return true; }
    int GetRemainBulletCount() const override { return m_iRemainCount; }
    void UpdateNewBullet(int count, bool isTmpEquip) override;

  private:
    int m_iRemainCount = 0;
};
