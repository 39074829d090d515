// Images read back as the pixels written, top row first; a missing or broken file fails with a log line.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/PngReader.h"
#include "engine/app/PngWriter.h"
#include "engine/core/Log.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Echo is a static switch of the log, so it outlives a test: SetUp turns it off and TearDown turns
// it on again, even after a failed ASSERT.
class PngReaderTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
    const cellblock_test::ScratchFolder scratch{"cellblock_pngread"};
    // A reference into scratch, so it must stay declared after it: members are initialised in the
    // order they are declared.
    const fs::path& dir = scratch.path();
};

TEST_F(PngReaderTest, ReadsBackWhatWasWritten) {
    // Six pixels of four bytes, 3 x 2 x 4 = 24. No two are alike, so swapped rows, columns or
    // channels break the comparison.
    const std::vector<uint8_t> rgba = {255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 0,
                                       10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 120};
    std::string file = (dir / "tiny.png").string();
    ASSERT_TRUE(engine::WritePng(file, 3, 2, rgba));
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(engine::ReadPng(file, &w, &h, &back));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(back, rgba);
}

TEST_F(PngReaderTest, AMissingOrBrokenFileFailsWithALogLine) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadPng opens it.
    std::ofstream(dir / "broken.png") << "not an image";
    for (fs::path file : {dir / "missing.png", dir / "broken.png"}) {
        // Made anew for each file, so the count of one error below belongs to that file alone.
        engine::LogCapture log;
        int w = -1, h = -1;
        std::vector<uint8_t> pixels(4, 9);
        EXPECT_FALSE(engine::ReadPng(file.string(), &w, &h, &pixels)) << file;
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << file;
        EXPECT_TRUE(log.Contains("cannot read image " + file.string())) << file;
        EXPECT_EQ(pixels.size(), 4u) << file;  // untouched
    }
}

TEST_F(PngReaderTest, RowsComeInStripsWithTheWholeReadsPixels) {
    // 37 rows: two full strips and a short one.
    const int w = 5, h = 37;
    std::vector<uint8_t> rgba(4 * w * h);
    // i * 7 alone would repeat every 256 bytes; i / 13 shifts the pattern, so byte 0 is 0 while
    // byte 256 is 1811 mod 256 = 19.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / 13);
    std::string file = (dir / "tall.png").string();
    ASSERT_TRUE(engine::WritePng(file, w, h, rgba));
    int sw = 0, sh = 0, next = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(engine::ReadPngRows(
        file,
        [&](int width, int height) {
            sw = width;
            sh = height;
            return true;
        },
        [&](int first, int count, const uint8_t* p) {
            // Each strip must start where the last one ended, so a gap, a repeat or a strip out of
            // order fails here.
            EXPECT_EQ(first, next);
            next = first + count;
            // A row is 4 * 5 = 20 bytes, so the strips joined in order must give the 740 bytes
            // written.
            back.insert(back.end(), p, p + 4 * w * count);
        }));
    EXPECT_EQ(sw, w);
    EXPECT_EQ(sh, h);
    EXPECT_EQ(back, rgba);

    engine::LogCapture log;
    bool started = false;
    // The assignment also serves as the return value, so started turns true if the size callback
    // runs at all.
    EXPECT_FALSE(engine::ReadPngRows((dir / "missing.png").string(), [&](int, int) { return started = true; },
                                     [](int, int, const uint8_t*) {}));
    EXPECT_FALSE(started);
}

}  // namespace
