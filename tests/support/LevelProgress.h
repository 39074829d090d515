// The progress a play-through starts from: a player who has won the levels before the one he plays.
#pragma once

#include <filesystem>
#include <fstream>

namespace cellblock_test {

// Writes prefs.json into `dataDir` for a player who has won `won` levels: the main menu has closed
// the tutorial, each mini-game's first-time lesson is behind him, and his purse pays for a few
// skipped games. scripts/sweep-seeds writes the same progress for its runs under other seeds.
inline void WriteLevelProgress(const std::filesystem::path& dataDir, int won, int goldBars = 0,
                               long long dollars = -1) {
    std::ofstream(dataDir / "prefs.json")
        << R"({"goldBar": {"i": )" << goldBars
        << R"(}, "tutorialCompleteFlag": {"i": 1}, "mainGuide": {"i": 21}, "playerLevel": {"i": )" << 1 + won
        << R"(}, "dollar": {"i": )" << (dollars >= 0 ? dollars : 1000 + 1000 * won)
        << R"(}, "UNLOCK_LEVEL_ID": {"i": )" << won
        << R"(}, "needleUnlockGame": {"i": 1}, "RotateDataUnlockGame": {"i": 1},)"
        << R"( "GUESSDataUnlockGame": {"i": 1}, "trimthreadUnlockGame": {"i": 1}, "shiftAttackTypeGuide": {"i": )"
        << (won >= 2 ? 1 : 0) << "}}";
}

}  // namespace cellblock_test
