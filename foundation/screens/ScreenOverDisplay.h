#pragma once
// A screen opened over another must lie above it: under it (or at its depth, made before it), the
// screen beneath takes every tap and the new one can be neither used nor closed. The display in play
// is one such screen; a menu dialog opened over a menu, or over a dialog, is another.
#include <string>

namespace engine {
class GameObject;
}

// When the display is up and `screen` (made from `file`) lies at or under it, logs the file and the
// depth and raises the screen just above the display.
void KeepOverDisplay(engine::GameObject* screen, const engine::GameObject* display, const std::string& file);
// The same for any screen `under` that `screen` opens over, named in the line by its object.
void KeepOverScreen(engine::GameObject* screen, const engine::GameObject* under, const std::string& file);
