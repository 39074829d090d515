// The seed sweep's gate on spoilt views, over a stand-in game that reports a stretch on the runs it
// is told to: the sweep prints each with its seed and script, and with --views-as-readme fails when
// more runs have one than README.md's figure for seeds 2-100, which it must be able to read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kRoot = std::string(CELLBLOCK_TEST_DATA) + "/..";

// The README's figure for seeds 2-100, as CI's sweep reads it; -1 when there is none.
int ReadmeFigure() {
    std::ifstream in(kRoot + "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    std::string flat = std::regex_replace(text.str(), std::regex("\\s+"), " ");
    std::smatch m;
    if (!std::regex_search(flat, m, std::regex("`scripts/sweep-seeds 2 100` finds (\\d+) runs?"))) return -1;
    return std::stoi(m[1]);
}

class SweepSeedsTest : public ::testing::Test {
  protected:
    // A game that wins every run and reports a spoilt view on the first `spoilt` runs of a sweep
    // from seed 2 over every script (31 a seed, in the sweep's order of names).
    void StandIn(int spoilt) {
        game_ = folder_.path() / "cellblock";
        std::ofstream(game_)
            << "#!/bin/sh\nseed=0; name=\n"
            << "while [ $# -gt 0 ]; do\n"
            << "  [ \"$1\" = --seed ] && seed=$2; [ \"$1\" = --script ] && name=$(basename \"$2\" .txt)\n"
            << "  shift\ndone\n"
            << "case $name in story_*) i=$(expr \"${name#story_}\" - 1);; *) i=30;; esac\n"
            << "if [ $(( (seed - 2) * 31 + i )) -lt " << spoilt << " ]; then\n"
            << "  echo \"view blocked: OutdoorScene from frame 7 for 1.50 s (camera on the head), "
               "player at (1.0, 0.1, 2.0)\"\nfi\nexit 0\n";
        fs::permissions(game_, fs::perms::owner_all);
    }
    std::pair<int, std::string> Sweep(const std::string& args) {
        const std::string command =
            "CELLBLOCK_BIN=\"" + game_.string() + "\" " + kRoot + "/scripts/sweep-seeds " + args + " 2>&1";
        std::string report;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return {-1, "could not start the sweep"};
        std::array<char, 512> buffer;
        while (fgets(buffer.data(), buffer.size(), pipe)) report += buffer.data();
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, report};
    }

    cellblock_test::ScratchFolder folder_{"sweep_seeds"};
    fs::path game_;
};

TEST_F(SweepSeedsTest, EachStretchIsPrintedWithItsSeedAndScriptAndCounted) {
    StandIn(31 + 1);  // every script at seed 2, story_01 at seed 3
    const auto [status, report] = Sweep("2 4 3 story_01 story_02");
    EXPECT_EQ(status, 0) << report;  // no gate asked for
    for (const char* run : {"seed 2 story_01", "seed 2 story_02", "seed 3 story_01"})
        EXPECT_NE(report.find(std::string(run) + ": view blocked: OutdoorScene from frame 7 for 1.50 s"),
                  std::string::npos)
            << report;
    EXPECT_EQ(report.find("seed 3 story_02: view"), std::string::npos) << report;
    EXPECT_NE(report.find("views: 3 of 6 runs"), std::string::npos) << report;
}

TEST_F(SweepSeedsTest, TheGateLetsTheReadmesFigureAndNoMore) {
    const int figure = ReadmeFigure();
    ASSERT_GE(figure, 0) << "README.md gives no \"`scripts/sweep-seeds 2 100` finds N runs\"";
    StandIn(figure);
    auto [status, report] = Sweep("2 100 3 --views-as-readme");
    EXPECT_EQ(status, 0) << report;
    StandIn(figure + 1);
    std::tie(status, report) = Sweep("2 100 3 --views-as-readme");
    EXPECT_EQ(status, 1) << report;
    EXPECT_NE(report.find("1 runs more with a spoilt view than README.md states"), std::string::npos)
        << report;
    // Seeds the README gives no figure for are refused rather than let through.
    std::tie(status, report) = Sweep("2 50 3 --views-as-readme");
    EXPECT_EQ(status, 2) << report;
}

}  // namespace
