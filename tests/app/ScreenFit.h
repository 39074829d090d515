#pragma once
// Reads an open screen as the window shows it and lists what does not fit: label text running past
// its widget (or past the button it names), text drawn over other text or over a picture that is not
// its background, widgets hanging partly off the screen, and buttons whose touches another widget
// would take.
#include <string>
#include <vector>

namespace cellblock_test {

struct FitProblem {
    std::string widget;  // path under the screen's copy
    std::string what;
};

struct FitReport {
    int copies = 0;   // copies of the template open
    int widgets = 0;  // visible widgets of the screen that were checked
    std::vector<FitProblem> problems;
};

// Checks every copy of a screen template (objects whose names match `copyPattern`, a regular
// expression) on the current screen.
FitReport CheckFit(const std::string& copyPattern);

}  // namespace cellblock_test
