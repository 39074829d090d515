#pragma once
// The ammunition of a ranged weapon: one shot at a time, the shots left and a refill. Temporary
// ammunition (a picked-up gun's, the bow's, every NPC's) is never written back to the player's store.

class BaseConsumption {
  public:
    virtual ~BaseConsumption() = default;

    // Uses one shot; false when none is left.
    virtual bool Shoot() = 0;
    virtual int GetRemainBulletCount() const = 0;
    virtual void UpdateNewBullet(int count, bool isTmpEquip) = 0;

    bool IsTmpEquip() const { return m_bTmpEquip; }

  protected:
    bool m_bTmpEquip = false;
};
