// The headless game run by a script in a level with guards: they see the player, alarm, pursue and
// fight until he is dead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameRun.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Level 25 from a data folder with consent given and every guide seen, so that nothing holds the
// guards, played by a script of tests/app/scripts/.
cellblock_test::GameRun PlayLevel25(const fs::path& dir, const std::string& script,
                                    const std::string& flags = "", int playerLevel = 1) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"Privacy": {"i": 1}, "mainGuide": {"i": 21}, "shiftAttackTypeGuide": {"i": 1}, )"
        << R"("playerLevel": {"i": )" << playerLevel << "}}";
    return cellblock_test::RunGame("--level 25 --script " + std::string(CELLBLOCK_TEST_DATA) +
                                   "/app/scripts/" + script + " --data-dir " + (dir / "data").string() + " " +
                                   flags);
}

TEST(NpcScriptTest, GuardsBesideTheCellKillThePlayer) {
    const cellblock_test::ScratchFolder scratch("cellblock_npc_run");
    const cellblock_test::GameRun run = PlayLevel25(scratch.path(), "guards_kill_player.txt");
    EXPECT_EQ(run.code, 0) << run.output;
}

// A fight that brings the player low heals him from his medkits, as a player would, though these two
// guards still beat him. He is of level 2: the two, swinging side by side, beat a player of level 1
// before he has a moment to heal.
TEST(NpcScriptTest, AFightHealsFromTheMedkitsWhenHealthRunsLow) {
    const cellblock_test::ScratchFolder scratch("cellblock_npc_run");
    const cellblock_test::GameRun run =
        PlayLevel25(scratch.path(), "guards_fought_with_medkits.txt", "--trace", 2);
    EXPECT_NE(run.output.find("the player dead"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("pref: useMedikitTimes = 1"), std::string::npos) << run.output;
}

}  // namespace
