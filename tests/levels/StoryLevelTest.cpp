// A story level played in its scene: the player stands at the born point, the step's groups are
// built, the clock runs from the level's limit, the tasks run in order and the last one wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/LevelDataFixture.h"
#include "levels/NormalModeLevel.h"
#include "levels/world/SceneEntryMgr.h"
#include "levels/world/ShiftSceneTrigger.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"
#include "npc/group/AIGroup.h"

namespace {

class StoryLevelTest : public LevelDataTest {
  protected:
    // Story level 1 in the dormitory, with the given step records after the born point and group.
    // Played on past the loading cover unless `pastCover` is false.
    void StartLevel(const std::string& records, const std::string& born = "-12,0,5,0,90,0|",
                    bool pastCover = true) {
        LevelFile("Level_group_1_1", "prison>1>1.5>30>0>0>2>1>101\n");
        LevelFile("Level_display_1_1_1",
                  born + "]B|0|1|-8,0,0,0,0,0,|-8,0,0,|-8,0,0,0,90,0,1,1,/-6,0,0,0,0,0,2,1,/|]" + records);
        GameDataMgr* data = GameDataMgr::GetInstance();
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        data->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        if (pastCover)
            EnterLevelScene("DormitoryScene");
        else
            LoadScene("DormitoryScene");
    }
    static NormalModeLevel* Level() { return GameDataMgr::GetInstance()->m_oNormalModeLevel.get(); }
    static GameMgr* Mgr() { return GameMgr::GetInstance(); }
    static void WalkTo(const engine::Vector3& p) { PlayerMgr::GetInstance()->transform()->SetPosition(p); }
    static bool SuccessShown() {
        engine::GameObject* go = UIMgr::GetInstance()->GetUIInstance(EuUIType::eu_success_ui);
        return go && go->activeInHierarchy();
    }
};

TEST_F(StoryLevelTest, StartsRunningWithThePlayerAboveTheBornPointAndTheStepsGroupBuilt) {
    engine::LogCapture log;
    StartLevel("prefixStepData,1,1,,20,0,20,]", "-12,0,5,0,90,0|", false);
    ASSERT_NE(Mgr(), nullptr);
    EXPECT_EQ(Mgr()->m_euGameState, EuGameState::eu_running);
    engine::GameObject* player = engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    ExpectPlacedAt(player->transform()->position(), engine::Vector3(-12, 0.5f, 5));
    engine::GameObject* group = engine::GameObject::Find("B_1");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->transform()->position(), engine::Vector3(-8, 0, 0));
    EXPECT_NE(Mgr()->GetGroupNPC(1), nullptr);
    // Two placements for one enemy id: the second is logged and skipped.
    EXPECT_TRUE(log.Contains("B_1  null 1   1  2"));
    // The clock waits for the loading cover, then runs down from the level's limit. Behind the cover
    // the guards do not move and nothing hurts the player, who cannot see his level yet.
    ASSERT_TRUE(LoadingUI::IsShown());
    PlayerMgr* hero = PlayerMgr::GetInstance();
    const float hp = hero->GetHP();
    const std::vector<AIController*> guards = Mgr()->GetGroupNPC(1)->Members();
    ASSERT_FALSE(guards.empty());
    std::vector<engine::Vector3> places;
    for (AIController* npc : guards) places.push_back(npc->transform()->position());
    Frames(10);
    EXPECT_FLOAT_EQ(Level()->m_fLeftTime, 500);
    for (size_t i = 0; i < guards.size(); ++i) {
        EXPECT_FLOAT_EQ(guards[i]->transform()->position().x, places[i].x);
        EXPECT_FLOAT_EQ(guards[i]->transform()->position().z, places[i].z);
    }
    hero->GetHit(EuHitWay::eu_barehand, 10);
    EXPECT_FLOAT_EQ(hero->GetHP(), hp);
    Seconds(1.5f);
    ASSERT_FALSE(LoadingUI::IsShown());
    EXPECT_LT(Level()->m_fLeftTime, 500);
    EXPECT_GT(Level()->m_fLeftTime, 490);
    EXPECT_EQ(Mgr()->GameRemainingTime(), Level()->GetRemainingTime());
    hero->GetHit(EuHitWay::eu_barehand, 10);
    EXPECT_LT(hero->GetHP(), hp);
}

