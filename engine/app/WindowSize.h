#pragma once
// The window's opening size: the asked size when the desktop has room for it, else the largest size
// of the same shape that fits the usable desktop (taskbars and docks left out).

namespace engine {

struct WindowSize {
    int width = 0;   // pixels
    int height = 0;  // pixels
};

// `usable` of 0 x 0 (unknown) keeps the asked size; a result is never below 1 x 1.
WindowSize FitWindow(WindowSize asked, WindowSize usable);

}  // namespace engine
