#pragma once
// Small value types of the advertising SDK: a request, the banner size and places, a reward.
#include <string>

namespace engine {

// A default ad request; the simulated SDK needs nothing in it.
struct AdRequest {};

// The SDK's standard banner, 320 x 50 density-independent pixels.
enum class AdSize { Banner };

// Where a banner sits on the screen.
enum class AdPosition { Top, TopRight, BottomRight, BottomLeft };

inline const char* AdPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "top";
        case AdPosition::TopRight:
            return "top-right";
        case AdPosition::BottomRight:
            return "bottom-right";
        case AdPosition::BottomLeft:
            return "bottom-left";
    }
    return "top";
}

// What a finished rewarded video grants, as the ad network reports it.
struct Reward {
    std::string type;
    double amount = 0;
};

}  // namespace engine
