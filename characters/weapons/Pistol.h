#pragma once
// A magazine: a fixed number of shots until it is filled again.
#include "characters/weapons/BaseConsumption.h"

class Pistol : public BaseConsumption {
  public:
    static constexpr float load_shell_time = 1;

    // A negative capacity is logged and kept, so the magazine is empty from the start.
    explicit Pistol(int capacity);

    bool Shoot() override;
    int GetRemainBulletCount() const override { return m_iCapacityOfCharger - m_iAlreadyShootShellCount; }
    void UpdateNewBullet(int count, bool isTmpEquip) override;

  private:
    int m_iCapacityOfCharger = 0;
    int m_iAlreadyShootShellCount = 0;
};
