#pragma once
// The display state of one achievement or daily-task row, kept by the reward centre's progress records.
#include <string>

class DisplayData {
  public:
    std::string pregressDesc;  // the progress text, such as "3/5"
    bool m_bCanClaim = false;  // complete
    bool m_bEndClaim = false;  // claimed
};