TEST_F(StoryLevelTest, TasksRunInOrderAndTheLastStepsLastTaskWinsTheLevel) {
    StartLevel("prefixStepData,1,1,,20,0,20,]prefixStepData,2,2,1,30,0,30,]prefixStepData,3,1,,40,0,40,]");
    SceneTaskCompleteState* state = Level()->m_oCurSceneTaskState;
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->m_iLastSmallStepId, 3);
    WalkTo({30, 0, 30});  // the kill task's place is not yet current
    Frames(3);
    EXPECT_EQ(state->m_iCurSmallTaskStepId, 1);
    WalkTo({20.5f, 0, 20});
    Frames(2);
    EXPECT_EQ(state->m_iCurSmallTaskStepId, 2);
    WalkTo({30, 0, 31});  // near the group's place: the group is woken and must die
    Seconds(1.5f);
    EXPECT_EQ(state->m_iCurSmallTaskStepId, 2);
    AIGroup* group = Mgr()->GetGroupNPC(1);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Members().size(), 1u) << "one member: the second placement has no enemy id";
    for (AIController* npc : group->Members()) npc->GetHit(EuHitWay::eu_manual_kill, 0);
    Frames(3);
    EXPECT_EQ(state->m_iCurSmallTaskStepId, 3);
    EXPECT_FALSE(Level()->IsCompleteTask());
    WalkTo({40, 0, 40});
    Frames(2);
    EXPECT_TRUE(Level()->IsCompleteTask());
    EXPECT_EQ(Mgr()->m_euGameState, EuGameState::eu_end);
    EXPECT_FALSE(SuccessShown());  // after the task's fade time
    Seconds(2.2f);
    EXPECT_TRUE(SuccessShown());
}

TEST_F(StoryLevelTest, AStepWithoutRecordsOrBornPointsIsDoneAtOnceFromTheScenesDefaultPlace) {
    StartLevel("", "", false);
    ExpectPlacedAt(engine::GameObject::Find("Player")->transform()->position(),
                   engine::Vector3(-18, 0.2f, 3));
    Seconds(1.2f);  // past the loading cover
    EXPECT_TRUE(Level()->IsCompleteTask());
    EXPECT_EQ(Mgr()->m_euGameState, EuGameState::eu_end);
}

// Each tests only for its own state: a resume after the end runs the level again.
TEST_F(StoryLevelTest, PauseAndResumeHoldTheClockAndTestOnlyForTheirOwnState) {
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    Mgr()->SetPauseState();
    float left = Level()->m_fLeftTime;
    Frames(30);
    EXPECT_FLOAT_EQ(Level()->m_fLeftTime, left);
    Mgr()->SetRunResume();
    Frames(30);
    EXPECT_LT(Level()->m_fLeftTime, left);
    UIMgr::GetInstance()->ActiveEndUI(true, 0);
    Mgr()->SetPauseState();
    EXPECT_EQ(Mgr()->m_euGameState, EuGameState::eu_pause);
    Mgr()->SetRunResume();
    EXPECT_EQ(Mgr()->m_euGameState, EuGameState::eu_running);
}

// The pause screen resumes the level as it gives way to the end, and the end comes after it.
TEST_F(StoryLevelTest, ThePauseScreenGivesWayToTheEndAndTheLevelStaysEnded) {
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    UIMgr* ui = UIMgr::GetInstance();
    ui->ActivePauseUI();
    ASSERT_TRUE(ui->GetUIInstance(EuUIType::eu_pause_ui)->activeInHierarchy());
    ASSERT_EQ(Mgr()->m_euGameState, EuGameState::eu_pause);
    ui->ActiveEndUI(false, 1);
    EXPECT_FALSE(ui->GetUIInstance(EuUIType::eu_pause_ui)->activeInHierarchy());
    EXPECT_EQ(Mgr()->m_euGameState, EuGameState::eu_end);
    Seconds(2);
    EXPECT_EQ(Mgr()->m_euGameState, EuGameState::eu_end);
}

