#pragma once
// The top of a 2D widget tree ("UIRoot" in the game's scenes): the design resolution and how screen
// pixels scale to UI units.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEnumField.h"

namespace engine {

class UIRoot : public Component {
  public:
    // FixedHeight: the screen is always manualHeight units tall (its width follows the aspect).
    // FitDesign: the whole manualWidth x manualHeight design fits on screen.
    enum class Scaling { FixedHeight, FitDesign };

    Scaling scaling() const { return scaling_; }
    void SetScaling(Scaling s) { scaling_ = s; }
    // Design resolution, UI units; 800 x 480 by default.
    int manualWidth() const { return manualWidth_; }
    int manualHeight() const { return manualHeight_; }
    void SetManualSize(int width, int height);

    // UI units per screen pixel for a screen of the given pixel size.
    float UnitsPerPixel(int screenWidth, int screenHeight) const;
    // For the current screen.
    float pixelSizeAdjustment() const;
    // Height of the screen in UI units.
    float activeHeight() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static UIRoot* first() { return live_.empty() ? nullptr : live_.front(); }
    static const std::vector<UIRoot*>& live() { return live_; }
    static void ClearRegistry() { live_.clear(); }
    static void Register();

  private:
    Scaling scaling_ = Scaling::FixedHeight;
    int manualWidth_ = 800;
    int manualHeight_ = 480;
    static inline std::vector<UIRoot*> live_;
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UIRoot::Scaling, "FixedHeight", "FitDesign")
