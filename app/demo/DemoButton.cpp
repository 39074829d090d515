/*
 * Counts button clicks and turns an object at a steady rate. The count lives in the preference
 * store: each click reads it, adds one, writes it back and shows the result if a label is set.
 */
#include "app/demo/DemoButton.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace cellblock {

void DemoButton::Register() {
    engine::TypeBuilder<DemoButton>("DemoButton")
        .Attr("label", &DemoButton::label)
        .Attr("prefKey", &DemoButton::prefKey)
        .Method("OnClick", &DemoButton::OnClick);
    engine::TypeBuilder<DemoSpinner>("DemoSpinner").Attr("degreesPerSecond", &DemoSpinner::degreesPerSecond);
}

void DemoButton::Start() {
    engine::Probes::Set("demo_clicks", [] { return std::to_string(engine::Prefs::GetInt("DemoClicks")); });
}

void DemoButton::OnClick() {
    int clicks = engine::Prefs::GetInt(prefKey) + 1;
    engine::Prefs::SetInt(prefKey, clicks);
    // Saved at once, off the frame as the game saves a purchase: the count survives a kill.
    engine::Prefs::SaveInBackground();
    engine::Log::Info("demo button clicked " + std::to_string(clicks));
    if (engine::UILabel* l = label.Get()) l->SetText("Clicks: " + std::to_string(clicks));
}

void DemoSpinner::Update() {
    // Scaling by frame time keeps the rate independent of the frame rate: 45 degrees a second is
    // 0.75 degrees in a frame of 1/60 s.
    transform()->Rotate({0, degreesPerSecond * engine::Time::deltaTime(), 0}, true);
}

}  // namespace cellblock