TEST_F(StoryLevelTest, ReviveRefillsTheClockAndClearsTheAlarm) {
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    Seconds(2);
    Mgr()->SetTriggerMonitor(true);
    Mgr()->Revive();
    EXPECT_FLOAT_EQ(Level()->m_fLeftTime, 500);
    EXPECT_FALSE(Mgr()->GetTriggerMonitor());
}

TEST_F(StoryLevelTest, TwoLevelEndsWithinTheDelayOpenOneResultScreen) {
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    int before = UIMgr::g_iFailedCounter;
    UIMgr::GetInstance()->ActiveEndUI(false, 1);
    UIMgr::GetInstance()->ActiveEndUI(false, 1);
    EXPECT_TRUE(UIMgr::GetInstance()->IsExecutingEndCoroutine());
    Seconds(1.2f);
    EXPECT_EQ(UIMgr::g_iFailedCounter, before + 1);
    EXPECT_TRUE(SuccessShown());
    EXPECT_FALSE(UIMgr::GetInstance()->IsExecutingEndCoroutine());
}

// A level ends once: a win reported after the level was lost, or a second road to a win, opens no
// second result screen and records no second win.
TEST_F(StoryLevelTest, ALevelEndsOnceWhateverReportsItAfterwards) {
    struct Case {
        bool firstFailed;
        int wins;
    };
    for (Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.firstFailed);
        StartLevel("prefixStepData,1,1,,20,0,20,]");
        GameDataMgr* data = GameDataMgr::GetInstance();
        const int wins = data->m_arrLevelSuccessTimes[0];
        UIMgr::GetInstance()->ActiveEndUI(c.firstFailed, 0);
        Seconds(0.5f);
        UIMgr::GetInstance()->ActiveEndUI(false, 0);
        Seconds(0.5f);
        EXPECT_EQ(SuccessShown(), !c.firstFailed);
        EXPECT_EQ(data->m_arrLevelSuccessTimes[0], wins + c.wins);
        EXPECT_EQ(UIMgr::GetInstance()->m_euTopUI,
                  c.firstFailed ? EuUIType::eu_failed_ui : EuUIType::eu_success_ui);
        // A death or the clock after the end offers no revive.
        UIMgr::GetInstance()->ActiveReviveUI();
        EXPECT_EQ(UIMgr::GetInstance()->GetUIInstance(EuUIType::eu_revive_ui), nullptr);
    }
}

// The last guard falls to a grenade in flight while the dead player is offered a revive: the offer
// goes first, its countdown with it, and the success screen lies on top and answers.
TEST_F(StoryLevelTest, AWinUnderTheReviveOfferClosesItFirst) {
    TeachEveryControl();
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    PlayerMgr::GetInstance()->GetHit(EuHitWay::eu_barehand, 1e9f);
    ASSERT_EQ(UIMgr::GetInstance()->m_euTopUI, EuUIType::eu_revive_ui);
    UIMgr::GetInstance()->ActiveEndUI(false, 1);
    EXPECT_FALSE(UIMgr::GetInstance()->GetUIInstance(EuUIType::eu_revive_ui)->activeInHierarchy());
    Seconds(1.2f);
    EXPECT_TRUE(SuccessShown());
    EXPECT_EQ(UIMgr::GetInstance()->m_euTopUI, EuUIType::eu_success_ui);
    Seconds(4);
    EXPECT_EQ(UIMgr::GetInstance()->GetUIInstance(EuUIType::eu_failed_ui), nullptr) << "the offer ran on";
    EXPECT_EQ(GameDataMgr::GetInstance()->m_arrLevelSuccessTimes[0], 1);
    Tap("UIRoot/SuccessPanel(Clone)/BoxCardItem(Clone)");
    Seconds(1.5f);
    Tap("UIRoot/SuccessPanel(Clone)/SpriteBtnQuit");
    for (int i = 0; i < 60 * 5 && SceneName() != "UIScene"; ++i) Frame();
    EXPECT_EQ(SceneName(), "UIScene");
}

TEST_F(StoryLevelTest, TheOrbitCameraEndsTheLevelAsAWinAfterItsFade) {
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    CameraFollow::GetInstance()->GetThirdPersonFollow()->ShowEndUI();
    EXPECT_EQ(Mgr()->m_euGameState, EuGameState::eu_end);
    Seconds(1.3f);
    EXPECT_FALSE(SuccessShown());
    Seconds(0.4f);
    EXPECT_TRUE(SuccessShown());
}

