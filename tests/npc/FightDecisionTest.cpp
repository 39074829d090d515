// Which weapon an NPC fights with under each attack type, when it switches, and the hit, critical
// and reach numbers of its rolls.
#include <string>

#include "NpcFixture.h"
#include "characters/weapons/BaseWeapon.h"
#include "characters/weapons/NPCWeapon.h"
#include "levels/GameMgr.h"
#include "npc/fight/FightAction.h"

namespace {

class FightDecisionTest : public NpcTest {
  protected:
    // An NPC with a baton and the given gun whose next set-up takes attack type `type`.
    AIController* Fighter(int gun, const std::string& type) {
        Row row = EnemyRow(101);
        row.m_iMeleeWeaponID = 102;
        row.m_iRangedWeaponID = gun;
        row.m_strStage1 = type;
        AIController* npc = Npc({0, 0, 0}, 0, 100, EuCamp::eu_active_attack, row);
        // The first life fights with melee only; the row's stage counts from the next set-up.
        EXPECT_EQ(npc->GetFightAction()->AttackType(), EuNPCAttackType::eu_melee_attack);
        npc->InitBaseProperties(row);
        level->m_euGameState = EuGameState::eu_pause;  // nobody moves; the tests drive the choice
        return npc;
    }
    void Distance(AIController* npc, float d) {
        PlacePlayer(npc->transform()->position() + engine::Vector3(0, 0, d));
    }
};

TEST_F(FightDecisionTest, MeleeOnlyNeverDrawsTheGun) {
    AIController* npc = Fighter(201, "1");
    FSM::FightAction* fight = npc->GetFightAction();
    Distance(npc, 8);
    Seconds(6);
    fight->RunningTimeChangeAttackType(player, npc);
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_baton);
    EXPECT_FLOAT_EQ(fight->GetPursuitDistance(), 2.2f);
}

TEST_F(FightDecisionTest, RangedFirstChoosesByDistanceBetweenAttacks) {
    AIController* npc = Fighter(201, "3");
    FSM::FightAction* fight = npc->GetFightAction();
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_pistol_1);  // it has a gun row
    Distance(npc, 4.3f);
    fight->RunningTimeChangeAttackType(player, npc);
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_baton);
    EXPECT_EQ(npc->GetEuWeaponType(), EuWeaponType::eu_baton);
    Distance(npc, 4.4f);
    fight->RunningTimeChangeAttackType(player, npc);
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_pistol_1);
    EXPECT_NEAR(fight->GetPursuitDistance(), 5.6f, 1e-5f);
}

TEST_F(FightDecisionTest, MeleeFirstTakesTheGunAfterFiveSecondsOfPursuitAndPutsItAwayAfterEightShots) {
    AIController* npc = Fighter(201, "2");
    FSM::FightAction* fight = npc->GetFightAction();
    ASSERT_EQ(npc->CurrentStateID(), FSM::EuStateID::eu_persuit);
    Distance(npc, 8);
    Seconds(4.9f);
    fight->RunningTimeChangeAttackType(player, npc);
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_baton);
    Seconds(0.2f);
    fight->RunningTimeChangeAttackType(player, npc);
    ASSERT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_pistol_1);
    fight->RangedWeapon()->SetRangedWeaponFireCounter(7);
    fight->RunningTimeChangeAttackType(player, npc);
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_pistol_1);
    fight->RangedWeapon()->SetRangedWeaponFireCounter(9);
    fight->RunningTimeChangeAttackType(player, npc);
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_baton);
    EXPECT_EQ(fight->RangedWeapon()->GetRangedWeaponFireCounter(), 1);  // the shot above eight stays
}

TEST_F(FightDecisionTest, RangedOnlyKeepsTheGunAndFallsBackToMeleeWithoutOne) {
    AIController* npc = Fighter(204, "4");
    FSM::FightAction* fight = npc->GetFightAction();
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_machinegun);
    Distance(npc, 1);
    fight->RangedWeapon()->SetRangedWeaponFireCounter(50);
    fight->RunningTimeChangeAttackType(player, npc);
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_machinegun);

    AIController* unarmed = Fighter(0, "4");
    EXPECT_EQ(unarmed->GetFightAction()->RangedWeapon(), nullptr);
    ASSERT_NE(unarmed->GetFightAction()->CurrentWeapon(), nullptr);
    EXPECT_EQ(unarmed->GetFightAction()->CurrentWeaponType(), EuWeaponType::eu_baton);
}

TEST_F(FightDecisionTest, HitAndCriticalNumbers) {
    Row row = EnemyRow(101);
    row.m_iMeleeWeaponID = 102;  // equipment row 1020: extra hit 3, extra critical 3
    row.m_iMeleeHitPercent = 80;
    row.m_iCriticalHitPercent = 10;
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_active_attack, row);
    FSM::FightAction* fight = npc->GetFightAction();
    EXPECT_EQ(fight->HitRate(30), 53);
    EXPECT_EQ(fight->HitRate(-40), 100);  // capped
    // A row's chance past 100 is capped the same way: every blow made hits.
    row.m_iMeleeHitPercent = 110;
    npc->InitBaseProperties(row);
    EXPECT_EQ(fight->HitRate(5), 100);
    EXPECT_EQ(fight->CriticalRate(), 13);
    EXPECT_FLOAT_EQ(fight->CriticalDamage(), 1.13f);
}

}  // namespace

namespace {

TEST_F(FightDecisionTest, ARowChangeTakesTheOldGunAway) {
    AIController* npc = Fighter(201, "4");
    FSM::FightAction* fight = npc->GetFightAction();
    fight->EnterFight();
    ASSERT_NE(fight->RangedWeapon(), nullptr);
    ASSERT_NE(fight->RangedWeapon()->GetWeapon(), nullptr);
    engine::Handle<engine::GameObject> pistol(fight->RangedWeapon()->GetWeapon()->GetWeaponObject());
    ASSERT_NE(pistol.Get(), nullptr);
    Row row = npc->EnemyRow();
    row.m_iRangedWeaponID = 204;
    npc->InitBaseProperties(row);
    Frame();
    EXPECT_EQ(pistol.Get(), nullptr);  // not left in the hand beside the new gun
    EXPECT_EQ(fight->CurrentWeaponType(), EuWeaponType::eu_machinegun);
    row.m_iRangedWeaponID = 0;
    npc->InitBaseProperties(row);
    EXPECT_EQ(fight->RangedWeapon(), nullptr);
    EXPECT_EQ(fight->CurrentWeapon(), fight->MeleeWeapon());
    EXPECT_EQ(npc->GetEuWeaponType(), EuWeaponType::eu_baton);
}

}  // namespace
