// Screenshots: pixels written as PNG read back exactly; bad targets fail with a log line.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/PngWriter.h"
#include "engine/core/Log.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

class PngWriterTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
    const cellblock_test::ScratchFolder scratch{"cellblock_png"};
    const fs::path& dir = scratch.path();
};

// Reads the file through libpng itself and not ReadPng, so a mistake the writer and reader shared
// could not cancel out.
TEST_F(PngWriterTest, PixelsReadBackExactlyTopRowFirst) {
    // 3 x 2: every channel differs, the alpha too, so a swapped channel or row shows.
    const std::vector<uint8_t> rgba = {255, 0,  0,  255, 0,  255, 0,  128, 0,  0,   255, 0,
                                       10,  20, 30, 40,  50, 60,  70, 80,  90, 100, 110, 120};
    std::string file = (dir / "tiny.png").string();
    ASSERT_TRUE(engine::WritePng(file, 3, 2, rgba));
    // The braces zero the struct, since libpng wants its opaque pointer null and the version set
    // before reading begins.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which works from it: 3 x 2 x 4 = 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> back(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, top row first, the same layout as rgba.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, back.data(), 0, nullptr));
    EXPECT_EQ(back, rgba);
}

TEST_F(PngWriterTest, AnUnwritablePathOrAShortBufferFailsWithALogLine) {
    struct Case {
        const char* what;
        std::string file;
        int width, height;
        size_t bytes;
    };
    // Each case breaks one thing: 16 bytes suit 2 x 2 pixels, so only the folder is wrong; 4 x 4
    // needs 64 bytes and gets 16; the last has an empty buffer that agrees with its zero size.
    const Case cases[] = {
        {"no such folder", (dir / "missing" / "shot.png").string(), 2, 2, 16},
        {"fewer pixels than the size", (dir / "short.png").string(), 4, 4, 16},
        {"no size", (dir / "empty.png").string(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(engine::WritePng(c.file, c.width, c.height, std::vector<uint8_t>(c.bytes, 7))) << c.what;
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(log.Contains("cannot write screenshot " + c.file)) << c.what;
    }
}

}  // namespace
