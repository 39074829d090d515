// A survival run: a random step and born point of the survival layout, the evil value that kills
// raise, and the drop roll after an NPC's death.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/LevelDataFixture.h"
#include "levels/SurviveModeLevel.h"
#include "levels/pickups/BaseDropItem.h"
#include "levels/pickups/DropEquip.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"

namespace {

// Each test starts with a small survival layout of three scenes already written and the mode set,
// so a test has only to build a level or have the data manager read one. Tests that need a running
// scene load it after that read, because the step and born point are drawn when the level is
// built.
class SurvivalLevelTest : public LevelDataTest {
  protected:
    void SetUp() override {
        LevelDataTest::SetUp();
        // One record per step; the step's place in this list, from 1, is the last number of its
        // display file's name.
        LevelFile("Level_group_0_1",
                  "prison>1>1>0>20>0>1>1>101\nplayground>1>1>0>20>0>1>1>101\nwarehouse>1>1>0>20>0>1>1>101\n");
        // Two born points here and one in each of the other steps, so the born point draw has a
        // real choice in this scene.
        LevelFile("Level_display_0_1_1", "-12,0,5,0,90,0|-12,0,6,0,0,0|]prefixStepData,1,1,,5,0,5,]");
        LevelFile("Level_display_0_1_2", "-16,0,0,0,90,0|]");
        LevelFile("Level_display_0_1_3", "0,0,-8,0,0,0|]");
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
    }
};

TEST_F(SurvivalLevelTest, DrawsItsStepAndBornPointFromTheSeededSource) {
    std::set<int> steps;
    // Reseeding for each level makes its draw depend on the seed alone, so the forty results are
    // the same on every run.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        SurviveModeLevel level(0, 1);
        ASSERT_GE(level.m_iCurStepIndex, 0);
        ASSERT_LT(level.m_iCurStepIndex, 3);
        steps.insert(level.m_iCurStepIndex);
        const auto& born = level.m_listStepData[level.m_iCurStepIndex]->m_listBornPos;
        EXPECT_NE(std::find(born.begin(), born.end(), level.m_vtBornPos), born.end());
        EXPECT_EQ(level.m_iTargetDoorID, -1);
    }
    EXPECT_EQ(steps.size(), 3u);  // every scene of the layout comes up
}

TEST_F(SurvivalLevelTest, TheRunStartsInTheDrawnSceneAtTheDrawnBornPoint) {
    // The seed must be set before the data is read, as reading builds the level and that uses up
    // the draws.
    engine::Random::InitState(5);
    GameDataMgr* data = GameDataMgr::GetInstance();
    data->ReadSurviveModeData(0, 1);
    const SurviveModeLevel* level = data->m_oSurviveModeLevel.get();
    EXPECT_TRUE(data->IsFirstEnterSurviveMode() == false);
    // The scene follows the draw, so the test holds whichever step the seed gives; the last branch
    // stands for the warehouse.
    std::string scene = level->GetSceneType() == EuScene::eu_dormitory ? "DormitoryScene"
                        : level->GetSceneType() == EuScene::eu_outdoor ? "OutdoorScene"
                                                                       : "WareHouseScene";
    LoadScene(scene);
    ASSERT_NE(GameMgr::GetInstance(), nullptr);
    EXPECT_EQ(GameMgr::GetInstance()->m_euGameState, EuGameState::eu_running);
    ExpectPlacedAt(engine::GameObject::Find("Player")->transform()->position(),
                   level->m_vtBornPos + engine::Vector3(0, 0.5f, 0));
    EXPECT_NE(engine::GameObject::Find("_1"), nullptr);  // the group without a layout record
}

