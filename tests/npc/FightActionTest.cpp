// The NPC's weapon holders across row changes, and the armour and critical formulas.
#include "engine/core/GameObject.h"
#include "npc/ai/AIController.h"
#include "npc/fight/FightAction.h"
#include "support/GameFixture.h"

namespace {

using Row = QDX_DATA_TABLE::EnemyDataTable::EnemyData;

// The defence of 50 and the avoid chance of 7 feed the formula test below. A ranged id of 0 gives
// a row without a gun.
Row MakeRow(int melee, int ranged) {
    Row row;
    row.m_iID = 101;
    row.m_iLevelID = 1;
    row.m_iMeleeWeaponID = melee;
    row.m_iRangedWeaponID = ranged;
    row.m_fDefend = 50;
    row.m_iAvoidPercent = 7;
    return row;
}

TEST_F(GameTest, RowChangesNeverLeaveADestroyedOrMissingWeapon) {
    auto* npc = engine::GameObject::Create("npc")->AddComponent<AIController>();
    // The attack type asks for the gun, so losing it in the row change forces the fight to pick
    // another current weapon.
    npc->m_euAttackType = EuNPCAttackType::eu_ranged_attack;
    const Row gun = MakeRow(102, 201);
    FSM::FightAction fight(npc, gun.MeleeWeapon(), 1, gun.RangedWeapon(), 2, gun);
    ASSERT_NE(fight.RangedWeapon(), nullptr);

    const Row noGun = MakeRow(101, 0);
    // The gun's holder goes away here. The current weapon must move to the new melee holder, and
    // the NPC's own weapon type must follow, or the two would disagree.
    fight.UpdateEnemyData(npc, noGun);
    EXPECT_EQ(fight.RangedWeapon(), nullptr);
    ASSERT_NE(fight.CurrentWeapon(), nullptr);
    EXPECT_EQ(fight.CurrentWeapon(), fight.MeleeWeapon());
    EXPECT_EQ(npc->GetEuWeaponType(), noGun.MeleeWeapon());
}

TEST_F(GameTest, ArmourAndAvoidAnswerFromTheRow) {
    auto* npc = engine::GameObject::Create("npc")->AddComponent<AIController>();
    const Row row = MakeRow(101, 0);
    FSM::FightAction fight(npc, row.MeleeWeapon(), 1, row.RangedWeapon(), 0, row);
    // With a defence of 50 the melee share is 50/150, about 0.33. For ranged hits the 20 comes off
    // the top alone, giving (50 - 20)/150 = 0.2 with the divisor unchanged.
    EXPECT_FLOAT_EQ(fight.MeleeArmorFreeRate(1), 50.0f / 150.0f);
    EXPECT_FLOAT_EQ(fight.RangedArmorFreeRate(1, 20), 30.0f / 150.0f);
    EXPECT_FLOAT_EQ(fight.MeleeAvoidRate(), 7);
    EXPECT_EQ(fight.CurrentWeapon(), fight.MeleeWeapon());
}

}  // namespace
