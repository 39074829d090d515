// What the player and the camera see of the level: the nearest unalarmed NPC in the camera's view,
// the camera's view volume itself, prisoners turning to watch a fight, and the surface between the
// player and the spot he listens at.
#include "characters/player/PlayerMgr.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/common/CommonData.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

namespace {
constexpr float kEavesdropRayLength = 10;
}

AIController* GameMgr::FindNearestNPCInCameraForward(float field) const {
    const engine::Camera* camera = engine::Camera::main();
    return FindNearestNPC(field, [camera](AIController* npc) {
        return npc->IsInNoAttackState() && IsVisibleFrom(npc->ModelRenderer(), camera);
    });
}

bool GameMgr::IsVisibleFrom(const engine::Renderer* renderer, const engine::Camera* camera) {
    if (!renderer || !camera) return false;
    engine::CameraCull view = camera->Cull();
    view.mask = ~0u;
    view.cullDistances.fill(0);
    return view.Sees(renderer->bounds(), 0);
}

void GameMgr::SetPrisonerPosToLookFight(BaseEntity* npc) {
    for (AIController* other : RegisteredNPCs())
        if (other != npc && other->IsAlive() && other->m_bPrisoner)
            other->ExecuteTransition(FSM::EuTransition::eu_look_fight_state);
}

engine::Vector3 GameMgr::GetEavesdropDirPlayerNormal() const {
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player) return engine::Vector3::zero();
    engine::Transform* spot = _trsEavesdropObject.Get();
    if (!spot) return player->transform()->forward();
    const engine::Vector3 from = player->transform()->position() + engine::Vector3::up();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(from, (spot->position() - from).normalized(), hit, kEavesdropRayLength,
                                 CommonData::g_layerNoNpcAndCharacter))
        return hit.normal;
    return player->transform()->forward();
}
