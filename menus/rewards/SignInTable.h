#pragma once
// The sign-in calendar's table: one row per day cell, its frame and its main and backup reward pairs.
#include <string>
#include <vector>

class SignInTable {
  public:
    class SignDataItem {
      public:
        int m_iId = 0;         // day number, 1 for the first row
        int m_iBGFrameId = 0;  // 1 to 4 pick the frame sprite
        int m_iRewardType = 0;
        int m_iRewardCount = 0;
        int m_iBackupRewardType = 0;  // 0 = no backup pair
        int m_iBackupRewardCount = 0;
    };

    static constexpr const char* TABLE_NAME = "SignInTable";

    SignInTable();

    int GetCount() const { return static_cast<int>(_listSignData.size()); }
    // The row at a list position, or null outside the table.
    const SignDataItem* Item(int index) const;

  private:
    std::vector<SignDataItem> _listSignData;
};
