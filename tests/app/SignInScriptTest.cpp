// The sign-in calendar as a player meets it over two days: separate launches of the headless game
// on chosen dates, each claiming that day's cell, with the currencies checked in the saved store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

int RunGame(const std::string& args, std::string& output) {
    std::string cmd = std::string(CELLBLOCK_BIN) + " --headless " + args + " 2>&1";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) output.append(buf.data(), n);
    int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SignInScriptTest, TwoDatesClaimTheirDaysAndKeepTheCurrencies) {
    const fs::path data = fs::temp_directory_path() / ("cellblock-signin-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string scripts = std::string(CELLBLOCK_TEST_DATA) + "/app/scripts/";
    const std::string dataDir = " --data-dir " + data.string();
    std::string out;
    // The first launch shows the main menu whatever the calendar holds.
    ASSERT_EQ(RunGame("--script " + scripts + "first_launch.txt --date 2027-03-09T09:00:00" + dataDir, out),
              0)
        << out;
    ASSERT_EQ(
        RunGame("--script " + scripts + "signin_first_day.txt --date 2027-03-09T18:30:00" + dataDir, out), 0)
        << out;
    ASSERT_EQ(
        RunGame("--script " + scripts + "signin_next_day.txt --date 2027-03-10T08:15:00" + dataDir, out), 0)
        << out;

    std::ifstream prefs(data / "prefs.json");
    auto doc = nlohmann::json::parse(prefs, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    EXPECT_EQ(doc["signinTimes"]["i"], 2);
    EXPECT_EQ(doc["dollar"]["i"], 1330);
    EXPECT_EQ(doc["goldBar"]["i"], 2);
    fs::remove_all(data);
}

}  // namespace
