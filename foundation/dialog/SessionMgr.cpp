#include "foundation/dialog/SessionMgr.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/tables/TextTable.h"

using QDX_DATA_TABLE::TextTable;

SessionMgr::SessionMgr() {
    Init();
}

void SessionMgr::Init() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        int id = 0;
        int identity = 0;
        int nextId = 0;
        if (!(row.Need(4) && row.Int(0, id) && row.Int(2, identity) && row.Int(3, nextId))) return false;
        // Every last line's next is 0: a line of that id would carry on every conversation past its end.
        if (id == 0) return row.Fail(0, "id 0 is the next of every conversation's last line");
        if (m_dictSessionMgr.contains(id)) return row.Fail(0, "id " + std::to_string(id) + " already read");
        m_dictSessionMgr.emplace(id, SessionProcess(id, row.Text(1), identity, nextId));
        return true;
    });
    CheckNextLines();
}

void SessionMgr::CheckNextLines() {
    const std::string table = std::string(TABLE_NAME);
    // In id order, so the lines come out the same on every run.
    std::map<int, SessionProcess*> lines;
    for (auto& [id, line] : m_dictSessionMgr) lines.emplace(id, &line);
    for (auto& [id, line] : lines)
        if (line->m_iNextId != 0 && !lines.contains(line->m_iNextId))
            engine::Log::Warning(table + ": line " + std::to_string(id) + " goes on to line " +
                                 std::to_string(line->m_iNextId) +
                                 ", which the table lacks; its conversation ends there");
    // Each line has one next: a walk that comes back on itself has found a loop, which no tap would
    // leave. It is cut where it would come back to the loop's lowest id, so every start ends.
    std::map<int, int> walked;  // id -> the start whose walk reached it
    for (const auto& entry : lines) {
        const int start = entry.first;
        if (walked.contains(start)) continue;
        std::vector<int> path;
        int at = start;
        while (lines.contains(at) && !walked.contains(at)) {
            walked[at] = start;
            path.push_back(at);
            at = lines[at]->m_iNextId;
        }
        if (!lines.contains(at) || walked[at] != start) continue;
        int lowest = at;
        for (int next = lines[at]->m_iNextId; next != at; next = lines[next]->m_iNextId)
            lowest = std::min(lowest, next);
        int before = lowest;
        while (lines[before]->m_iNextId != lowest) before = lines[before]->m_iNextId;
        engine::Log::Warning(
            table + ": line " + std::to_string(before) + " goes back to line " + std::to_string(lowest) +
            ", a loop no conversation would leave; it ends at line " + std::to_string(before));
        lines[before]->m_iNextId = 0;
    }
}

void SessionMgr::BeginDialog(int messageId, ActionDelegate act) {
    const SessionProcess* line = GetSession(messageId);
    if (!line) return;
    m_oCurDialog = line;
    m_curResponseDelegate = std::move(act);
}

std::string SessionMgr::Say() {
    if (!m_oCurDialog) {
        engine::Log::Info("invalid dialog");
        return "";
    }
    std::string text = m_oCurDialog->m_strContent;
    m_oCurDialog = GetSession(m_oCurDialog->m_iNextId);
    if (!m_oCurDialog && m_curResponseDelegate) {
        ActionDelegate act = std::move(m_curResponseDelegate);
        m_curResponseDelegate = nullptr;
        act();
    }
    return text;
}

const SessionProcess* SessionMgr::GetSession(int id) const {
    auto it = m_dictSessionMgr.find(id);
    return it == m_dictSessionMgr.end() ? nullptr : &it->second;
}
