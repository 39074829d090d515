#pragma once
// The bow: endless arrows that fly farther than bullets; a close target takes the arrow at once.
#include <memory>

#include "characters/weapons/BaseWeapon.h"

class BaseConsumption;

class BowWeapon : public BaseWeapon {
  public:
    BowWeapon(BaseEntity* srcEntity, std::shared_ptr<BaseConsumption> consumption);

    void EnterAttack() override;
    float Attack(BaseEntity* target, float damage) override;
    void QuitAttack() override;
    EuCharacterAnim GetAttackAnim() const override { return EuCharacterAnim::eu_crossbow_shoot; }

    static constexpr float NEAR_LIMIT = 5;

  private:
    std::shared_ptr<BaseConsumption> m_oBow;
};
