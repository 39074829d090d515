#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/WindowRun.h"

namespace fs = std::filesystem;
using namespace cellblock_test;

namespace {

class BlackjackWindowTest : public WindowShotTest {};

// The blackjack table in the window after one deal: the felt, the dealt faces and the deck.
TEST_F(BlackjackWindowTest, ADealShowsCardsOnTheFeltUnderXvfb) {
    std::ofstream(dir / "deal.txt") << "wait 2.5\ntap BtnDeal\nwait 2\nexpect text labCredits Credits: 950\n";
    ASSERT_NO_FATAL_FAILURE(Shoot("--scene Blackjack --seed 3 --script " + (dir / "deal.txt").string()));
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;

    EXPECT_GT(CountNear(pic, 0x1f, 0x5a, 0x3a, 12), 200000u) << "no felt";
    EXPECT_GT(CountNear(pic, 250, 248, 240, 8), 20000u) << "no card faces";
    EXPECT_GT(CountNear(pic, 130, 25, 35, 22), 5000u) << "no card backs";
}

}  // namespace
