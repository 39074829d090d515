// Setting an NPC up: its initial state from the reserve data, its camp and health from the row, row
// changes and the attack type by stage.
#include <string>
#include <vector>

#include "NpcFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Probes.h"
#include "engine/core/World.h"
#include "npc/fight/FightAction.h"
#include "npc/fsm/FSMState.h"

using FSM::EuStateID;

namespace {

TEST_F(NpcTest, InitialStateFollowsTheReserveData) {
    struct Case {
        int reserve;
        bool patrol;
        EuStateID state;
        bool entered;  // the state keeps its enter time (the scare state does not stamp one)
    };
    const std::vector<Case> cases = {
        {1, false, EuStateID::eu_stand_idle, true},
        {2, false, EuStateID::eu_stand_idle, true},
        {4, false, EuStateID::eu_stand_idle, true},
        {5, false, EuStateID::eu_stand_idle, true},
        {9, false, EuStateID::eu_stand_idle, true},
        {10, false, EuStateID::eu_stand_idle, true},
        {3, false, EuStateID::eu_wander, true},
        {3, true, EuStateID::eu_patrol_bygroup, true},
        {6, false, EuStateID::eu_sit_idle, true},
        {7, false, EuStateID::eu_sit_idle, true},
        {8, false, EuStateID::eu_sit_idle, true},
        {11, false, EuStateID::eu_scare, false},
        {12, false, EuStateID::eu_scare_runaway, true},
        {13, false, EuStateID::eu_lay_nomove, true},
        {100, false, EuStateID::eu_persuit, true},
        // No rule (logged): the machine's first state, pursuit, stays current without being entered.
        {0, false, EuStateID::eu_persuit, false},
        {14, false, EuStateID::eu_persuit, false},
        {-2, false, EuStateID::eu_persuit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reserve " + std::to_string(c.reserve));
        engine::LogCapture log;
        AIController* npc =
            Npc({0, 0, 0}, 0, c.reserve, EuCamp::eu_no_active_attack, EnemyRow(), "guard", c.patrol);
        EXPECT_EQ(npc->CurrentStateID(), c.state);
        EXPECT_EQ(npc->m_euLastStateID, c.state);
        EXPECT_EQ(npc->CurrentState()->IsKeepingState(), c.entered);
        EXPECT_NE(npc->GetState(EuStateID::eu_back_to_init_pos_and_state), nullptr);
        const bool known = (c.reserve >= 1 && c.reserve <= 13) || c.reserve == 100;
        EXPECT_EQ(log.Contains("NOT DEAL reserva data " + std::to_string(c.reserve)), !known);
        engine::Destroy(npc->gameObject());
        Frame();
    }
}

TEST_F(NpcTest, SetUpTakesHealthCampAndStatesFromTheRow) {
    const Row row = EnemyRow(101);
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_active_attack, row);
    EXPECT_FLOAT_EQ(npc->GetHP(), row.m_iHP);
    EXPECT_FLOAT_EQ(npc->m_fFullHP, row.m_iHP);
    EXPECT_TRUE(npc->IsActiveEnemy());
    EXPECT_TRUE(npc->GetIsHitted());
    for (EuStateID id : {EuStateID::eu_persuit, EuStateID::eu_attack, EuStateID::eu_dead,
                         EuStateID::eu_happen_fight, EuStateID::eu_be_attracted_by_radio,
                         EuStateID::eu_be_attracted_by_magazine, EuStateID::eu_lost_move_capacity})
        EXPECT_NE(npc->GetState(id), nullptr) << EnumToString(id);
    // Melee only in the first life, whatever the first stage says.
    ASSERT_NE(npc->GetFightAction(), nullptr);
    EXPECT_EQ(npc->GetFightAction()->AttackType(), EuNPCAttackType::eu_melee_attack);

    AIController* friendNpc = Npc({3, 0, 0}, 0, 1, EuCamp::eu_no_hitted, row, "friend");
    EXPECT_FALSE(friendNpc->GetIsHitted());
    EXPECT_FALSE(friendNpc->IsActiveEnemy());
    friendNpc->GetHit(EuHitWay::eu_barehand, 50);
    EXPECT_FLOAT_EQ(friendNpc->GetHP(), row.m_iHP);
}

TEST_F(NpcTest, ChangeAttackTypeReadsTheStageText) {
    EXPECT_EQ(AIController::ChangeAttackType("1"), EuNPCAttackType::eu_melee_attack);
    EXPECT_EQ(AIController::ChangeAttackType("3"), EuNPCAttackType::eu_priority_ranged_attack);
    EXPECT_EQ(AIController::ChangeAttackType("4"), EuNPCAttackType::eu_ranged_attack);
    for (const char* text : {"", "5", "x"}) {
        const int t = static_cast<int>(AIController::ChangeAttackType(text));
        EXPECT_GE(t, 1);
        EXPECT_LE(t, 4);
    }
}

TEST_F(NpcTest, RowChangeReplacesTheLastDigitsAndKeepsTheRowWhenMissing) {
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_active_attack, EnemyRow(105));
    npc->GetHit(EuHitWay::eu_barehand, 100);
    npc->UpdateEnemyData(0);
    EXPECT_EQ(npc->EnemyRow().m_iID, 105);
    EXPECT_FLOAT_EQ(npc->GetHP(), npc->m_fFullHP);  // full health again
    npc->UpdateEnemyData(7);
    EXPECT_EQ(npc->EnemyRow().m_iID, 107);
    npc->UpdateEnemyData(12);
    EXPECT_EQ(npc->EnemyRow().m_iID, 112);
    npc->GetHit(EuHitWay::eu_barehand, 100);
    engine::LogCapture log;
    npc->UpdateEnemyData(99999);  // no such row
    EXPECT_TRUE(log.Contains("NO EXIST ID"));
    EXPECT_EQ(npc->EnemyRow().m_iID, 112);
    EXPECT_FLOAT_EQ(npc->GetHP(), npc->m_fFullHP);
    ASSERT_NE(npc->GetFightAction(), nullptr);
    EXPECT_NE(npc->GetFightAction()->CurrentWeapon(), nullptr);
}

}  // namespace

