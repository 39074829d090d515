#pragma once
// The demo scene's button: counts clicks in the preference store, flushed at each click, and shows
// them on its label.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITouchReceiver.h"

namespace cellblock {

class DemoButton : public engine::Component, public engine::UITouchReceiver {
  public:
    static void Register();
    void OnClick() override;
    void Start() override;

    engine::Handle<engine::UILabel> label;
    std::string prefKey = "DemoClicks";
};

// Turns its object about the y axis: something moving to look at.
class DemoSpinner : public engine::Component {
  public:
    void Update() override;
    float degreesPerSecond = 45;
};

}  // namespace cellblock
