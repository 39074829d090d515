#pragma once
// The demo scene's button: counts clicks in the preference store and shows them on its label.
#include <string>

#include "engine/core/Component.h"

namespace cellblock {

class DemoLabel : public engine::Component {
public:
    std::string text;
};

class DemoButton : public engine::Component {
public:
    static void Register();
    void OnClick();
    void Start() override;

    engine::Handle<DemoLabel> label;
    std::string prefKey = "DemoClicks";
};

// Turns its object about the y axis: something moving to look at.
class DemoSpinner : public engine::Component {
public:
    void Update() override;
    float degreesPerSecond = 45;
};

}  // namespace cellblock