namespace {

TEST_F(NpcTest, PausedNpcsNeitherLookNorMove) {
    PlacePlayer({0, 0, 4});
    AIController* npc = Npc({0, 0, 0}, 0, 1);
    npc->Pause();
    Frames(5);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
    npc->Resume();
    Frames(2);
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_persuit);
    npc->Pause();
    const engine::Vector3 at = npc->transform()->position();
    Seconds(1);
    EXPECT_EQ(npc->transform()->position(), at);
}

TEST_F(NpcTest, ProbesFollowTheLivingNpcs) {
    AIController* a = Npc({0, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, EnemyRow(), "A_1_0");
    Npc({3, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, EnemyRow(), "A_1_1");
    EXPECT_EQ(engine::Probes::Read("npcs").value_or(""), "2");
    EXPECT_EQ(engine::Probes::Read("npc.A_1_0.hp").value_or(""),
              std::to_string(static_cast<int>(a->m_fFullHP)));
    a->GetHit(EuHitWay::eu_barehand, 10.6f);
    EXPECT_EQ(engine::Probes::Read("npc.A_1_0.hp").value_or(""),
              std::to_string(static_cast<int>(a->m_fFullHP - 10.6f)));
    a->GetHit(EuHitWay::eu_barehand, 10000);
    EXPECT_EQ(engine::Probes::Read("npcs").value_or(""), "1");
    EXPECT_EQ(engine::Probes::Read("npc.A_1_0.state"), std::nullopt);
    EXPECT_EQ(engine::Probes::Read("npc.A_1_1.state").value_or(""), "eu_stand_idle");
}

// The foes a fight goes for: hostile NPCs that can be hit, and a bystander once it comes for the
// player; not one that cannot be hit, nor the dead.
TEST_F(NpcTest, TheFoesProbeListsTheHostileLivingNpcsAndWhereTheyStand) {
    AIController* guard = Npc({1, 0, 2}, 0, 1, EuCamp::eu_active_attack, EnemyRow(), "G");
    AIController* bystander = Npc({-3, 0, 0}, 0, 1, EuCamp::eu_no_active_attack, EnemyRow(), "B");
    Npc({5, 0, 0}, 0, 1, EuCamp::eu_no_hitted, EnemyRow(), "N");
    EXPECT_EQ(engine::Probes::Read("foes").value_or("?"), "G 1.00 0.00 2.00 0");
    bystander->ShiftToAttackPlayerState();
    EXPECT_EQ(engine::Probes::Read("foes").value_or("?"), "G 1.00 0.00 2.00 0;B -3.00 0.00 0.00 1");
    guard->GetHit(EuHitWay::eu_barehand, 10000);
    EXPECT_EQ(engine::Probes::Read("foes").value_or("?"), "B -3.00 0.00 0.00 1");
}

// Ids at an int's limit, as a damaged enemy table may hold them: the guard's weapon rows (its ids times
// ten) and the row a level off would give (the id's last digits replaced) lie past an int, so no row has
// them; each is told with the table, and the guard fights on with the weapon and the row it has.
TEST_F(NpcTest, IdsPastAnIntNameNoRowAndAreToldWithTheTable) {
    Row row = EnemyRow(105);
    row.m_iID = 2147483640;
    row.m_iMeleeWeaponID = 2147483647;
    row.m_iRangedWeaponID = 2147483647;
    engine::LogCapture log;
    AIController* npc = Npc({0, 0, 0}, 0, 1, EuCamp::eu_active_attack, row);
    EXPECT_TRUE(
        log.Contains("invalid equip ID 21474836470 in Data/QDX_TableData/EquipDataTable.txt, named by "
                     "enemy 2147483640 of Data/QDX_TableData/EnemyDataTable.txt"));
    ASSERT_NE(npc->GetFightAction(), nullptr);
    EXPECT_NE(npc->GetFightAction()->CurrentWeapon(), nullptr);
    npc->GetHit(EuHitWay::eu_barehand, 100);
    npc->UpdateEnemyData(9);
    EXPECT_TRUE(
        log.Contains("enemy row 2147483649 missing from Data/QDX_TableData/EnemyDataTable.txt, keeping "
                     "2147483640"));
    EXPECT_EQ(npc->EnemyRow().m_iID, 2147483640);
    EXPECT_FLOAT_EQ(npc->GetHP(), npc->m_fFullHP);
}

}  // namespace
