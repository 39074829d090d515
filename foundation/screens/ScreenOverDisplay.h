#pragma once
// A screen opened over the display in play must lie above it: under it, the display takes every tap
// and the screen can be neither used nor closed.
#include <string>

namespace engine {
class GameObject;
}

// When the display is up and `screen` (made from `file`) lies at or under it, logs the file and the
// depth and raises the screen just above the display.
void KeepOverDisplay(engine::GameObject* screen, const engine::GameObject* display, const std::string& file);
