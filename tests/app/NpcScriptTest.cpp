// The headless game run by a script in a level with guards: they see the player, alarm, pursue and
// fight until he is dead.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(NpcScriptTest, GuardsBesideTheCellKillThePlayer) {
    const fs::path dir = fs::temp_directory_path() / ("cellblock-npc-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Consent given and every guide seen, so that nothing holds the guards.
    std::ofstream(dir / "data" / "prefs.json")
        << R"({"Privacy": {"i": 1}, "mainGuide": {"i": 21}, "shiftAttackTypeGuide": {"i": 1}})";
    const std::string script = std::string(CELLBLOCK_TEST_DATA) + "/app/scripts/guards_kill_player.txt";
    const std::string cmd = std::string(CELLBLOCK_BIN) + " --headless --level 25 --script " + script +
                            " --data-dir " + (dir / "data").string() + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) output.append(buf.data(), n);
    const int status = ::pclose(pipe);
    fs::remove_all(dir);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
}

}  // namespace
