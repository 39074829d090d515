#pragma once
// A run-time NPC group of a level scene. Here: its record and its members, whether they all died,
// the pause the level passes to them, the alarm that sends every member after the player, and
// members leaving it when they die or are singled out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "npc/group/Group.h"

namespace engine {
class GameObject;
}

class AIController;

class AIGroup : public engine::Component {
  public:
    // Takes the record and the members in placement order.
    void InitGroupNPC(const Group& group, const std::vector<engine::GameObject*>& members);
    // Every member's health is gone (true for a group without members).
    bool IsAllNPCDeathInGroup() const;
    void OnPause() { m_bPause = true; }
    void OnResume() { m_bPause = false; }
    bool IsPause() const { return m_bPause; }
    // Once per engagement: every other living member goes for the player.
    void NotifyOtherGroupMemberToAttackPlayer(AIController* alerted);
    // A member died: it leaves the group object; in story mode a group with no one left stays dead.
    void RemoveNPC(AIController* npc);
    // The player's attack singles the member out: the group stops carrying it.
    void SplitWillAssassinateNPC(AIController* npc);
    // A member is back at its post; once all are, the group can be alarmed again.
    void BackToInitPos();
    bool IsAttackPlay() const { return m_bAttackPlay; }
    std::vector<AIController*> Members() const;

    Group m_oGroupData;
    std::vector<engine::Handle<engine::GameObject>> m_listMember;

    static void Register();

  private:
    bool m_bPause = false;
    bool m_bAttackPlay = false;
};