TEST_F(StoryLevelTest, AnAlarmCallsPoliceOfTheAlarmRowWhoStopWithTheLevelsEnd) {
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    auto police = [] {
        std::vector<AIController*> found;
        for (AIController* npc : Mgr()->RegisteredNPCs())
            if (npc->gameObject()->name().rfind("searchPolice", 0) == 0) found.push_back(npc);
        return found;
    };
    Seconds(21);
    EXPECT_TRUE(police().empty()) << "no alarm, no police";
    Mgr()->SetTriggerMonitor(true);
    Frame();
    ASSERT_EQ(police().size(), 3u);
    const auto* row = GameDataMgr::GetInstance()->m_oEnemyDataTable->GetEnemyDataByID(650);
    ASSERT_NE(row, nullptr);
    for (AIController* npc : police()) {
        EXPECT_EQ(npc->EnemyRow().m_iID, 650);
        EXPECT_FLOAT_EQ(npc->EnemyRow().m_iHP, row->m_iHP) << "story police are never scaled";
        EXPECT_EQ(npc->Camp(), EuCamp::eu_active_attack);
        EXPECT_EQ(std::count(Mgr()->m_listNPC.begin(), Mgr()->m_listNPC.end(), npc->gameObject()->name()), 0)
            << "reinforcements are kept out of the name list";
    }
    // The end pauses the named NPCs; the police, left out of the list, no longer act either.
    UIMgr::GetInstance()->ActiveEndUI(true, 0);
    Seconds(0.5f);
    EXPECT_EQ(Mgr()->m_euGameState, EuGameState::eu_end);
    for (AIController* npc : Mgr()->GetGroupNPC(1)->Members()) EXPECT_FALSE(npc->enabled());
    const float hp = PlayerMgr::GetInstance()->GetHP();
    Seconds(5);
    EXPECT_FLOAT_EQ(PlayerMgr::GetInstance()->GetHP(), hp) << "no blow after the end";
}

TEST_F(StoryLevelTest, AReviveKillsThePursuersAndHoldsTheNextWave) {
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    AIController* guard = Mgr()->GetGroupNPC(1)->Members().at(0);
    EXPECT_TRUE(Mgr()->IsNoNPCInPersuitState());
    guard->ShiftToAttackPlayerState();
    Frame();
    EXPECT_FALSE(Mgr()->IsNoNPCInPersuitState());
    Mgr()->SetTriggerMonitor(true);
    Mgr()->Revive();
    EXPECT_FALSE(guard->IsAlive());
    EXPECT_TRUE(Mgr()->IsNoNPCInPersuitState());
    EXPECT_FALSE(Mgr()->GetTriggerMonitor());
    Mgr()->SetTriggerMonitor(true);
    Seconds(19);
    EXPECT_EQ(Mgr()->RegisteredNPCs().size(), 1u) << "a wave within 20 s of the revive";
    Seconds(2);
    EXPECT_EQ(Mgr()->RegisteredNPCs().size(), 4u);
}

TEST_F(StoryLevelTest, TheRegistryKnowsTheGroupsNpcsByName) {
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    AIController* guard = Mgr()->GetNPCByName("B_1_0");
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->m_oGroup.Get(), Mgr()->GetGroupNPC(1));
    EXPECT_EQ(guard->transform()->parent(), Mgr()->GetGroupNPC(1)->transform());
    EXPECT_EQ(Mgr()->m_listNPC, std::vector<std::string>{"B_1_0"});
    Mgr()->AddNPCToDict(guard);  // already there
    EXPECT_EQ(Mgr()->m_listNPC.size(), 1u);
    EXPECT_FALSE(Mgr()->IsDeathOfGroupAI(7)) << "a group the scene never built";
    EXPECT_TRUE(Mgr()->EraseAI("B_1_0"));
    EXPECT_FALSE(Mgr()->EraseAI("B_1_0"));
    EXPECT_EQ(Mgr()->GetNPCByName("B_1_0"), nullptr);
    EXPECT_TRUE(Mgr()->m_listNPC.empty());
}

