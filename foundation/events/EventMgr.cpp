/*
 * Keeps a flat list of node pointers and passes each message down it until a node reports it
 * handled. Order is settled only when a node is inserted, so a priority changed later has no
 * effect until the node is removed and attached again.
 */
#include "foundation/events/EventMgr.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

bool EventMgr::AttackNode(EventNode* node) {
    if (!node || std::find(m_listNode.begin(), m_listNode.end(), node) != m_listNode.end()) return false;
    int priority = node->GetEventNodePriority();
    // Stops at the first strictly lower priority: with 5, 3, 3 in the list, a new 4 lands before
    // the first 3 and a new 3 goes to the end.
    auto pos = std::find_if(m_listNode.begin(), m_listNode.end(),
                            [priority](EventNode* n) { return n->GetEventNodePriority() < priority; });
    m_listNode.insert(pos, node);
    return true;
}

bool EventMgr::RemoveNode(EventNode* node) {
    auto pos = std::find(m_listNode.begin(), m_listNode.end(), node);
    if (pos == m_listNode.end()) return false;
    m_listNode.erase(pos);
    return true;
}

bool EventMgr::SendMessage(int key, const std::any& param1, const std::any& param2) {
    // The walk uses a copy, so a handler may attach or remove nodes without breaking the loop. A
    // node removed meanwhile is still asked, so it must stay alive until this returns.
    std::vector<EventNode*> nodes = m_listNode;
    for (EventNode* node : nodes)
        if (node->TriggerEvent(key, param1, param2)) return true;
    return false;
}

void EventMgr::Register() {
    engine::TypeBuilder<EventMgr>("EventMgr");
}
