// The three level-file formats read into a level's steps, groups, born points and door records,
// with the bad records of each format skipped and logged.
#include <gtest/gtest.h>

#include "characters/Character.h"
#include "engine/core/Log.h"
#include "levels/level/BaseLevel.h"
#include "npc/group/BaseGroup.h"
#include "npc/group/Group.h"
#include "support/GameFixture.h"

namespace {

// Each test hands text straight to the parsers of its own BaseLevel, since gtest builds a new
// fixture per test and no step carries over. Group text is parsed first because it makes the steps
// and groups: display text then fills the one step it is handed, and door text finds its step by
// scene name.
class LevelFilesTest : public GameTest {
  protected:
    BaseLevel level;
};

TEST_F(LevelFilesTest, GroupFileMakesOneStepPerSceneInFirstNamedOrderAndStopsAtAnEmptyLine) {
    engine::LogCapture log;
    // The fields run scene, group id, speed, pause percent, return time, mission, camp, member
    // count, then the ids. The first line counts 2 members, so 101 and 102 are taken and 999 is
    // left over.
    level.ParseGroupText(
        "prison>1>1.5>30>20>7>2>2>101>102>999\n"
        "playground>3>2>0>0>0>1>1>105\n"
        "prison>2>1>10>0>0>2>1>abc\n"  // bad id: skipped, logged
        "\n"
        "office>9>1>0>0>0>2>1>101\n");
    // An office step would make three, so a size of two shows that nothing after the blank line
    // was read. The ASSERT also ends the test before the indexing below could run past the list.
    ASSERT_EQ(level.m_listStepData.size(), 2u);
    EXPECT_EQ(level.m_listStepData[0]->m_strSceneName, "prison");
    EXPECT_EQ(level.m_listStepData[1]->m_strSceneName, "playground");
    ASSERT_EQ(level.m_listStepData[0]->m_listGroup.size(), 1u);
    const Group& g = *level.m_listStepData[0]->m_listGroup[0];
    EXPECT_EQ(g.m_iId, 1);
    EXPECT_FLOAT_EQ(g.m_fGroupMoveSpeed, 1.5f);
    EXPECT_EQ(g.m_iSuspendPercentInPatrolPoint, 30);
    EXPECT_EQ(g.m_fRebornTime, 20);
    EXPECT_EQ(g.m_iMissionIDByRefreshNPC, 7);
    EXPECT_EQ(g.m_iCampId, 2);
    EXPECT_EQ(g.m_arrIdPerNPC, (std::vector<int>{101, 102}));  // fields after the ids ignored
    EXPECT_TRUE(log.Contains("bad group line"));
}

// A count past the ids on its line once ran the reader off the line's end (8 + count overflowed).
TEST_F(LevelFilesTest, NumbersOutsideWhatTheyCanMeanSkipTheirRecordSayingWhy) {
    engine::LogCapture log;
    level.ParseGroupText(
        "prison>1>1.5>30>0>0>2>2147483647>101\n"
        "prison>2>1.5>30>0>0>2>3>101>102\n"
        "prison>3>inf>30>0>0>2>1>101\n"
        "prison>4>1.5>30>0>0>2>1>101\n");
    // Groups 1 to 3 are each refused on their own, and reading goes on to group 4 on the last
    // line.
    ASSERT_EQ(level.m_listStepData[0]->m_listGroup.size(), 1u);
    EXPECT_EQ(level.m_listStepData[0]->m_listGroup[0]->m_iId, 4);
    EXPECT_TRUE(log.Contains("(2147483647 members named, 1 ids follow)"));
    EXPECT_TRUE(log.Contains("(3 members named, 2 ids follow)"));
    EXPECT_TRUE(log.Contains("(\"inf\" is not finite)"));
    BaseLevel::StepData& step = *level.m_listStepData[0];
    // A born point is three place numbers, then three angles. The first record fails on its x and
    // the second on its fifth number, an angle, so only -12,0,5 is left.
    level.ParseDisplayText(
        "nan,0,5,0,180,0|1,0,2,0,1e30,0|-12,0,5,0,180,0|]"
        "B|0|4|1,0,2,0,90,0,|1,0,2,1e30,0,2,|]",
        1, step, nullptr);
    ASSERT_EQ(step.m_listBornPos.size(), 1u);
    EXPECT_EQ(step.m_listBornPos[0], engine::Vector3(-12, 0, 5));
    EXPECT_TRUE(log.Contains("bad born point, skipped: nan,0,5,0,180,0 (\"nan\" is not finite)"));
    // Angles and places have separate limits: the same 1e30 is measured against 3600 here as a
    // born point's angle, and against 10000 below as a patrol point.
    EXPECT_TRUE(log.Contains("(\"1e30\" is outside -3600 to 3600)"));
    // A patrol point out in space refuses the layout, which the group then goes without.
    EXPECT_TRUE(log.Contains("(\"1e30\" is outside -10000 to 10000)"));
    EXPECT_TRUE(log.Contains("bad group layout, skipped: B|0|4|"));
    // The group itself stays in the step, because the group text made it; only its layout is
    // missing.
    EXPECT_TRUE(step.m_listGroup[0]->m_listPoints.empty());
}

// A pause share past 100, a return time below nothing, a camp and a guard's starting behaviour the game
// has no rule for are kept; the camp, the behaviour and a layout naming no group are told with the file.
TEST_F(LevelFilesTest, NumbersThatBreakNothingAreKeptAndTheOddOnesTold) {
    engine::LogCapture log;
    level.ParseGroupText("prison>1>1.5>150>-5>0>7>1>101\n");
    ASSERT_EQ(level.m_listStepData[0]->m_listGroup.size(), 1u);
    const Group& g = *level.m_listStepData[0]->m_listGroup[0];
    EXPECT_EQ(g.m_iSuspendPercentInPatrolPoint, 150);
    EXPECT_EQ(g.m_fRebornTime, -5);
    EXPECT_EQ(g.m_iCampId, 7);
    EXPECT_TRUE(log.Contains("group 1: camp 7 is none of 0 to 3"));
    // The first layout's character record ends in 1,0: the character number, then reserve data 0.
    // The second layout names group 2, while the step holds only group 1.
    level.ParseDisplayText("-12,0,5,0,180,0|]B|0|1|1,0,2,0,90,0,||1,0,2,0,0,0,1,0,/|]B|0|2|1,0,2,0,90,0,||]",
                           1, *level.m_listStepData[0], nullptr);
    ASSERT_EQ(g.m_listCharacter.size(), 1u);
    EXPECT_EQ(g.m_listCharacter[0].m_reserveData, 0);
    EXPECT_TRUE(log.Contains("character record 1,0,2,0,0,0,1,0,: reserve data 0 picks no starting state"));
    EXPECT_TRUE(log.Contains("group layout 2 matches no group of step 1 in "));
}

TEST_F(LevelFilesTest, GroupFileStopsAtALineWithAnEmptySceneName) {
    // The second line starts with '>', so its scene name is empty. That ends the reading, whereas
    // a bad number skips just its own line, so playground never becomes a step.
    level.ParseGroupText("prison>1>1>0>0>0>2>1>101\n>2>1>0>0>0>2>1>101\nplayground>3>1>0>0>0>2>1>101\n");
    EXPECT_EQ(level.m_listStepData.size(), 1u);
}

TEST_F(LevelFilesTest, DisplayFileReadsBornPointsLayoutsAndHandsStepRecordsOn) {
    level.ParseGroupText("prison>4>1>0>0>0>2>2>101>102\n");
    BaseLevel::StepData& step = *level.m_listStepData[0];
    // The handler copies each view into a string, so the records stay readable after the parse
    // whatever the view pointed into.
    std::vector<std::pair<int, std::string>> records;
    engine::LogCapture log;
    level.ParseDisplayText(
        "1,0,2,0,90,0|bad,0|]"
        "B|0|4|1,0,2,0,90,0,|1,0,2,3,0,2,|1,0,2,0,90,0,1,3,//3,0,2,0,0,0,2,0,/|]"
        "C|0|8|0,0,0,0,0,0,||0,0,0,0,0,0,1,0,/|]"  // no group 8 in this step: dropped
        "prefixStepData,1,1,,5,0,5,]\n",
        1, step, [&](int s, std::string_view r) { records.emplace_back(s, std::string(r)); });
    ASSERT_EQ(step.m_listBornPos.size(), 1u);
    EXPECT_EQ(step.m_listBornPos[0], engine::Vector3(1, 0, 2));
    EXPECT_EQ(step.m_listBornEuler[0], engine::Vector3(0, 90, 0));
    EXPECT_TRUE(log.Contains("bad born point"));
    const Group& g = *step.m_listGroup[0];
    EXPECT_EQ(g.m_strType, "B");
    EXPECT_EQ(g.m_vtEuler, engine::Vector3(0, 90, 0));
    ASSERT_EQ(g.m_listPoints.size(), 2u);
    // The points text 1,0,2,3,0,2, gives two triples, and its trailing comma does not start a
    // third.
    EXPECT_EQ(g.m_listPoints[1], engine::Vector3(3, 0, 2));
    ASSERT_EQ(g.m_listCharacter.size(), 2u);  // the empty item between '/' skipped
    EXPECT_EQ(g.m_listCharacter[0]._Character, EuCharacter::eu_prisoner1);
    EXPECT_EQ(g.m_listCharacter[0].m_reserveData, 3);
    EXPECT_EQ(g.m_arrIdPerNPC.size(), 2u);  // the group file's fields kept
    ASSERT_EQ(records.size(), 1u);
    // The handler gets the step number passed to the parser and the record without its closing
    // ']'. The line break after the last ']' makes no record of its own.
    EXPECT_EQ(records[0], (std::pair<int, std::string>{1, "prefixStepData,1,1,,5,0,5,"}));
}

TEST_F(LevelFilesTest, StepRecordsAreIgnoredWithoutAHandler) {
    level.ParseGroupText("prison>1>1>0>0>0>2>1>101\n");
    // The text opens with ']', so the born point part is empty, and the null handler must not be
    // called for the record that follows.
    level.ParseDisplayText("]prefixStepData,1,1,,5,0,5,]", 1, *level.m_listStepData[0], nullptr);
    EXPECT_TRUE(level.m_listStepData[0]->m_listGroup[0]->m_strType.empty());
}

TEST_F(LevelFilesTest, GroupLayoutPointsAreReadInWholeTriples) {
    struct Case {
        const char* points;
        // Seven numbers make two points with the 7 dropped, and two numbers make none. A group
        // patrols only with more than one point, so just the middle case does.
        size_t count;
    } cases[] = {{"", 0}, {"1,2,3,4,5,6,7,", 2}, {"1,2,", 0}};
    for (const Case& c : cases) {
        auto g = BaseGroup::Unserialize(std::string("A|0|1|0,0,0,0,0,0,|") + c.points + "||");
        ASSERT_TRUE(g) << c.points;
        EXPECT_EQ(g->m_listPoints.size(), c.count) << c.points;
        EXPECT_EQ(g->IsPatrolGroup(), c.count > 1) << c.points;
    }
    engine::LogCapture log;
    EXPECT_FALSE(BaseGroup::Unserialize("B|0|x|0,0,0,0,0,0,|||"));
    EXPECT_TRUE(log.Contains("bad group record"));
}

TEST_F(LevelFilesTest, DoorFileFillsTheRecordsOfEachStep) {
    level.ParseGroupText("prison>1>1>0>0>0>2>1>101\nplayground>1>1>0>0>0>2>1>101\n");
    engine::LogCapture log;
    // The door's own name picks the step: prison_2 is door 2 of prison. State, target scene,
    // target door and open type follow. Unlike in the group text, a blank line here does not end
    // the reading.
    level.ParseDoorText(
        "x>prison_2>4>playground>playground_3>1\n"
        "\n"
        "x>playground_1>0>canteen>whatever>0\n"
        "x>prison_q>1>playground>playground_1>0\n"  // bad door id: skipped
        "x>archives_1>3>prison>prison_1>2\n");
    ASSERT_EQ(level.m_listStepData.size(), 3u);  // archives appended without groups
    ASSERT_EQ(level.m_listStepData[0]->m_listDoorData.size(), 1u);
    const SceneDoorData& d = level.m_listStepData[0]->m_listDoorData[0];
    EXPECT_EQ(d.m_iFromDoorId, 2);
    EXPECT_EQ(d.m_euDoorState, EuSceneDoorState::eu_can_use_default_open);
    EXPECT_EQ(d.m_euTargetScene, EuScene::eu_outdoor);
    EXPECT_EQ(d.m_iToDoorId, 3);
    EXPECT_EQ(d.m_euOpenType, EuDoorType::eu_open_by_key);
    const SceneDoorData& canteen = level.m_listStepData[1]->m_listDoorData[0];
    EXPECT_EQ(canteen.m_euTargetScene, EuScene::eu_default);
    // "whatever" carries no door number, so the target door is 0 and the record is still kept.
    EXPECT_EQ(canteen.m_iToDoorId, 0);
    EXPECT_EQ(level.m_listStepData[2]->m_strSceneName, "archives");
    EXPECT_EQ(level.m_iMaxStep, 2) << "the steps are the group file's";
    EXPECT_TRUE(log.Contains("bad door line"));
}

TEST_F(LevelFilesTest, SceneNamesMapExactly) {
    struct Case {
        const char* name;
        EuScene scene;
        bool logged;
    } cases[] = {{"prison", EuScene::eu_dormitory, false},
                 {"restroom", EuScene::eu_antechamber, false},
                 {"passageT", EuScene::eu_hallways_5, false},
                 {"canteen", EuScene::eu_default, false},
                 {"", EuScene::eu_default, false},
                 {"Prison", EuScene::eu_default, true}};
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(BaseLevel::GetSceneTypeFromName(c.name), c.scene) << c.name;
        // A fresh capture per case keeps one name's message from answering for the next. Canteen
        // and the empty name also give eu_default, but silently; only the unknown "Prison", wrong
        // in its capital, is logged.
        EXPECT_EQ(log.Contains(std::string("NOT DEAL SCENE NAME ") + c.name), c.logged) << c.name;
    }
}

