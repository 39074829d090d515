/*
 * Shrinks an oversized window by one factor for both sides, so its shape survives up to rounding
 * down.
 */
#include "engine/app/WindowSize.h"

#include <algorithm>

namespace engine {

WindowSize FitWindow(WindowSize asked, WindowSize usable) {
    if (asked.width < 1 || asked.height < 1) return {std::max(asked.width, 1), std::max(asked.height, 1)};
    if (usable.width < 1 || usable.height < 1) return asked;
    if (asked.width <= usable.width && asked.height <= usable.height) return asked;
    // The tighter side decides: 1280 x 768 into 1000 x 700 gives 0.78125, so 1000 x 600.
    const double k = std::min(static_cast<double>(usable.width) / asked.width,
                              static_cast<double>(usable.height) / asked.height);
    return {std::max(1, static_cast<int>(asked.width * k)), std::max(1, static_cast<int>(asked.height * k))};
}

}  // namespace engine
