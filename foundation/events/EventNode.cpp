/*
 * Files listeners under their event key, sorted at insertion, and offers an event to that key's
 * list alone. Priorities are read once, when a listener is added, and the same listener may sit
 * under several keys, each of which has to be removed separately.
 */
#include "foundation/events/EventNode.h"

#include <algorithm>

bool EventNode::AttackEventListener(int key, IEventListener* listener) {
    if (!listener) return false;
    auto it = m_dictListener.find(key);
    if (it == m_dictListener.end()) {
        // The first listener of a key needs neither the duplicate search nor a position.
        m_dictListener[key].push_back(listener);
        return true;
    }
    std::vector<IEventListener*>& list = it->second;
    if (std::find(list.begin(), list.end(), listener) != list.end()) return false;
    int priority = listener->EventPriority();
    // The strict comparison puts a newcomer behind its equals: adding 2 to 4, 2, 1 gives 4, 2, 2,
    // 1 with the new one third.
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](IEventListener* l) { return l->EventPriority() < priority; });
    list.insert(pos, listener);
    return true;
}

bool EventNode::RemoveEventListener(int key, IEventListener* listener) {
    auto it = m_dictListener.find(key);
    if (it == m_dictListener.end()) return false;
    auto pos = std::find(it->second.begin(), it->second.end(), listener);
    if (pos == it->second.end()) return false;
    // The key stays in the map even when its list becomes empty; TriggerEvent then loops over
    // nothing and returns false, just as for an absent key.
    it->second.erase(pos);
    return true;
}

bool EventNode::TriggerEvent(int key, const std::any& param1, const std::any& param2) {
    auto it = m_dictListener.find(key);
    if (it == m_dictListener.end()) return false;
    // A copy: a listener may add or remove listeners while it handles the event.
    std::vector<IEventListener*> list = it->second;
    for (IEventListener* listener : list)
        if (listener->HandleEvent(key, param1, param2)) return true;
    return false;
}