TEST_F(LevelFilesTest, AShiftToASceneOutsideTheLevelLeavesNoStepInPlay) {
    level.ParseGroupText("prison>1>1>0>0>0>2>1>101\nplayground>1>1>0>0>0>2>1>101\n");
    // eu_outdoor is the playground scene, the second step, so the zero-based index becomes 1.
    level.ShiftScene(EuScene::eu_outdoor, 2);
    EXPECT_EQ(level.m_iCurStepIndex, 1);
    EXPECT_EQ(level.m_iTargetDoorID, 2);
    engine::LogCapture log;
    // No step has the archives scene, so the index drops to -1, and the step and group getters
    // must cope with that. The target door is stored all the same.
    level.ShiftScene(EuScene::eu_archives, 1);
    EXPECT_EQ(level.m_iCurStepIndex, -1);
    EXPECT_EQ(level.GetCurStep(), nullptr);
    EXPECT_TRUE(level.GetGroupList().empty());
    EXPECT_EQ(level.m_iTargetDoorID, 1);
    EXPECT_TRUE(log.Contains("not find targetscene eu_archives"));
}

TEST_F(LevelFilesTest, CarriedHealthAndClock) {
    level.SaveCurPlayerHP(40);
    // The same save and read give two answers: first the 100 passed in, then the saved 40. The
    // order and number of these calls therefore matter.
    EXPECT_FLOAT_EQ(level.GetCurHp(100), 100);
    level.SaveCurPlayerHP(40);
    EXPECT_FLOAT_EQ(level.GetCurHp(100), 40);
    level.m_fLeftTime = -0.5f;
    EXPECT_EQ(level.GetRemainingTime(), 0);
    level.m_fLeftTime = 12.9f;
    // The clock is cut to whole seconds, not rounded, so 12.9 reads 12; below zero it reads 0.
    EXPECT_EQ(level.GetRemainingTime(), 12);
}

TEST_F(LevelFilesTest, AMissingGroupFileIsLoggedAndLeavesNoSteps) {
    engine::LogCapture log;
    // Init gives no result that is checked here; the failure shows in the log, which names both
    // numbers, and in HasLevelFiles.
    level.Init(1, 99, nullptr);
    EXPECT_TRUE(log.Contains("LoadGroupData failed : 1  99"));
    EXPECT_FALSE(level.HasLevelFiles());
}

}  // namespace
