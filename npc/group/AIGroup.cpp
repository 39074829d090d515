#include "npc/group/AIGroup.h"

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

void AIGroup::InitGroupNPC(const Group& group, const std::vector<engine::GameObject*>& members) {
    m_oGroupData = group;
    m_listMember.clear();
    for (engine::GameObject* member : members) m_listMember.emplace_back(member);
}

bool AIGroup::IsAllNPCDeathInGroup() const {
    for (const auto& handle : m_listMember) {
        engine::GameObject* member = handle.Get();
        if (!member) continue;
        const BaseEntity* entity = member->GetComponent<BaseEntity>();
        if (entity && entity->IsAlive()) return false;
    }
    return true;
}

void AIGroup::Register() {
    engine::TypeBuilder<AIGroup>("AIGroup");
}
