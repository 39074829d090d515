// The level manager's questions about the NPCs around the player: whom the player may attack, and
// the layer their objects are on while the player moves.
#include <cmath>

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "foundation/common/CommonData.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

// Candidates come from AIController::All(), so reinforcement police count too. The cheap tests run
// first and the ray last, cast only for an NPC that would beat the best so far. It runs from the
// eye point, parallel to the line between the two positions and d long, so on level ground it ends
// 1.8 above the NPC's position.
AIController* GameMgr::FindAttackNPC(engine::Transform* trsPlayer, float dis) const {
    if (!trsPlayer) return nullptr;
    const engine::Vector3 eye = trsPlayer->position() + engine::Vector3(0, 1.8f, 0);
    AIController* best = nullptr;
    float bestDistance = 0;
    for (AIController* npc : AIController::All()) {
        if (!npc->gameObject()->activeInHierarchy()) continue;
        if (npc->Camp() == EuCamp::eu_no_hitted || !npc->GetIsHitted() || !npc->IsAlive()) continue;
        AnimControl* anim = npc->GetAnimControl();
        if (!anim || !anim->IsVisible()) continue;
        const float d = npc->GetDistanceToPlayer();
        // bestDistance means nothing until best is set, hence the test of best first. On a tie the
        // NPC found earlier stays.
        if (d >= dis || (best && d >= bestDistance)) continue;
        const engine::Vector3 to = npc->transform()->position() - trsPlayer->position();
        // Triggers (a door's sensing zone) are no cover.
        if (engine::Physics::Raycast(eye, to.normalized(), d, CommonData::g_layerNoNpcAndCharacter,
                                     engine::QueryTriggerInteraction::Ignore))
            continue;
        best = npc;
        bestDistance = d;
    }
    return best;
}

// The angle is taken in three dimensions, so height counts twice: an NPC 0.5 ahead and 0.9 up
// passes the height test but lies about 61 degrees off a level facing and is left out.
AIController* GameMgr::GetHitAreaAI(float disMin) const {
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player) return nullptr;
    const engine::Vector3 at = player->transform()->position();
    const engine::Vector3 facing = player->transform()->forward();
    AIController* best = nullptr;
    float bestDistance = 0;
    // The name list's NPCs only: the reinforcement police are left out.
    for (const std::string& name : m_listNPC) {
        AIController* npc = GetNPCByName(name);
        if (!npc || !npc->gameObject()->activeInHierarchy() || !npc->IsAlive() || !npc->GetIsHitted())
            continue;
        const engine::Vector3 off = npc->transform()->position() - at;
        const float d = off.magnitude();
        if (d >= disMin || std::fabs(off.y) >= 1 || engine::Vector3::Angle(facing, off) >= 60) continue;
        if (best && d >= bestDistance) continue;
        best = npc;
        bestDistance = d;
    }
    return best;
}

// Inactive and dead NPCs are not filtered out here, unlike in the two searches above.
void GameMgr::SetNPCLayer(int layer) {
    for (AIController* npc : AIController::All()) npc->gameObject()->SetLayer(layer);
}
