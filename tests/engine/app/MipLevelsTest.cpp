// Mip levels made on the processor match those the software GL makes itself (checked against
// llvmpipe's glGenerateMipmap), so drawing with them shows the same frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/MipLevels.h"

namespace {

// A picture whose four channels all hold `values`, row by row.
std::vector<uint8_t> Grey(const std::vector<int>& values) {
    std::vector<uint8_t> rgba;
    for (int v : values) rgba.insert(rgba.end(), 4, static_cast<uint8_t>(v));
    return rgba;
}

TEST(MipLevelsTest, EachLevelBlendsAcrossThenDownRoundingEachStep) {
    struct Case {
        const char* what;
        int width, height;
        std::vector<int> picture, level;
    };
    const Case cases[] = {
        {"two by two, halves rounded up at each step", 2, 2, {0, 1, 0, 0}, {1}},
        {"a blend downwards of a value below", 2, 2, {0, 3, 0, 0}, {1}},
        {"four across: pairs", 4, 1, {0, 255, 10, 13}, {128, 12}},
        {"three across: the middle pixel's centre", 3, 1, {10, 20, 30}, {20}},
        {"one pixel stays", 1, 1, {77}, {77}},
        {"a column halves downwards only", 1, 4, {0, 2, 100, 101}, {1, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::NextMipLevel(Grey(c.picture), c.width, c.height), Grey(c.level));
    }
}

}  // namespace
