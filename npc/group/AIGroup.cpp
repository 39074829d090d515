#include "npc/group/AIGroup.h"

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/stores/GameDataMgr.h"
#include "npc/ai/AIController.h"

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

std::vector<AIController*> AIGroup::Members() const {
    std::vector<AIController*> members;
    for (const auto& handle : m_listMember)
        if (engine::GameObject* member = handle.Get())
            if (AIController* npc = member->GetComponent<AIController>()) members.push_back(npc);
    return members;
}

void AIGroup::NotifyOtherGroupMemberToAttackPlayer(AIController* alerted) {
    if (m_bAttackPlay) return;
    m_bAttackPlay = true;
    for (AIController* npc : Members())
        if (npc != alerted && npc->IsAlive()) npc->ShiftToAttackPlayerState();
}

void AIGroup::RemoveNPC(AIController* npc) {
    if (!npc) return;
    if (npc->transform()->parent() == transform()) npc->transform()->SetParent(nullptr, true);
    if (GameDataMgr::m_euLevelMode == EuLevelMode::eu_normal_level && IsAllNPCDeathInGroup())
        m_oGroupData.SetGroupDeathState(true);
}

void AIGroup::SplitWillAssassinateNPC(AIController* npc) {
    if (!npc) return;
    if (npc->transform()->parent() != transform()) {
        engine::Log::Info("SplitWillAssassinateNPC not find " + npc->gameObject()->name());
        return;
    }
    npc->transform()->SetParent(nullptr, true);
}

void AIGroup::BackToInitPos() {
    for (AIController* npc : Members())
        if (!npc->m_bToInitPosFromPursuit) return;
    m_bAttackPlay = false;
}

void AIGroup::Register() {
    engine::TypeBuilder<AIGroup>("AIGroup");
}
