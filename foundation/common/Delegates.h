#pragma once
// Callback types passed between screens, triggers, tasks and mini-games.
#include <functional>

using ActionDelegate = std::function<void()>;
using ActionBoolDelegate = std::function<void(bool)>;
using ActionIntDelegate = std::function<void(int)>;
using ActionFloatDelegate = std::function<void(float)>;
