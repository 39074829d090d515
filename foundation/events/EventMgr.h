#pragma once
// The prioritised event bus: nodes in descending priority, each asked in turn until one handles a key.
// Nodes and listeners belong to their callers, who remove them before they go.
#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/events/EventNode.h"

class EventMgr : public engine::Component {
  public:
    // False for a null node or one already in the list; equal priorities keep their order of arrival.
    bool AttackNode(EventNode* node);
    bool RemoveNode(EventNode* node);
    bool SendMessage(int key, const std::any& param1, const std::any& param2);

    std::vector<EventNode*> m_listNode;

    static void Register();
};
