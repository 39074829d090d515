// The benchmarks' start steps that reach the progress store and the level manager.
#include "BenchGame.h"

#include <cmath>
#include <string>

#include "characters/Character.h"
#include "characters/player/PlayerMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"

namespace cellblock_bench {

// FreshEngine resets the engine, so the scene list is set after it. Dropping the data manager
// makes its next use build a new one.
void FreshGame() {
    FreshEngine();
    engine::SceneManager::SetBuildList(GameSceneList());
    GameDataMgr::ResetInstance();
}

// Sets the state directly, so no scene has to be loaded to get a running level.
GameMgr* RunningLevel() {
    GameMgr* level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    level->m_euGameState = EuGameState::eu_running;
    return level;
}

std::vector<AIController*> RingOfGuards(int count, int settleFrames) {
    FreshGame();
    GameMgr* level = RunningLevel();
    AddFloor(30);
    // Centred at 1.5 m and 3 m high, the box stands on the floor, and its 2 m sides enclose the
    // player at the origin.
    engine::GameObject* pillar = engine::GameObject::Create("Pillar");
    pillar->SetLayer(8);
    pillar->transform()->SetPosition({0, 1.5f, 0});
    pillar->AddComponent<engine::BoxCollider>()->SetSize({2, 3, 2});
    engine::GameObject* hero = engine::GameObject::Create("Player");
    hero->SetLayer(10);
    PlayerMgr* player = hero->AddComponent<PlayerMgr>();
    player->m_fFullHP = player->m_fHp = 100;
    const auto* row = GameDataMgr::GetInstance()->m_oEnemyDataTable->GetEnemyDataByID(101);
    std::vector<AIController*> npcs;
    for (int i = 0; i < count; ++i) {
        // Angles run from +z towards +x: four guards stand at (0,0,4), (4,0,0), (0,0,-4) and
        // (-4,0,0).
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const engine::Vector3 at(4 * std::sin(a), 0, 4 * std::cos(a));
        AIController* npc = level->m_oNPCPool->Spawn(
            i % 2 ? EuCharacter::eu_police1 : EuCharacter::eu_prisoner2, "guard" + std::to_string(i));
        npc->transform()->SetPosition(at);
        npc->transform()->LookAt(engine::Vector3(0, 0, 0));
        Character post;
        post._Pos = at;
        // Even guards get 1 and odd ones 2, in step with the character choice above.
        post.m_reserveData = 1 + (i % 2);
        npc->CreateFSM(*row, post, static_cast<int>(EuCamp::eu_active_attack), false, false);
        npcs.push_back(npc);
    }
    // Runs after all guards exist, so they settle together.
    engine::Engine::StepFrames(settleFrames, 1.0f / 60.0f);
    return npcs;
}

int SightsBlocked(const std::vector<AIController*>& npcs) {
    int blocked = 0;
    // Adds up what the guards report now, so frames must have been stepped first.
    for (AIController* npc : npcs) blocked += npc->IsSightBlocked() ? 1 : 0;
    return blocked;
}

}  // namespace cellblock_bench
