/*
 * Tests how text is encoded, where its path leads and how it reaches the disk. Text goes in as
 * UTF-8 and is stored as big-endian UTF-16 behind a byte order mark, through a temporary file
 * beside the target, so a failed write leaves the old content in place. The output root and the
 * log echo are global, so the fixture sets both before a test and turns the echo back on
 * afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/authoring/WriteFile.h"

namespace fs = std::filesystem;

namespace {

class WriteFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        dir_ = fs::temp_directory_path() / ("cellblock-writefile-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        WriteFile::SetOutputRoot(dir_);
    }
    void TearDown() override {
        engine::Engine::Reset();
        fs::remove_all(dir_);
        engine::Log::SetEcho(true);
    }
    fs::path dir_;
};

// Builds expected bytes from numbers. A plain string literal wouldn't do, since a string made from
// a char pointer stops at the first zero byte and UTF-16 text in Latin letters is full of them.
std::string Bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

TEST_F(WriteFileTest, EncodesUtf16BigEndianWithAByteOrderMark) {
    struct Case {
        const char* text;
        std::string bytes;
    };
    const Case cases[] = {
        {"", Bytes({0xFE, 0xFF})},
        {"A", Bytes({0xFE, 0xFF, 0x00, 0x41})},
        {"\xC3\xA9]", Bytes({0xFE, 0xFF, 0x00, 0xE9, 0x00, 0x5D})},
        {"\xE2\x82\xAC", Bytes({0xFE, 0xFF, 0x20, 0xAC})},
        // Beyond the basic plane: a surrogate pair.
        {"\xF0\x9F\x98\x80", Bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00})},
        // A broken sequence turns into the replacement character, the rest survives.
        {"\xC3x", Bytes({0xFE, 0xFF, 0xFF, 0xFD, 0x00, 0x78})},
    };
    // For the pair, U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its
    // lower ten, 0x200, give DE00.
    for (const Case& c : cases) EXPECT_EQ(WriteFile::EncodeUtf16BE(c.text), c.bytes) << c.text;
}

TEST_F(WriteFileTest, WritesTheFileAndReadsBackThroughTheResourceDecoder) {
    // The last character takes two bytes in UTF-8, so the round trip covers more than plain ASCII.
    const std::string text = "1.235,0,-2.5|0,90,0|1||]\xC3\xA9";
    ASSERT_TRUE(WriteFile::StoreData("./Assets/Resources/Layout.txt", text));
    const std::string bytes = engine::ReadFileBytes(dir_ / "Layout.txt");
    EXPECT_EQ(bytes.substr(0, 2), Bytes({0xFE, 0xFF}));
    EXPECT_EQ(engine::Resources::DecodeText(bytes), text);
}

// The exact four bytes prove that no tail of the longer text survives. The temporary file must be
// gone once the write has succeeded.
TEST_F(WriteFileTest, AShorterTextReplacesTheOldFileWhole) {
    ASSERT_TRUE(WriteFile::StoreData("./Assets/Resources/Data.txt", "a long old layout"));
    ASSERT_TRUE(WriteFile::StoreData("./Assets/Resources/Data.txt", "A"));
    EXPECT_EQ(engine::ReadFileBytes(dir_ / "Data.txt"), Bytes({0xFE, 0xFF, 0x00, 0x41}));
    EXPECT_FALSE(fs::exists(dir_ / "Data.txt.tmp"));
}

TEST_F(WriteFileTest, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    ASSERT_TRUE(WriteFile::StoreData("./Assets/Resources/Data.txt", "old"));
    const std::string before = engine::ReadFileBytes(dir_ / "Data.txt");
    // A folder where the temporary file would go makes the write fail before the old file is touched.
    fs::create_directories(dir_ / "Data.txt.tmp");
    // Capture starts after the successful first write, so the count of one error belongs to the
    // failing call alone.
    engine::LogCapture log;
    EXPECT_FALSE(WriteFile::StoreData("./Assets/Resources/Data.txt", "new"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_EQ(engine::ReadFileBytes(dir_ / "Data.txt"), before);

    // A missing folder fails the same way, and makes nothing.
    log.Clear();
    EXPECT_FALSE(WriteFile::StoreData("./Assets/Resources/NoFolder/Data.txt", "x"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
    EXPECT_FALSE(fs::exists(dir_ / "NoFolder"));
}

// Three cases: the editor prefix is replaced by the output root, a path without that prefix stays
// as it is, and with an empty output root the prefix leads to the resource root instead.
TEST_F(WriteFileTest, OnlyTheEditorResourceFolderIsRedirected) {
    EXPECT_EQ(WriteFile::ResolvePath("./Assets/Resources/Data/QDX_LevelData/x.txt"),
              dir_ / "Data/QDX_LevelData/x.txt");
    EXPECT_EQ(WriteFile::ResolvePath("other/x.txt"), fs::path("other/x.txt"));
    WriteFile::SetOutputRoot({});
    // The resource root is global, so it is kept and put back. The check between them is an
    // EXPECT, which doesn't leave the test on failure, so the restore still runs.
    const fs::path before = engine::Resources::Root();
    engine::Resources::SetRoot(dir_ / "res");
    EXPECT_EQ(WriteFile::ResolvePath("./Assets/Resources/Data/x.txt"), dir_ / "res" / "Data/x.txt");
    engine::Resources::SetRoot(before);
}

}  // namespace
