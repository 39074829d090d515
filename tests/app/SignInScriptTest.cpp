// The sign-in calendar as a player meets it over two days: separate launches of the headless game
// on chosen dates, each claiming that day's cell, with the currencies checked in the saved store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameRun.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

using cellblock_test::GameRun;
using cellblock_test::RunGame;

TEST(SignInScriptTest, TwoDatesClaimTheirDaysAndKeepTheCurrencies) {
    const cellblock_test::ScratchFolder scratch("cellblock_signin");
    const fs::path data = scratch.path() / "data";
    const std::string scripts = std::string(CELLBLOCK_TEST_DATA) + "/app/scripts/";
    const std::string dataDir = " --data-dir " + data.string();
    // The first launch shows the main menu whatever the calendar holds.
    for (const char* launch :
         {"first_launch.txt --date 2027-03-09T09:00:00", "signin_first_day.txt --date 2027-03-09T18:30:00",
          "signin_next_day.txt --date 2027-03-10T08:15:00"}) {
        const GameRun run = RunGame("--script " + scripts + launch + dataDir);
        ASSERT_EQ(run.code, 0) << run.output;
    }

    std::ifstream prefs(data / "prefs.json");
    auto doc = nlohmann::json::parse(prefs, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc["signinTimes"]["i"], 2);
    EXPECT_EQ(doc["dollar"]["i"], 1330);
    EXPECT_EQ(doc["goldBar"]["i"], 2);
}

}  // namespace
