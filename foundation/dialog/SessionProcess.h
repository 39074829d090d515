#pragma once
// One line of a conversation in the dialogue table.
#include <string>

class SessionProcess {
  public:
    // The player speaks when `identity` is 1.
    SessionProcess(int id, std::string strContent, int identity, int nextId)
        : m_iId(id), m_strContent(std::move(strContent)), m_bPlayerDialog(identity == 1), m_iNextId(nextId) {}

    int m_iId = 0;
    std::string m_strContent;
    bool m_bPlayerDialog = false;
    int m_iNextId = 0;  // a missing id ends the conversation
};
