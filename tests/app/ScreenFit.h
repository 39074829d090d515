#pragma once
// Reads an open screen as the window shows it and lists what does not fit: label text running past
// its widget (or past the button it names, or onto that button's rim), a word shrunk smaller than the
// same label on its neighbours, text drawn over other text or over a picture that is not its
// background (a turned picture by its own outline), a guide's hand over the text of any screen, square
// shades over rounded cards, widgets hanging partly off the screen, and buttons whose touches another
// widget would take.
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

// A screen that play stacks over others (a mini-game or an end screen over the display) covers them:
// a backdrop of its own across the whole screen, drawn above every widget of the screens beneath
// (copies whose names match `belowPattern`) and dark enough that none of them shows through, and
// no button of theirs answers a tap. `copies` counts the screens beneath that are open.
FitReport CheckCover(const std::string& topPattern, const std::string& belowPattern);

}  // namespace cellblock_test
