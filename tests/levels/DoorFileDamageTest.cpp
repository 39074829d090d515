// Door lines in or to a scene the game does not hold, or with a lock it does not know, are damage of
// the door file: each is skipped naming the file and the line. A door without a line leads where its
// scene's own trigger does; a story level left with a step no door leads to is refused as a level that
// cannot be played.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "levels/LevelDataFixture.h"
#include "levels/level/BaseLevel.h"

namespace {

constexpr const char* kDoorFile = "Data/QDX_LevelData/Level_door_1_1.txt";
// Three steps: the cell, the corridor, the yard.
constexpr const char* kGroups =
    "prison>1>1>0>0>0>2>1>101\npassageZ>2>1>0>0>0>2>1>101\nplayground>3>1>0>0>0>2>1>101\n";

class DoorFileDamageTest : public LevelDataTest {};

TEST_F(DoorFileDamageTest, BadTargetsAndLocksAreSkippedNamingTheFileAndLine) {
    BaseLevel level;
    level.ParseGroupText(kGroups);
    engine::LogCapture log;
    const int records = level.ParseDoorText(
        "door>prison_1>1>passageZ>passageZ_1>0\n"
        "door>passageZ_1>1>prisn>prisn_1>0\n"            // misspelt target
        "door>passageZ_2>1>playground>playground_1>7\n"  // no such lock
        "door>yard_1>1>prison>prison_1>0\n"              // a door of no scene
        "door>passageZ_3>1>playground>playground_2>-1\n"
        "door>prison_3>3>>_0>0\n"                     // leads nowhere: kept
        "door>playground_1>1>canteen>canteen_1>0\n",  // the canteen is no scene to play: kept
        kDoorFile);
    EXPECT_EQ(records, 3);
    const std::string file = kDoorFile;
    EXPECT_EQ(
        log.Count(file + " line 2: door in or to a scene the game does not hold, skipped: door>passageZ_1"),
        1);
    EXPECT_EQ(log.Count(file + " line 3: unknown door type 7, skipped"), 1);
    EXPECT_EQ(log.Count(file + " line 4: door in or to a scene the game does not hold"), 1);
    EXPECT_EQ(log.Count(file + " line 5: unknown door type -1, skipped"), 1);
    EXPECT_FALSE(log.Contains("NOT DEAL SCENE NAME"));
    EXPECT_EQ(level.m_listStepData[1]->m_listDoorData.size(), 0u);
    EXPECT_EQ(level.m_listStepData.size(), 3u) << "no step for the scene no game holds";
    EXPECT_EQ(level.FirstUnreachableStep(), -1) << "the corridor's own door 2 leads to the yard";
}

TEST_F(DoorFileDamageTest, AStoryStepNoDoorLeadsToRefusesTheLevelNamingTheDoorFile) {
    LevelFile("Level_group_1_1", kGroups);
    struct Case {
        const char* doors;
        const char* why;  // empty: playable
    };
    const Case cases[] = {
        {"door>prison_1>1>passageZ>passageZ_1>0\ndoor>passageZ_2>1>playground>playground_1>0\n", ""},
        // The way back in a closed door still counts: a task may open it.
        {"door>prison_1>0>passageZ>passageZ_1>0\ndoor>passageZ_2>0>playground>playground_1>2\n", ""},
        // Doors without a line (or whose line is skipped) lead where their scene's triggers do: the
        // cell's door 1 to the corridor, the corridor's door 2 to the yard.
        {"door>prison_3>3>>_0>0\n", ""},
        {"door>prison_1>1>passageZ>passageZ_1>0\ndoor>passageZ_2>1>playgrond>playgrond_1>0\n", ""},
        {"door>prison_1>1>passageZ>passageZ_1>9\ndoor>passageZ_2>1>playground>playground_1>0\n", ""},
        // A line overrides its trigger: the corridor's door 2 to nowhere, or back to the cell.
        {"door>prison_1>1>passageZ>passageZ_1>0\ndoor>passageZ_2>1>>_0>0\n",
         "leaves step 3 (playground) with no door leading to it"},
        {"door>passageZ_2>1>prison>prison_1>0\n", "leaves step 3 (playground) with no door leading to it"},
        {"door>prison_1>3>>_0>0\n", "leaves step 2 (passageZ) with no door leading to it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doors);
        LevelFile("Level_door_1_1", c.doors);
        engine::Resources::ClearCache();
        const std::string why = BaseLevel::WhyUnplayable(1, 1);
        if (*c.why == 0) {
            EXPECT_EQ(why, "");
        } else {
            EXPECT_EQ(why, std::string("cannot be played: ") + kDoorFile + " " + c.why);
        }
    }
    // The survival map's steps are each entered on their own: no door need lead to them.
    LevelFile("Level_group_0_1", kGroups);
    LevelFile("Level_door_0_1", "door>prison_1>1>passageZ>passageZ_1>0\n");
    engine::Resources::ClearCache();
    EXPECT_EQ(BaseLevel::WhyUnplayable(0, 1), "");
}

// A scene name no scene has is told with the level file it came from, by the level read to be played;
// asking whether it can be played says nothing.
TEST_F(DoorFileDamageTest, AnUnknownSceneNameIsToldWithItsGroupFile) {
    LevelFile("Level_group_1_1", "prisn>1>1>0>0>0>2>1>101\n");
    engine::LogCapture log;
    EXPECT_NE(BaseLevel::WhyUnplayable(1, 1), "");
    EXPECT_TRUE(log.Lines().empty());
    BaseLevel level;
    level.Init(1, 1, nullptr);
    EXPECT_EQ(log.Count("NOT DEAL SCENE NAME prisn (Data/QDX_LevelData/Level_group_1_1.txt)"), 1);
}

}  // namespace
