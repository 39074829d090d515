#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

// The blackjack table in the window after one deal: the felt, the dealt faces and the deck.
TEST(BlackjackWindowTest, ADealShowsCardsOnTheFeltUnderXvfb) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = fs::temp_directory_path() / ("cellblock-blackjack-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "deal.txt") << "wait 2.5\ntap BtnDeal\nwait 2\nexpect text labCredits Credits: 950\n";
    WindowRun run =
        RunInWindow("--scene Blackjack --seed 3 --script " + (dir / "deal.txt").string() + " --screenshot " +
                    (dir / "shot.png").string() + " --data-dir " + (dir / "data").string());
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    Picture pic;
    ASSERT_TRUE(ReadPicture((dir / "shot.png").string(), pic)) << run.output;
    EXPECT_GT(CountNear(pic, 0x1f, 0x5a, 0x3a, 12), 200000u) << "no felt";
    EXPECT_GT(CountNear(pic, 250, 248, 240, 8), 20000u) << "no card faces";
    EXPECT_GT(CountNear(pic, 130, 25, 35, 22), 5000u) << "no card backs";
    fs::remove_all(dir);
}

}  // namespace
