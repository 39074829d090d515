#pragma once
// A run-time NPC group of a level scene. Here: its record and its members, whether they all died,
// and the pause the level passes to them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "npc/group/Group.h"

namespace engine {
class GameObject;
}

class AIGroup : public engine::Component {
  public:
    // Takes the record and the members in placement order.
    void InitGroupNPC(const Group& group, const std::vector<engine::GameObject*>& members);
    // Every member's health is gone (true for a group without members).
    bool IsAllNPCDeathInGroup() const;
    void OnPause() { m_bPause = true; }
    void OnResume() { m_bPause = false; }
    bool IsPause() const { return m_bPause; }

    Group m_oGroupData;
    std::vector<engine::Handle<engine::GameObject>> m_listMember;

    static void Register();

  private:
    bool m_bPause = false;
};
