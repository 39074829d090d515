/*
 * Checks the preference store from outside: values go in through Prefs, the file is written or
 * damaged by hand, and Prefs::Open is called again to play the next start of the game. Open
 * replaces what is in memory with what the file holds, so one process can test a restart. Tests of
 * bad input write the text, start a LogCapture, open the file, then look at the surviving keys,
 * the log and whether the file was set aside. A store that cannot save says so through
 * notSavedReason and a false result from Save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/TypedValueText.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

class PrefsTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The process id and test name keep tests that run side by side out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("cellblock-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same id may have left. The folder is therefore
        // missing when Open is called, and that must not be an error.
        fs::remove_all(dir);
        file = dir / "prefs.json";
        ASSERT_TRUE(Prefs::Open(file));
    }
    void TearDown() override {
        fs::remove_all(dir);
        CoreTest::TearDown();
    }
    fs::path dir;
    fs::path file;
};

TEST_F(PrefsTest, ValuesByTypeWithDefaults) {
    EXPECT_EQ(Prefs::GetInt("Gold", 7), 7);
    Prefs::SetInt("Gold", 120);
    Prefs::SetFloat("Music", 0.5f);
    Prefs::SetString("Name", "Dorm");
    EXPECT_EQ(Prefs::GetInt("Gold"), 120);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 0.5f);
    EXPECT_EQ(Prefs::GetString("Name"), "Dorm");
    // The stored 120 is not converted to a float: the caller gets its own default, 3.
    EXPECT_EQ(Prefs::GetFloat("Gold", 3), 3) << "a value of another type reads as the default";
    EXPECT_TRUE(Prefs::HasKey("Name"));
    Prefs::DeleteKey("Name");
    EXPECT_FALSE(Prefs::HasKey("Name"));
    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::keyCount(), 0);
}

TEST_F(PrefsTest, RestartSeesFlushedValuesOnly) {
    Prefs::SetInt("Saved", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("Unsaved", 2);
    // Opening again does not flush first, so the value set after the last Save is gone.
    ASSERT_TRUE(Prefs::Open(file));  // as a new process would
    EXPECT_EQ(Prefs::GetInt("Saved"), 1);
    EXPECT_FALSE(Prefs::HasKey("Unsaved"));
}

TEST_F(PrefsTest, FocusLossAndQuitFlush) {
    Prefs::SetInt("A", 1);
    // Losing focus must save by itself, as no Save is called before the file is opened again.
    // Shutdown is checked the same way below.
    engine::Engine::SetFocus(false);
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    Prefs::SetInt("B", 2);
    engine::Engine::Shutdown();
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("B"), 2);
}

// A second start in the same process, before it opens a store of its own, must neither flush into
// the first run's file nor inherit its refusal to save.
TEST_F(PrefsTest, ATornDownEngineLetsGoOfItsFile) {
    Prefs::SetInt("Gold", 1);
    ASSERT_TRUE(Prefs::Save());
    engine::Engine::Reset();
    EXPECT_EQ(Prefs::file(), fs::path());
    EXPECT_FALSE(Prefs::HasKey("Gold"));
    engine::LogCapture log;
    Prefs::SetInt("Gold", 2);
    // With no file open, a save has nothing to do and counts as done. Reading 1 and not 2 after
    // the next Open shows that nothing reached the old file.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Gold"), 1);

    // This path gives the store a reason to refuse saving; the Reset that follows must clear it.
    ASSERT_TRUE(Prefs::Open("/proc/self/prefs.json"));
    ASSERT_FALSE(Prefs::notSavedReason().empty());
    engine::Engine::Reset();
    EXPECT_EQ(Prefs::notSavedReason(), "");
}

TEST_F(PrefsTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    fs::create_directories(dir);
    std::ofstream(file) << "{\"Gold\": {\"i\": 5}, trunc";
    engine::LogCapture log;
    // Open still succeeds: the damaged text is moved to a copy beside it and the store starts with
    // no keys.
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::keyCount(), 0);
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.damaged"));
    EXPECT_FALSE(fs::exists(file));

    // A second damaged file does not overwrite the first copy.
    std::ofstream(file) << "garbage";
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.damaged-1"));
}

TEST_F(PrefsTest, BadValuesAreSkippedNotFatal) {
    fs::create_directories(dir);
    // "Odd" is valid JSON but not an object with a typed value, so it is dropped and named in the
    // log while its neighbours load.
    std::ofstream(file) << R"({"Gold": {"i": 5}, "Odd": [1, 2], "Name": {"s": "x"}})";
    engine::LogCapture log;
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Gold"), 5);
    EXPECT_EQ(Prefs::GetString("Name"), "x");
    EXPECT_FALSE(Prefs::HasKey("Odd"));
    EXPECT_TRUE(log.Contains("Odd"));
}

// A hand edit that breaks one value costs that key, not the whole file.
TEST_F(PrefsTest, OneUnreadableValueCostsThatKeyOnly) {
    // "Huge" alone makes the JSON parser refuse the whole text; the entries around it still count.
    for (const char* bad : {R"({"f": 1e999})", R"({"i": "12"})", R"({"i": 01})", R"([{"x": "]},"}])"}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Good entries stand on both sides of the bad ones. The text of "Name" holds a comma, a
        // brace and an escaped quote, so entries cannot be split at the first such character; the
        // last bad value tries the same with brackets inside a string.
        std::ofstream(file) << R"({"Gold": {"i": 5}, "Huge": {"f": -1e999}, "Bad": )" << bad
                            << R"(, "Name": {"s": "a,}b\""}})";
        engine::LogCapture log;
        ASSERT_TRUE(Prefs::Open(file));
        EXPECT_EQ(Prefs::GetInt("Gold"), 5) << bad;
        EXPECT_EQ(Prefs::GetString("Name"), "a,}b\"") << bad;
        // "Gold" and "Name" remain; "Huge" and "Bad" are both dropped.
        EXPECT_EQ(Prefs::keyCount(), 2) << bad;
        EXPECT_TRUE(log.Contains("preference Huge has a bad value ({\"f\": -1e999})")) << bad;
        EXPECT_TRUE(log.Contains(std::string("preference Bad has a bad value (") + bad + ")")) << bad;
        EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged")) << bad;
    }
    // A file whose object itself is broken is still set aside whole.
    for (const char* broken :
         {R"({"Gold": {"f": 1e999}, )", R"({"Gold": {"f": 1e999}} x)", R"({Gold: 1e999})"}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The three texts are an object that never closes, one with something after its end, and
        // one whose key has no quotes. In none of them can the entries be told apart reliably, so
        // nothing is kept.
        std::ofstream(file) << broken;
        ASSERT_TRUE(Prefs::Open(file));
        EXPECT_EQ(Prefs::keyCount(), 0) << broken;
        EXPECT_TRUE(fs::exists(dir / "prefs.json.damaged")) << broken;
    }
}

TEST_F(PrefsTest, AValueOfTheWrongTypeIsToldOnceAndReadAsTheDefault) {
    fs::create_directories(dir);
    std::ofstream(file) << R"({"Gold": {"s": "lots"}})";
    ASSERT_TRUE(Prefs::Open(file));
    engine::LogCapture log;
    EXPECT_EQ(Prefs::GetInt("Gold", 7), 7);
    EXPECT_EQ(Prefs::GetInt("Gold", 7), 7);
    // Both reads return the default, but only the first one logs, so a value read every frame does
    // not flood the log.
    EXPECT_EQ(log.Count("preference Gold holds lots where a whole number belongs"), 1);
}

// Megabytes of damage would be read and rewritten at every save.
TEST_F(PrefsTest, AFileFarLargerThanAnyTheGameWritesIsSetAsideUnread) {
    fs::create_directories(dir);
    {
        // The padding alone is as long as the limit, so the text around it takes the file over.
        // The inner block closes the stream, which writes everything out before Open looks at the
        // size.
        std::ofstream out(file);
        out << R"({"Gold": {"i": 5}, "Pad": {"s": ")" << std::string(engine::kMaxStoreFileBytes, 'x')
            << R"("}})";
    }
    engine::LogCapture log;
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::keyCount(), 0);
    EXPECT_TRUE(log.Contains("far more than the game ever writes"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.damaged"));
    // Setting the file aside frees its name, so this run can save as usual.
    EXPECT_EQ(Prefs::notSavedReason(), "");
}

TEST_F(PrefsTest, FolderThatCannotBeMadeIsAnError) {
    fs::create_directories(dir);
    std::ofstream(dir / "plainfile") << "x";
    engine::LogCapture log;
    // A plain file stands where a folder is needed. Here Open itself fails, unlike with a damaged
    // or unreadable file, where it succeeds and the game can go on.
    EXPECT_FALSE(Prefs::Open(dir / "plainfile" / "sub" / "prefs.json"));
}

// A process killed at any moment of a flush leaves the old or the new complete file.
TEST_F(PrefsTest, KillDuringFlushLeavesACompleteFile) {
    // Enough keys to make a flush take a while, so that some of the kills land inside one.
    constexpr int kKeys = 3000;
    // The kill comes later each round, from 3 ms up to 3000 + 11 * 2500 = 30500 microseconds, to
    // hit different moments. The file stays between rounds, so later children replace one that is
    // already complete.
    for (int round = 0; round < 12; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs::Open(file);
            for (int generation = 1;; ++generation) {
                // Gives each key the same number before saving, so a file that mixes two flushes
                // shows up as keys that disagree.
                for (int k = 0; k < kKeys; ++k) Prefs::SetInt("key" + std::to_string(k), generation);
                Prefs::Save();
            }
        }
        ::usleep(3000 + round * 2500);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        if (!fs::exists(file)) continue;  // killed before the first rename
        std::ifstream in(file);
        auto doc = nlohmann::json::parse(in, nullptr, false);
        // Parsing without exceptions returns a discarded value for torn text, which is checked
        // before anything is read from it.
        ASSERT_FALSE(doc.is_discarded()) << "round " << round << ": the file is torn";
        ASSERT_EQ(doc.size(), static_cast<size_t>(kKeys));
        int generation = doc["key0"]["i"].get<int>();
        for (auto& [key, value] : doc.items()) ASSERT_EQ(value["i"].get<int>(), generation) << key;
    }
}

}  // namespace

namespace {

// Returns the whole content, or an empty string when the file cannot be opened.
std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// An existing file the game cannot read holds progress it must not write over.
TEST_F(PrefsTest, UnreadableFileIsNeverWrittenOver) {
    struct Case {
        const char* name;
        bool needsNonRoot;  // permission bits do not stop root
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"a folder in its place", false, [](const fs::path& file) { fs::create_directories(file); }},
        {"no read permission", true,
         [](const fs::path& file) {
             std::ofstream(file) << R"({"Gold": {"i": 900}})";
             // Leaves the file writable but not readable, so the store must refuse because it
             // could not read it, not because a write would fail.
             fs::permissions(file, fs::perms::owner_write);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) continue;
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file);
        engine::LogCapture log;
        // Open reports success because the store still works in memory; what is refused is saving.
        ASSERT_TRUE(Prefs::Open(file));
        EXPECT_TRUE(log.Contains("progress will not be saved this run"));
        EXPECT_FALSE(Prefs::notSavedReason().empty());
        Prefs::SetInt("Gold", 1);
        EXPECT_FALSE(Prefs::Save()) << "a refused save is not reported as done";
        // Shutdown flushes too, so it must respect the refusal: no temporary file, no copy set
        // aside, and the original left in place.
        engine::Engine::Shutdown();
        EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
        EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged"));
        // Gives the read permission back, or the comparison below could not see the text. The
        // folder case has no text to compare.
        fs::permissions(file, fs::perms::owner_all);
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(FileText(file), R"({"Gold": {"i": 900}})");
        }
        EXPECT_TRUE(fs::exists(file));
    }
}

TEST_F(PrefsTest, FolderThatCannotBeWrittenIsReportedAtOpen) {
    // Not even root may make files under /proc.
    engine::LogCapture log;
    ASSERT_TRUE(Prefs::Open("/proc/self/prefs.json"));
    EXPECT_NE(Prefs::notSavedReason().find("cannot be written"), std::string::npos)
        << Prefs::notSavedReason();
    EXPECT_TRUE(log.Contains("progress will not be saved this run"));

    // The refusal belongs to the file that was open; opening a good one ends it.
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::notSavedReason(), "");
}

TEST_F(PrefsTest, LeftoverOfAKilledFlushIsRemovedAtOpen) {
    fs::create_directories(dir);
    std::ofstream(file) << R"({"Gold": {"i": 5}})";
    // A flush writes to this name first, so a cut-off one here beside a whole main file is what a
    // kill leaves. The main file is the one to trust.
    std::ofstream(dir / "prefs.json.tmp") << R"({"Gold": {"i)";
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
    EXPECT_EQ(Prefs::GetInt("Gold"), 5);
}

// A damage that comes back at every start keeps only the newest few copies.
TEST_F(PrefsTest, OnlyTheNewestDamagedCopiesAreKept) {
    fs::create_directories(dir);
    // Three more starts than copies kept, so the three oldest copies must be gone at the end.
    const int starts = engine::AtomicFile::kKeptCopies + 3;
    for (int n = 0; n < starts; ++n) {
        std::ofstream(file) << "damage " << n;
        ASSERT_TRUE(Prefs::Open(file));
    }
    std::vector<std::string> kept;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("prefs.json.damaged", 0) == 0)
            kept.push_back(FileText(entry.path()));
    // A folder is listed in no fixed order, so the texts are sorted. Text order matches number
    // order only while the kept numbers have the same count of digits.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> newest;
    for (int n = starts - engine::AtomicFile::kKeptCopies; n < starts; ++n)
        newest.push_back("damage " + std::to_string(n));
    EXPECT_EQ(kept, newest);
}

// A value that does not fit would be written as null and vanish after one save.
TEST_F(PrefsTest, NumbersThatDoNotFitAreRefused) {
    Prefs::SetFloat("Music", 0.5f);
    engine::LogCapture log;
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        // A refused value leaves the earlier 0.5 in place rather than removing the key.
        Prefs::SetFloat("Music", bad);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("Music"), 0.5f);
    }
    EXPECT_TRUE(log.Contains("Music"));

    fs::create_directories(dir);
    std::ofstream(file) << R"({"Big": {"f": 1e300}, "Wide": {"i": 99999999999}, "Real": {"i": 1e10},
                               "Huge": {"i": 18446744073709551615}, "Gold": {"i": -2147483648}, "Vol": {"f": 3.5}})";
    ASSERT_TRUE(Prefs::Open(file));
    for (const char* key : {"Big", "Real"}) {
        // 1e300 is a valid double but too large for a float, and 1e10 is written as a real number
        // where a whole one belongs; both keys are dropped.
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
        EXPECT_TRUE(log.Contains(std::string("preference ") + key + " has a bad value")) << key;
    }
    // The lowest int fits exactly, so it must load unchanged.
    EXPECT_EQ(Prefs::GetInt("Gold"), -2147483648);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Vol"), 3.5f);
}

// A whole number beyond an int is read as the nearest one, so that the key's own range can clamp
// it as it clamps any other value; it is not dropped for its default.
TEST_F(PrefsTest, WholeNumbersBeyondAnIntReadAsTheNearestOne) {
    fs::create_directories(dir);
    std::ofstream(file) << R"({"Wide": {"i": 99999999999}, "Low": {"i": -2147483649},
                               "Huge": {"i": 18446744073709551615}})";
    engine::LogCapture log;
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Wide"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("Low"), std::numeric_limits<int>::min());
    // This is the largest unsigned 64-bit number. Taken as a signed one it would turn into -1, so
    // it has to be compared before any such conversion.
    EXPECT_EQ(Prefs::GetInt("Huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(log.Count("preference Wide 99999999999 is beyond a whole number's range; read as 2147483647"),
              1);
    EXPECT_EQ(log.Count("preference Low -2147483649 is beyond a whole number's range; read as -2147483648"),
              1);
    // Clamping has a log line of its own; the value is kept, so it must not also be reported as
    // bad.
    EXPECT_EQ(log.Count("has a bad value"), 0);
}

// Reading a value recurses into it, so a hand-made file nested tens of thousands deep would end the
// process at every start. Such a file is damage: set aside like any other, and the store starts.
TEST_F(PrefsTest, AFileNestedFarDeeperThanTheGameWritesIsSetAside) {
    // The outer object counts as a level, so 64 arrays inside it make 65, just past the bound of
    // 64. The larger depths are there to show that the check itself does not run out of stack.
    for (int depth : {64, 12000, 50000}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file) << R"({"Gold": {"i": 5}, "Deep": )" << std::string(depth, '[')
                            << std::string(depth, ']') << "}";
        engine::LogCapture log;
        ASSERT_TRUE(Prefs::Open(file)) << depth;
        EXPECT_EQ(Prefs::keyCount(), 0) << depth;
        EXPECT_TRUE(log.Contains("is damaged (nested deeper than 64 levels)")) << depth;
        EXPECT_TRUE(fs::exists(dir / "prefs.json.damaged")) << depth;
    }
    // Within the bound it is only a bad value.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // 62 arrays and the outer object make 63 levels, so the file is read and only "Deep" is lost.
    std::ofstream(file) << R"({"Gold": {"i": 5}, "Deep": )" << std::string(62, '[') << std::string(62, ']')
                        << "}";
    engine::LogCapture log;
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Gold"), 5);
    // The value is 124 characters long, but the log shows just the first 40 and then dots.
    EXPECT_EQ(log.Count("preference Deep has a bad value (" + std::string(40, '[') + "...); ignored"), 1);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged"));
}

// A key that is not text costs its own entry, as a bad value does, and the log line shows what was
// written without passing bytes that are not text on.
TEST_F(PrefsTest, AnEntryWhoseKeyOrTextIsNotTextCostsThatEntryOnly) {
    struct Case {
        std::string entry;
        std::string line;
    };
    // Two cases hold raw bytes that are not UTF-8, one in a key and one in a value; the other two
    // hold half of a surrogate pair written as an escape. Raw bytes appear in the log as \xFF and
    // the like, while escapes appear as they were typed.
    const Case cases[] = {
        {"\"\xff\xfe\": {\"i\": 1}",
         "preference key \"\\xFF\\xFE\" is not readable text; its entry is ignored"},
        {R"("\ud800": {"i": 1})", R"(preference key "\ud800" is not readable text; its entry is ignored)"},
        {R"("a\udc00b": {"s": "x"})",
         R"(preference key "a\udc00b" is not readable text; its entry is ignored)"},
        {"\"Bad\": {\"s\": \"\xff\x01\"}", R"(preference Bad has a bad value ({"s": "\xFF\x01"}); ignored)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file) << R"({"Gold": {"i": 5}, )" << c.entry << R"(, "Name": {"s": "x"}})";
        engine::LogCapture log;
        ASSERT_TRUE(Prefs::Open(file));
        EXPECT_EQ(Prefs::GetInt("Gold"), 5);
        EXPECT_EQ(Prefs::GetString("Name"), "x");
        // Only the entries before and after the bad one are left.
        EXPECT_EQ(Prefs::keyCount(), 2);
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged"));
    }
}

TEST_F(PrefsTest, AKeyWrittenTwiceIsToldAndItsLastReadableValueKept) {
    fs::create_directories(dir);
    std::ofstream(file)
        << R"({"Gold": {"i": 1}, "Name": {"s": "x"}, "Gold": {"i": 2}, "Name": {"i": 1e999}})";
    engine::LogCapture log;
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Gold"), 2);
    // The second "Name" cannot be read, so it does not replace the first: the last readable value
    // wins, not the last written. For "Gold" both can be read, and 2 replaces 1.
    EXPECT_EQ(Prefs::GetString("Name"), "x");
    EXPECT_EQ(log.Count("preference Gold is written more than once; the last readable one is kept"), 1);
    EXPECT_EQ(log.Count("preference Name is written more than once"), 1);
}

}  // namespace
