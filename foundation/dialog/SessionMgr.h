#pragma once
// Walks one conversation of the dialogue table "Data/QDX_TableData/SessionDataTable" line by line.
#include <string>
#include <unordered_map>

#include "foundation/common/Delegates.h"
#include "foundation/dialog/SessionProcess.h"

class SessionMgr {
  public:
    static constexpr const char* TABLE_NAME = "SessionDataTable";

    // Reads the table. A line of id 0 (the next of every last line) is skipped; a next id the table
    // lacks ends its conversation, and a loop of next ids is cut, each with a line.
    SessionMgr();
    // The cursor points into its own table.
    SessionMgr(const SessionMgr&) = delete;
    SessionMgr& operator=(const SessionMgr&) = delete;

    // Puts the cursor on line `messageId` and keeps `act` for the end of the conversation; an id the
    // table lacks keeps the cursor (and the action) where they were.
    void BeginDialog(int messageId, ActionDelegate act);
    // The current line's text, moving the cursor to its next line (none when the table lacks it); when
    // that was the last line the kept action runs once. Without a current line logs "invalid dialog"
    // and gives an empty text.
    std::string Say();
    bool IsCompleteSession() const { return m_oCurDialog == nullptr; }
    bool IsPlayerDialog() const { return m_oCurDialog && m_oCurDialog->m_bPlayerDialog; }

    int GetLineCount() const { return static_cast<int>(m_dictSessionMgr.size()); }
    // The line of an id, or null.
    const SessionProcess* GetSession(int id) const;

  private:
    void Init();
    // Tells a next id the table lacks, and cuts a loop of next ids, which would never end.
    void CheckNextLines();

    std::unordered_map<int, SessionProcess> m_dictSessionMgr;
    ActionDelegate m_curResponseDelegate;  // runs once when the last line is said
    const SessionProcess* m_oCurDialog = nullptr;
};
