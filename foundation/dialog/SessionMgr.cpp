#include "foundation/dialog/SessionMgr.h"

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
        if (m_dictSessionMgr.contains(id)) return row.Fail(0, "id " + std::to_string(id) + " already read");
        m_dictSessionMgr.emplace(id, SessionProcess(id, row.Text(1), identity, nextId));
        return true;
    });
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
