// Other ways to choose and follow a target than the attack button's: the nearest NPC in reach
// ahead, an aim kept on the nearest attackable NPC, and whether an NPC may be taken unawares.
#include <algorithm>
#include <iterator>

#include "characters/player/PlayerMgr.h"
#include "characters/player/ThirdPersonControl.h"
#include "engine/core/Transform.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

void PlayerMgr::FindAIInViewField(float attackDis) {
    AIController* target = m_oLastAttackControl.Get();
    if (target && !target->IsAlive()) {
        ResetAttackTarget();
        target = nullptr;
    }
    if (target && target->SelectedFlag()) return;
    GameMgr* level = GameMgr::GetInstance();
    AIController* found = level ? level->GetHitAreaAI(attackDis) : nullptr;
    if (!found) return;
    if (!target || target->GetDistanceToPlayer() - found->GetDistanceToPlayer() > 1)
        m_oLastAttackControl = found;
}

engine::Routine PlayerMgr::AimAtTmpNPCAI() {
    while (AIController* npc = m_oTmpSelectedNPC.Get()) {
        if (!npc->IsAlive()) co_return;
        engine::Vector3 to = npc->transform()->position() - transform()->position();
        to.y = 0;
        if (ThirdPersonControl* motor = Motor()) motor->SetShootMoveDirection(to.normalized());
        co_await engine::NextFrame();
    }
}

bool PlayerMgr::IsSuitableNPC(AIController* npc) const {
    if (!npc) return false;
    if (std::find(std::begin(behaviourSet), std::end(behaviourSet), npc->m_euBehaviour) !=
        std::end(behaviourSet))
        return false;
    GameMgr* level = GameMgr::GetInstance();
    return npc->IsInNoAttackState() && level && level->IsNoNPCInPersuitState();
}
