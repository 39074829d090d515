/*
 * Converts between screen pixels and UI units from the design size and scaling mode, and keeps the
 * list of enabled roots. The screen-based queries all go through UnitsPerPixel and read the
 * current screen on each call, so a resize needs no notification.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UICamera.h"

namespace engine {

void UIRoot::SetManualSize(int width, int height) {
    manualWidth_ = width > 1 ? width : 1;
    manualHeight_ = height > 1 ? height : 1;
}

// Sizes below 1 count as 1 to avoid dividing by zero. For an 800 x 480 design on a 960 x 720
// screen, FixedHeight gives 480 / 720 = 0.667; FitDesign takes the larger 800 / 960 = 0.833, so
// the full width fits too.
float UIRoot::UnitsPerPixel(int screenWidth, int screenHeight) const {
    float w = static_cast<float>(screenWidth > 0 ? screenWidth : 1);
    float h = static_cast<float>(screenHeight > 0 ? screenHeight : 1);
    float byHeight = static_cast<float>(manualHeight_) / h;
    if (scaling_ == Scaling::FixedHeight) return byHeight;
    return std::max(byHeight, static_cast<float>(manualWidth_) / w);
}

float UIRoot::pixelSizeAdjustment() const {
    return UnitsPerPixel(Screen::width(), Screen::height());
}

float UIRoot::activeHeight() const {
    return pixelSizeAdjustment() * static_cast<float>(Screen::height());
}

void UIRoot::Awake() {
    // A tree without a camera of its own maps touches through its root.
    if (!gameObject()->GetComponentInChildren<UICamera>(true)) gameObject()->AddComponent<UICamera>();
}

void UIRoot::OnEnable() {
    live_.push_back(this);
}

void UIRoot::OnDisable() {
    // ClearRegistry may have removed this root already, so a missing entry is accepted.
    auto it = std::find(live_.begin(), live_.end(), this);
    if (it != live_.end()) live_.erase(it);
}

void UIRoot::Register() {
    TypeBuilder<UIRoot>("UIRoot")
        .Attr("scaling", &UIRoot::scaling_)
        .Attr("manualWidth", &UIRoot::manualWidth_)
        .Attr("manualHeight", &UIRoot::manualHeight_);
}

}  // namespace engine