TEST_F(SurvivalLevelTest, KillsRaiseTheEvilValueAndAHundredCallsThePolice) {
    GameDataMgr::GetInstance()->ReadSurviveModeData(0, 1);
    LoadScene("DormitoryScene");
    GameMgr* mgr = GameMgr::GetInstance();
    // The three prisoners add 15 together and the policeman 10, which makes 25; seven more
    // policemen then bring 70, for 95.
    for (EuCharacter c : {EuCharacter::eu_prisoner1, EuCharacter::eu_prisoner2, EuCharacter::eu_prisoner3,
                          EuCharacter::eu_police1})
        mgr->UpdateEvilValue(c);
    EXPECT_EQ(mgr->GetEvilValue(), 25);
    auto police = [mgr] {
        std::vector<AIController*> found;
        for (AIController* npc : mgr->RegisteredNPCs())
            if (npc->gameObject()->name().rfind("searchPolice", 0) == 0) found.push_back(npc);
        return found;
    };
    for (int i = 0; i < 7; ++i) mgr->UpdateEvilValue(EuCharacter::eu_police1);
    EXPECT_EQ(mgr->GetEvilValue(), 95);
    // Longer than the 20 s between waves, so an empty list is owed to the value and not to the
    // timer.
    Seconds(20.5f);
    EXPECT_TRUE(police().empty()) << "below 100 no one is called";
    // No frame runs between this call and the count below, so the wave must be spawned before the
    // call returns.
    mgr->UpdateEvilValue(EuCharacter::eu_police1);
    EXPECT_EQ(mgr->GetEvilValue(), 105);
    // A wave of three from the spawn point farthest from the player, the evil value's level above the
    // player's, and no second wave within 20 s.
    ASSERT_EQ(police().size(), 3u);
    const auto* row = GameDataMgr::GetInstance()->m_oEnemyDataTable->GetEnemyDataByID(
        600 + mgr->GetNPCOffLevelByEvilValue());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(police()[0]->EnemyRow().m_iID, row->m_iID);
    EXPECT_FLOAT_EQ(police()[0]->EnemyRow().m_iHP, row->m_iHP);  // 105 / 100 = 1 in whole numbers
    Seconds(5);
    EXPECT_EQ(police().size(), 3u);
    // One of them dies: the next wave brings two, as no more than four may live.
    AIController* fallen = police()[0];
    // The damage is 0, so the hit way itself does the killing. The pointer stays usable afterwards
    // because the body is pooled, not destroyed.
    fallen->GetHit(EuHitWay::eu_manual_kill, 0);
    EXPECT_FALSE(fallen->IsAlive());
    // Its end has run at once: the body is back in the pool, off the registry.
    EXPECT_EQ(police().size(), 2u);
    EXPECT_EQ(mgr->m_oNPCPool->WaitingCount(EuCharacter::eu_police1), 1u);
    // With the 5 s above this makes 21 s since the first wave, just past the gap; two survivors
    // and two newcomers give four.
    Seconds(16);
    int living = 0;
    for (AIController* npc : police()) living += npc->IsAlive() ? 1 : 0;
    EXPECT_EQ(living, 4);
    // The value is read through the manager but cleared through the level's data.
    GameDataMgr::GetInstance()->m_oSurviveModeLevel->ResetData();
    EXPECT_EQ(mgr->GetEvilValue(), 0);
}

TEST_F(SurvivalLevelTest, DropsRollTheirRatesInOrderAndSkipUnknownIds) {
    GameDataMgr::GetInstance()->ReadSurviveModeData(0, 1);
    LoadScene("DormitoryScene");
    GameMgr* mgr = GameMgr::GetInstance();
    // The fixed seed also settles the single roll for id 3 further down, which could otherwise
    // miss.
    engine::Random::InitState(11);
    int second = 0;
    // Ids, counts and rates are parallel lists: id 2 has rate 0 and id 1 has rate 100. The call
    // returns the id that dropped, so about half a miss is expected in fifty.
    for (int i = 0; i < 50; ++i)
        second += mgr->ShowDropItemsAfterNPCDie(10, 5, {2, 1}, {1, 30}, {0, 100}, {0, 0, 0}) == 1 ? 1 : 0;
    EXPECT_GE(second, 45);  // rate 0 never drops; rate 100 drops 100 times in 101
    engine::LogCapture log;
    // Read after the fifty calls, which pay out too, so the difference is one reward of 5.
    const int dollars = GameDataMgr::GetInstance()->GetDollar();
    EXPECT_EQ(mgr->ShowDropItemsAfterNPCDie(10, 5, {3}, {1}, {100}, {0, 0, 0}), 0);
    EXPECT_TRUE(log.Contains("NOT DEAL ID 3"));
    EXPECT_EQ(GameDataMgr::GetInstance()->GetDollar(), dollars + 5) << "the reward comes without a drop too";
}

TEST_F(SurvivalLevelTest, ADroppedGrenadeLiesOnAHolderAndOtherDropsCarryTheirIdAndCount) {
    GameDataMgr::GetInstance()->ReadSurviveModeData(0, 1);
    LoadScene("DormitoryScene");
    GameMgr* mgr = GameMgr::GetInstance();
    EXPECT_EQ(mgr->ShowDropItemsAfterNPCDie(0, 0, {501}, {2}, {100}, {1, 0, 1}), 501);
    DropEquip* holder = nullptr;
    for (DropEquip* equip : engine::FindObjectsOfType<DropEquip>()) holder = equip;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->m_iID, -1);
    // Id and count joined by an underscore: 501 and 2 give 501_2.
    EXPECT_EQ(holder->m_strEquipContentData, "501_2");
    EXPECT_EQ(holder->transform()->position(), engine::Vector3(1, 0.3f, 1));
    EXPECT_EQ(mgr->ShowDropItemsAfterNPCDie(0, 0, {303}, {12}, {100}, {2, 0, 2}), 303);
    BaseDropItem* box = nullptr;
    // Picked by drop type, since m_iID is -1 for a drop and cannot tell one from another.
    for (BaseDropItem* drop : engine::FindObjectsOfType<BaseDropItem>())
        if (drop->m_iDropType == 303) box = drop;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_iID, -1);
    EXPECT_EQ(box->m_iDropCount, 12);
}

}  // namespace
