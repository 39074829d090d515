// The picture puzzle's pieces, shuffled, are put back together from their pixels alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "app/TileArranger.h"
#include "engine/app/PngReader.h"

using cellblock::TileArranger;
using cellblock::TileImage;

namespace {

// The twelve pieces as the shipped atlas draws them, in the picture's order (row by row).
std::vector<TileImage> ShippedPieces() {
    const std::string atlas = std::string(CELLBLOCK_RESOURCES) + "/UI/Atlas/SmallGameAtlas";
    nlohmann::json meta = nlohmann::json::parse(std::ifstream(atlas + ".json"));
    int w = 0, h = 0;
    std::vector<uint8_t> sheet;
    // A sheet that can't be read gives an empty vector, which the caller's check for 12 pieces
    // turns into a failed test. A missing JSON file doesn't get this far: the parse above throws.
    if (!engine::ReadPng(atlas + ".png", &w, &h, &sheet)) return {};
    std::vector<TileImage> pieces(12);
    for (const auto& s : meta["sprites"]) {
        std::string name = s["name"];
        // The prefix is seven characters long, so substr(7) leaves the piece's number: "Puzzle_5"
        // fills slot 5. The numbers run from 0 to 11, and at() throws on a larger one.
        if (name.rfind("Puzzle_", 0) != 0) continue;
        TileImage& t = pieces.at(std::stoi(name.substr(7)));
        t.width = s["width"];
        t.height = s["height"];
        int x0 = s["x"], y0 = s["y"];
        // The sheet is w pixels wide at 4 bytes each, so a piece is not contiguous in it and is
        // gathered row by row.
        for (int y = 0; y < t.height; ++y)
            t.rgba.insert(t.rgba.end(), sheet.begin() + ((y0 + y) * w + x0) * 4,
                          sheet.begin() + ((y0 + y) * w + x0 + t.width) * 4);
    }
    return pieces;
}

TEST(TileArrangerTest, TheShippedPictureComesBackWhateverTheDeal) {
    const std::vector<TileImage> pieces = ShippedPieces();
    ASSERT_EQ(pieces.size(), 12u);
    // A number missing from the atlas leaves its slot with no pixels, and the size check alone
    // would not notice.
    for (const TileImage& p : pieces) ASSERT_FALSE(p.rgba.empty());
    std::vector<int> deal(12);
    std::iota(deal.begin(), deal.end(), 0);
    for (unsigned seed : {1u, 2u, 3u, 17u, 99u, 12345u}) {
        std::shuffle(deal.begin(), deal.end(), std::mt19937(seed));
        std::vector<TileImage> dealt;
        for (int k : deal) dealt.push_back(pieces[k]);
        std::vector<int> grid = TileArranger::Arrange(dealt, 4, 3);
        ASSERT_EQ(grid.size(), 12u) << seed;
        // grid holds positions in the deal, and deal turns them back into piece numbers. If piece
        // 5 was dealt third, deal[2] is 5 and grid[5] must be 2.
        for (int cell = 0; cell < 12; ++cell) EXPECT_EQ(deal[grid[cell]], cell) << "seed " << seed;
    }
}

TEST(TileArrangerTest, TilesThatCannotFillTheGridGiveNoArrangement) {
    // At 4 bytes a pixel, 4 x 4 needs 64 bytes and 3 x 4 needs 48; torn claims 4 x 4 but holds
    // only 20.
    TileImage a{4, 4, std::vector<uint8_t>(64, 10)};
    TileImage small{3, 4, std::vector<uint8_t>(48, 10)};
    TileImage torn{4, 4, std::vector<uint8_t>(20, 10)};
    struct Case {
        const char* what;
        std::vector<TileImage> tiles;
        int cols, rows;
    };
    const Case cases[] = {
        {"too few tiles", {a, a, a}, 2, 2},
        {"too many tiles", {a, a, a, a, a}, 2, 2},
        {"no grid", {}, 0, 0},
        {"a tile of another size", {a, a, small, a}, 2, 2},
        {"a tile short of pixels", {a, torn}, 2, 1},
    };
    for (const Case& c : cases) EXPECT_TRUE(TileArranger::Arrange(c.tiles, c.cols, c.rows).empty()) << c.what;
}

TEST(TileArrangerTest, ASmoothGradientAcrossTheSeamCostsNothing) {
    // A ramp 0, 10, 20, ... across two tiles joins without a step; the other way round it does not.
    auto ramp = [](int from) {
        TileImage t{3, 2, {}};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                for (int c = 0; c < 4; ++c) t.rgba.push_back(static_cast<uint8_t>(from + 10 * x));
        return t;
    };
    // The columns read 0, 10, 20 and then 30, 40, 50, so the seam rises by the same 10 as the
    // inside of each tile. Swapped, it falls from 50 to 0.
    TileImage left = ramp(0), right = ramp(30);
    EXPECT_EQ(TileArranger::SideCost(left, right), 0);
    EXPECT_GT(TileArranger::SideCost(right, left), 0);
    // Each ramp is flat from row to row, so stacking them puts a jump of 30 in every column where
    // no change is expected.
    EXPECT_GT(TileArranger::StackCost(left, right), 0);
}

}  // namespace
