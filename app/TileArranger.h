#pragma once
// Puts the pieces of a cut-up picture back together from what they show: the arrangement whose
// touching edges match best, found by a bounded search over the grid.
#include <cstdint>
#include <vector>

namespace cellblock {

struct TileImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

class TileArranger {
  public:
    // Tile indices row by row from the top left of a cols x rows grid; empty when the tiles do not
    // fill the grid or differ in size.
    static std::vector<int> Arrange(const std::vector<TileImage>& tiles, int cols, int rows);

    // How badly `right` continues `left` across their shared edge (0 = a seamless fit); and `below`
    // continues `above`.
    static double SideCost(const TileImage& left, const TileImage& right);
    static double StackCost(const TileImage& above, const TileImage& below);
};

}  // namespace cellblock
