#pragma once
// One node of the event bus: listeners per event key, each key's list in descending priority.
#include <any>
#include <unordered_map>
#include <vector>

#include "foundation/events/IEventListener.h"

class EventNode {
  public:
    virtual ~EventNode() = default;

    int GetEventNodePriority() const { return m_iEventNodePriority; }
    void SetEventNodePriority(int value) { m_iEventNodePriority = value; }

    // False for a null listener or one the key already has; equal priorities keep their order of arrival.
    bool AttackEventListener(int key, IEventListener* listener);
    bool RemoveEventListener(int key, IEventListener* listener);
    // Asks the key's listeners in order until one handles it; false when none does or the key is absent.
    bool TriggerEvent(int key, const std::any& param1, const std::any& param2);

    std::unordered_map<int, std::vector<IEventListener*>> m_dictListener;

  private:
    int m_iEventNodePriority = 0;
};
