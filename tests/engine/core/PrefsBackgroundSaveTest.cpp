// Saves handed to the writer thread: they reach the file by a later frame or at teardown, an
// immediate save is never overwritten by an older one, and a failed write is told and tried again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "CoreFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

class PrefsBackgroundSaveTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        dir = fs::temp_directory_path() / ("cellblock-bgsave-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        file = dir / "prefs.json";
        ASSERT_TRUE(Prefs::Open(file));
    }
    void TearDown() override {
        CoreTest::TearDown();
        fs::remove_all(dir);
    }
    // The count in the file as it stands; -1 when there is none.
    int CountOnDisk() const {
        std::ifstream in(file);
        auto doc = nlohmann::json::parse(in, nullptr, false);
        return doc.is_object() && doc.contains("Count") ? doc["Count"].value("i", -1) : -1;
    }
    // Steps frames until the file holds `count`, for at most five seconds.
    bool FramesUntilOnDisk(int count) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (CountOnDisk() != count && std::chrono::steady_clock::now() < end) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return CountOnDisk() == count;
    }
    fs::path dir;
    fs::path file;
};

TEST_F(PrefsBackgroundSaveTest, EverySaveAskedForReachesTheFile) {
    // Many saves in one frame: the ones asked for while a write is under way go as one, next.
    for (int i = 1; i <= 20; ++i) {
        Prefs::SetInt("Count", i);
        ASSERT_TRUE(Prefs::SaveInBackground());
    }
    EXPECT_TRUE(FramesUntilOnDisk(20)) << "the frames hand the waiting save over";

    Prefs::SetInt("Count", 21);
    Prefs::SaveInBackground();
    Prefs::SetInt("Count", 22);
    Prefs::SaveInBackground();
    Prefs::SetInt("Count", 23);  // a waiting save takes the values of the moment it is written
    engine::Engine::Reset();     // as a test's teardown or the end of a run
    EXPECT_GE(CountOnDisk(), 22);
}

TEST_F(PrefsBackgroundSaveTest, AnImmediateSaveIsNeverOverwrittenByAnOlderOne) {
    for (int i = 0; i < 30; ++i) {
        Prefs::SetInt("Count", i);
        Prefs::SaveInBackground();
        Prefs::SetInt("Count", 1000 + i);
        ASSERT_TRUE(Prefs::Save());
        EXPECT_EQ(CountOnDisk(), 1000 + i);
        Frames();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_EQ(CountOnDisk(), 1000 + i) << "round " << i;
    }
}

TEST_F(PrefsBackgroundSaveTest, AFailedWriteIsToldAndTheNextSaveTriesAgain) {
    Prefs::SetInt("Count", 1);
    ASSERT_TRUE(Prefs::Save());
    fs::create_directories(dir / "prefs.json.tmp");  // the writer cannot make its temporary file
    engine::LogCapture log;
    Prefs::SetInt("Count", 2);
    ASSERT_TRUE(Prefs::SaveInBackground());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!log.Contains("cannot save preferences") && std::chrono::steady_clock::now() < end) Frames();
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_EQ(CountOnDisk(), 1) << "the old file is untouched";
    EXPECT_FALSE(Prefs::Save()) << "still failing, and told so";

    fs::remove(dir / "prefs.json.tmp");
    EXPECT_TRUE(Prefs::Save()) << "the values of the failed write are still to be saved";
    EXPECT_EQ(CountOnDisk(), 2);
}

}  // namespace
