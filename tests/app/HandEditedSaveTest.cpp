// Saves made or edited by hand, played as a player would start them: the game starts, keeps what it
// can read and says what it could not, once each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/GameRun.h"
#include "support/LevelProgress.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

using cellblock_test::GameRun;
using cellblock_test::RunGame;

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class HandEditedSaveTest : public ::testing::Test {
  protected:
    const cellblock_test::ScratchFolder scratch{"cellblock_handedit"};
    const fs::path data = scratch.path() / "data";
};

// A store file holding one value nested 50,000 deep used to end every start in a stack overflow.
TEST_F(HandEditedSaveTest, StoresNestedFarTooDeepAreSetAsideAndTheGameStarts) {
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    struct Case {
        const char* file;
        const char* flags;
        const char* line;
    };
    const Case cases[] = {
        {"prefs.json", "", "preference file "},
        {"app_preferences.json", "--platform android", "app preference file "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / c.file) << R"({"dollar": {"i": 5}, "Deep": )" << deep << "}";
        GameRun r = RunGame(std::string(c.flags) + " --max-seconds 4 --data-dir " + data.string());
        EXPECT_EQ(r.code, 0) << r.output.substr(0, 2000);
        EXPECT_NE(
            r.output.find(c.line + (data / c.file).string() + " is damaged (nested deeper than 64 levels)"),
            std::string::npos)
            << r.output.substr(0, 2000);
        EXPECT_TRUE(fs::exists(data / (std::string(c.file) + ".damaged")));
    }
}

// A save edited by hand in every way found so far, played into level 1's fight: each bad entry
// costs itself only and is told once; out-of-range numbers are clamped; loadout ids the catalogue
// does not know are empty slots; experience at its limit survives the first kill.
TEST_F(HandEditedSaveTest, EveryBadEntryCostsItselfOnlyAndTheLevelPlays) {
    fs::create_directories(data);
    std::ofstream(data / "prefs.json", std::ios::binary)
        << "{\"mainGuide\": {\"i\": 21}, \"shiftAttackTypeGuide\": {\"i\": 1},\n"
           "\"lastSignTime\": {\"s\": \"-9223372036854775808\"},\n"
           "\"signinEquipTime\": {\"s\": \"4010,9223372036854775807,\"},\n"
           "\"surviveRecoveryTimesBeginTime\": {\"s\": \"-9223372036854775808\"},\n"
           "\"playerExp\": {\"i\": 2147483647}, \"dollar\": {\"i\": 99999999999},\n"
           "\"goldBar\": {\"i\": -2147483649},\n"
           "\"\xff\xfe\": {\"i\": 1}, \"\\ud800\": {\"i\": 2},\n"
           "\"playerHonor\": {\"i\": 3}, \"playerHonor\": {\"i\": 4},\n"
           "\"equippedRangedId\": {\"i\": 99990}, \"EquippedProps_0\": {\"i\": 55550}}";
    const std::string script = std::string(CELLBLOCK_TEST_DATA) + "/app/scripts/fight_prisoners.txt";
    GameRun r = RunGame("--seed 1 --level 1 --script " + script + " --data-dir " + data.string());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_FALSE(fs::exists(data / "prefs.json.damaged"));
    for (const char* line : {
             "bad preference lastSignTime \"-9223372036854775808\", read as 0",
             "bad preference surviveRecoveryTimesBeginTime \"-9223372036854775808\", read as 0",
             "preference key \"\\xFF\\xFE\" is not readable text; its entry is ignored",
             "preference key \"\\ud800\" is not readable text; its entry is ignored",
             "preference playerHonor is written more than once; the last readable one is kept",
             "preference dollar 99999999999 is beyond a whole number's range; read as 2147483647",
             "preference goldBar -2147483648 is outside 0 to 2147483647; read as 0",
             "preference equippedRangedId 99990 is outside the equipment catalogue; read as -1",
             "preference EquippedProps_0 55550 is outside the equipment catalogue; read as -1",
         }) {
        EXPECT_EQ(Occurrences(r.output, line), 1) << line << "\n" << r.output;
    }
}

// A pistol saved into the melee slot once left level 1 unwinnable (the fight's knife attacks fired
// a gun that was not there); a level-5 axe never bought fought as one. Both read as an empty slot.
TEST_F(HandEditedSaveTest, ALoadoutOfTheWrongKindOrANeverBoughtLevelPlaysLevelOneThrough) {
    fs::create_directories(data);
    for (const char* loadout : {R"("equippedMeleeId": {"i": 2010})", R"("equippedMeleeId": {"i": 1045})"}) {
        SCOPED_TRACE(loadout);
        cellblock_test::WriteLevelProgress(data, 0);
        std::ifstream in(data / "prefs.json");
        std::string prefs((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        prefs.insert(prefs.rfind('}'), std::string(", ") + loadout);
        std::ofstream(data / "prefs.json", std::ios::binary | std::ios::trunc) << prefs;
        const std::string script = std::string(CELLBLOCK_TEST_DATA) + "/app/levels/story_01.txt";
        GameRun r = RunGame("--seed 1 --level 1 --script " + script + " --data-dir " + data.string());
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(Occurrences(r.output, "preference equippedMeleeId "), 1) << r.output;
    }
}

}  // namespace
