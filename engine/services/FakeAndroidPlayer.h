#pragma once
// Fakes of the Android side the engine itself provides: the engine's player class with its current
// activity, the activity's UI thread, and toasts.
namespace engine {

// The engine's Java player class; its static field "currentActivity" is the running activity.
inline constexpr const char* kJavaPlayerClass = "cellblock.engine.GamePlayer";

class FakeAndroidPlayer {
  public:
    // Defines the player class, "android.app.Activity" (runOnUiThread) and "android.widget.Toast"
    // (makeText, show: recorded as "toast: short|long: text").
    static void Define();
};

}  // namespace engine
