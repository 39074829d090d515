#include "app/TileArranger.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace cellblock {
namespace {

int At(const TileImage& t, int x, int y, int c) {
    return t.rgba[(static_cast<size_t>(y) * t.width + x) * 4 + c];
}

// Each side's edge pixel carried one step on by its slope should meet the other side's edge pixel;
// taken both ways, so a smooth gradient across the seam costs nothing.
double Seam(int a2, int a1, int b1, int b2) {
    return std::abs(2 * a1 - a2 - b1) + std::abs(2 * b1 - b2 - a1);
}

bool SameSize(const TileImage& a, const TileImage& b) {
    return a.width == b.width && a.height == b.height && a.width >= 2 && a.height >= 2 &&
           a.rgba.size() >= static_cast<size_t>(a.width) * a.height * 4 &&
           b.rgba.size() >= static_cast<size_t>(b.width) * b.height * 4;
}

// Row by row from the top left, the cheapest candidates first; a branch stops once it costs more than
// the best arrangement found, and the whole search after a fixed number of placements.
struct Search {
    int cols = 0, count = 0;
    std::vector<double> side, stack;  // [a * count + b]
    std::vector<int> grid, best;
    std::vector<bool> used;
    double bestCost = std::numeric_limits<double>::infinity();
    long long budget = 2000000;

    void Place(int cell, double cost) {
        if (cost >= bestCost || budget <= 0) return;
        if (cell == count) {
            bestCost = cost;
            best = grid;
            return;
        }
        const int col = cell % cols, row = cell / cols;
        std::vector<std::pair<double, int>> options;
        for (int t = 0; t < count; ++t) {
            if (used[t]) continue;
            double c = 0;
            if (col > 0) c += side[grid[cell - 1] * count + t];
            if (row > 0) c += stack[grid[cell - cols] * count + t];
            options.push_back({c, t});
        }
        std::sort(options.begin(), options.end());
        for (const auto& [c, t] : options) {
            --budget;
            used[t] = true;
            grid[cell] = t;
            Place(cell + 1, cost + c);
            used[t] = false;
        }
    }
};

}  // namespace

double TileArranger::SideCost(const TileImage& left, const TileImage& right) {
    if (!SameSize(left, right)) return std::numeric_limits<double>::infinity();
    const int w = left.width;
    double cost = 0;
    for (int y = 0; y < left.height; ++y)
        for (int c = 0; c < 3; ++c)
            cost +=
                Seam(At(left, w - 2, y, c), At(left, w - 1, y, c), At(right, 0, y, c), At(right, 1, y, c));
    return cost;
}

double TileArranger::StackCost(const TileImage& above, const TileImage& below) {
    if (!SameSize(above, below)) return std::numeric_limits<double>::infinity();
    const int h = above.height;
    double cost = 0;
    for (int x = 0; x < above.width; ++x)
        for (int c = 0; c < 3; ++c)
            cost +=
                Seam(At(above, x, h - 2, c), At(above, x, h - 1, c), At(below, x, 0, c), At(below, x, 1, c));
    return cost;
}

std::vector<int> TileArranger::Arrange(const std::vector<TileImage>& tiles, int cols, int rows) {
    const int count = static_cast<int>(tiles.size());
    if (cols <= 0 || rows <= 0 || cols * rows != count) return {};
    for (const TileImage& t : tiles)
        if (!SameSize(t, tiles.front())) return {};
    Search s;
    s.cols = cols;
    s.count = count;
    s.side.resize(static_cast<size_t>(count) * count);
    s.stack.resize(s.side.size());
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b) {
            s.side[a * count + b] = a == b ? 0 : SideCost(tiles[a], tiles[b]);
            s.stack[a * count + b] = a == b ? 0 : StackCost(tiles[a], tiles[b]);
        }
    s.grid.assign(count, -1);
    s.used.assign(count, false);
    s.Place(0, 0);
    return s.best;
}

}  // namespace cellblock