// The registry is walked in registration order, so ties go to the NPC registered first whatever the
// names; the melee area search looks only at the name list's NPCs, never at reinforcement police.
TEST_F(StoryLevelTest, TheRegistryKeepsRegistrationOrderAndTheMeleeAreaLeavesPoliceOut) {
    StartLevel("prefixStepData,1,1,,20,0,20,]");
    AIController* guard = Mgr()->GetNPCByName("B_1_0");
    ASSERT_NE(guard, nullptr);
    Seconds(21);  // police come at most every 20 s
    Mgr()->SetTriggerMonitor(true);
    Frame();
    AIController* late = Mgr()->m_oNPCPool->Spawn(EuCharacter::eu_police1, "A_9_0");
    ASSERT_NE(late, nullptr);
    Mgr()->AddNPCToDict(late);
    std::vector<std::string> names;
    for (AIController* npc : Mgr()->RegisteredNPCs()) names.push_back(npc->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"B_1_0", "searchPolice1", "searchPolice2", "searchPolice3",
                                               "A_9_0"}));

    PlayerMgr* player = PlayerMgr::GetInstance();
    const engine::Vector3 at = player->transform()->position();
    const engine::Vector3 ahead = player->transform()->forward();
    for (AIController* npc : Mgr()->RegisteredNPCs()) npc->transform()->SetPosition(at + ahead * 50.0f);
    guard->transform()->SetPosition(at + ahead * 3.0f);
    late->transform()->SetPosition(at - ahead * 3.0f);
    EXPECT_EQ(Mgr()->FindNearestNPC(10, nullptr), guard) << "a tie goes to the first registered";

    AIController* police = Mgr()->GetNPCByName("searchPolice1");
    ASSERT_NE(police, nullptr);
    police->transform()->SetPosition(at + ahead * 1.0f);
    EXPECT_EQ(Mgr()->GetHitAreaAI(2), nullptr) << "a policeman is no melee area target";
    guard->transform()->SetPosition(at + ahead * 1.5f);
    EXPECT_EQ(Mgr()->GetHitAreaAI(2), guard);
}

TEST_F(StoryLevelTest, TheNextStepsSceneStandsThePlayerAtTheDoorWithTheHealthCarried) {
    LevelFile("Level_group_1_1", "prison>1>1.5>30>0>0>2>1>101\npassageZ>2>1.5>30>0>0>2>1>101\n");
    LevelFile("Level_display_1_1_1", "-12,0,5,0,90,0|]]prefixStepData,1,1,,20,0,20,]");
    LevelFile("Level_display_1_1_2",
              "]B|0|2|-8,0,0,0,0,0,|-8,0,0,|-8,0,0,0,90,0,1,1,/|]prefixStepData,1,1,,0,0,4,]");
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
    LoadScene("DormitoryScene");
    // What a door trigger does when the player walks out: the health kept, the level told the target.
    Level()->SaveCurPlayerHP(37);
    Level()->ShiftScene(EuScene::eu_hallways_1, 1);
    EXPECT_EQ(Level()->m_iCurStepIndex, 1);
    Level()->ShiftScene(EuScene::eu_archives, 1);  // not a step of this level
    EXPECT_EQ(Level()->m_iCurStepIndex, -1) << "an unknown target leaves no step";
    Level()->ShiftScene(EuScene::eu_hallways_1, 1);
    LoadScene("cj_zouLang01");
    ShiftSceneTrigger* door = SceneEntryMgr::GetInstance()->GetDoorTriggerByID(1);
    ASSERT_NE(door, nullptr);
    const engine::Vector3 at = PlayerMgr::GetInstance()->transform()->position();
    const engine::Vector3 off = at - door->transform()->position();
    EXPECT_NEAR(std::sqrt(off.x * off.x + off.z * off.z), 1, 0.1f) << "one unit in front of the door";
    EXPECT_FLOAT_EQ(PlayerMgr::GetInstance()->GetHP(), 37);
    EXPECT_NE(Mgr()->GetGroupNPC(2), nullptr) << "the step's own group";
    EXPECT_EQ(Level()->m_oCurSceneTaskState->m_dictStepTask.size(), 1u);
}

}  // namespace
