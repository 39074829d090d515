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

TEST(NpcScriptTest, GuardsBesideTheCellKillThePlayer) {
    const cellblock_test::ScratchFolder scratch("cellblock_npc_run");
    const fs::path& dir = scratch.path();
    fs::create_directories(dir / "data");
    // Consent given and every guide seen, so that nothing holds the guards.
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"Privacy": {"i": 1}, "mainGuide": {"i": 21}, "shiftAttackTypeGuide": {"i": 1}})";
    const std::string script = std::string(CELLBLOCK_TEST_DATA) + "/app/scripts/guards_kill_player.txt";
    const cellblock_test::GameRun run =
        cellblock_test::RunGame("--level 25 --script " + script + " --data-dir " + (dir / "data").string());
    EXPECT_EQ(run.code, 0) << run.output;
}

}  // namespace
