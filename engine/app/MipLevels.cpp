/*
 * Shrinks an RGBA picture to its next level: for each output pixel it finds the source position
 * under that pixel's centre and blends the four pixels around it, with weights in 256ths. The
 * input must hold width × height × 4 bytes.
 */
#include "engine/app/MipLevels.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// A blend of two channel values by a weight in 256ths.
int Blend(int a, int b, int weight) {
    // Adding 128 before the shift rounds to the nearest value: 10 and 13 at weight 128 give 10 +
    // (512 >> 8) = 12.
    return a + (((b - a) * weight + 128) >> 8);
}

}  // namespace

std::vector<uint8_t> NextMipLevel(const std::vector<uint8_t>& rgba, int width, int height) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    const float sx = static_cast<float>(width) / static_cast<float>(w);
    const float sy = static_cast<float>(height) / static_cast<float>(h);
    auto at = [&](int x, int y, int c) {
        return static_cast<int>(rgba[(static_cast<size_t>(y) * width + x) * 4 + c]);
    };
    for (int y = 0; y < h; ++y) {
        const float fy = std::max(0.0f, (static_cast<float>(y) + 0.5f) * sy - 0.5f);
        const int y0 = std::min(static_cast<int>(fy), height - 1), y1 = std::min(y0 + 1, height - 1);
        const int wy = static_cast<int>((fy - static_cast<float>(y0)) * 256 + 0.5f);
        for (int x = 0; x < w; ++x) {
            // For width 5, w is 2 and sx is 2.5, so the second pixel lands at 3.25: columns 3 and
            // 4, weight 64.
            const float fx = std::max(0.0f, (static_cast<float>(x) + 0.5f) * sx - 0.5f);
            const int x0 = std::min(static_cast<int>(fx), width - 1), x1 = std::min(x0 + 1, width - 1);
            const int wx = static_cast<int>((fx - static_cast<float>(x0)) * 256 + 0.5f);
            for (int c = 0; c < 4; ++c) {
                const int top = Blend(at(x0, y0, c), at(x1, y0, c), wx);
                const int bottom = Blend(at(x0, y1, c), at(x1, y1, c), wx);
                out[(static_cast<size_t>(y) * w + x) * 4 + c] = static_cast<uint8_t>(Blend(top, bottom, wy));
            }
        }
    }
    return out;
}

}  // namespace engine
