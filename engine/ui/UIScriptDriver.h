#pragma once
// Scripted pointer actions as real touches at the centre of the target's bounds, and label text for
// checks. A tap takes 1 frame (press and release in one Input phase), a press 1, a release 1, a drag
// 4 (press, half the move, the other half, release) or 2 when the target is already pressed.
#include <optional>
#include <string>

#include "engine/core/ScriptHooks.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

class UIScriptDriver {
  public:
    // Installs the pointer driver and the text reader into ScriptHooks.
    static void Install();
    static void Reset();

    static bool Drive(GameObject* target, PointerAction action, Vector2 dragDelta, std::string* why);
    // The printed text (markup removed) of the label on the object, else of the first live label under it.
    static std::optional<std::string> ReadText(GameObject* target);
    // Frames an action takes before its last touch event has been dispatched.
    static int FramesFor(PointerAction action, bool targetPressed = false);
    // Screen pixels where scripted touches land on the object.
    static Vector2 TargetPoint(GameObject* target);
    // A finger put down at a screen point, on whatever is drawn there: a tap (1 frame), or a drag by
    // `pixels` that lets go at its end (4 frames).
    static void TapAt(Vector2 screen);
    static void DragAt(Vector2 screen, Vector2 pixels);
};

}  // namespace engine
