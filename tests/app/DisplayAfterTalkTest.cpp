// Story level 2's first talk played by a script: the display that the conversation hid comes back
// showing what it showed before, no widget more or less, each label with its text.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/LevelProgress.h"
#include "support/TestFolder.h"

namespace {

// The values of each "print hud_shown" line of the run, in order.
std::vector<std::string> Printed(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    const std::string key = "hud_shown = ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) lines.push_back(line.substr(key.size()));
    return lines;
}

// The shown widgets that do not follow the talk: the clock ticks, the minimap's picture and
// destination move, and the action button has given its one offer, the talk, to the talk.
std::set<std::string> Steady(const std::string& shown) {
    std::set<std::string> out;
    std::istringstream in(shown);
    for (std::string entry; std::getline(in, entry, ';');) {
        const std::string path = entry.substr(0, entry.find('='));
        if (path == "LabelLeftTime" || path.rfind("SmallMapPanel/", 0) == 0 ||
            path.rfind("BtnAction/", 0) == 0 || path == "BtnAction")
            continue;
        out.insert(entry);
    }
    return out;
}

TEST(DisplayAfterTalkTest, TheDisplayComesBackAsItWasBeforeTheTalk) {
    const cellblock_test::ScratchFolder scratch("cellblock_talk");
    std::filesystem::create_directories(scratch.path() / "data");
    cellblock_test::WriteLevelProgress(scratch.path() / "data", 1);
    const cellblock_test::GameRun run = cellblock_test::RunGame(
        "--seed 1 --level 2 --data-dir " + (scratch.path() / "data").string() + " --script " +
        std::string(CELLBLOCK_TEST_DATA) + "/app/scripts/talk_reopens_display.txt");
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<std::string> shown = Printed(run.output);
    ASSERT_EQ(shown.size(), 2u) << run.output;
    // Before the talk the display shows the equipped props and no carried item.
    EXPECT_NE(shown[0].find("BtnTool1/Label=x3"), std::string::npos) << shown[0];
    EXPECT_EQ(shown[0].find("PickupTmpKey"), std::string::npos) << shown[0];
    const std::set<std::string> before = Steady(shown[0]);
    const std::set<std::string> after = Steady(shown[1]);
    for (const std::string& entry : after)
        EXPECT_TRUE(before.count(entry)) << "shown only after the talk: " << entry;
    for (const std::string& entry : before)
        EXPECT_TRUE(after.count(entry)) << "shown only before the talk: " << entry;
}

}  // namespace
