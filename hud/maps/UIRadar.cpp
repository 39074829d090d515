/*
 * Shows the blips of the NPCs named in GameMgr's m_listNPC while they live and are nearer than
 * m_fScanMaxDistance. The constructor looks the player up once by name, and Update does nothing
 * while that handle or the manager is missing. DrawBlip turns each world offset into a place on
 * the radar that turns with the player.
 */
#include "hud/maps/UIRadar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UISprite.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

UIRadar::UIRadar(engine::UISprite* sprite) : m_sprite(sprite) {
    if (engine::GameObject* player = engine::GameObject::Find("Player")) m_trsPlayer = player->transform();
    m_objTarget = engine::GameObject::FindWithTag("Target");
    if (!m_objTarget.Get()) engine::Log::Info("no target");
}

void UIRadar::Update() {
    GameMgr* mgr = GameMgr::GetInstance();
    engine::Transform* player = m_trsPlayer.Get();
    if (!mgr || !player) return;
    const engine::Vector3 p = player->position();
    for (const std::string& name : mgr->m_listNPC) {
        engine::GameObject* go = engine::GameObject::Find(name);
        AIController* npc = go ? go->GetComponent<AIController>() : nullptr;
        engine::UISprite* dot = npc ? npc->m_spriteBlip.Get() : nullptr;
        // The dots are made for the NPCs listed when the minimap first ran; the walk ends at the first
        // one listed later.
        if (!dot) break;
        const engine::Vector3 at = npc->transform()->position();
        const float distance = (at - p).magnitude();
        const bool shown = !npc->IsDead() && distance < m_fScanMaxDistance;
        dot->SetEnabled(shown);
        if (shown) dot->transform()->SetLocalPosition(DrawBlip(p, at, distance));
    }
}

// Takes the world bearing less the player's facing, then scales by distance over range. With the
// player at the origin facing 90 degrees, an NPC at (10, 0, 0) and a range of 20, the bearing is
// 90 - 90 = 0, so the dot lands at (0, 25, 0): straight ahead, halfway to the edge.
engine::Vector3 UIRadar::DrawBlip(const engine::Vector3& playerPos, const engine::Vector3& npcPos,
                                  float distance) const {
    const engine::Transform* player = m_trsPlayer.Get();
    const float facing = player ? player->eulerAngles().y : 0;
    const float degrees =
        std::atan2(npcPos.x - playerPos.x, npcPos.z - playerPos.z) * engine::Mathf::Rad2Deg - facing;
    const float a = degrees * engine::Mathf::Deg2Rad;
    const float half = static_cast<float>(m_radarSize / 2);
    return {std::clamp(std::sin(a) * distance / m_fScanMaxDistance, -1.0f, 1.0f) * half,
            std::clamp(std::cos(a) * distance / m_fScanMaxDistance, -1.0f, 1.0f) * half, 0};
}
