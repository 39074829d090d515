// The benchmarks' start steps that reach the progress store and the level manager.
#include "BenchGame.h"

#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"

namespace cellblock_bench {

void FreshGame() {
    FreshEngine();
    engine::SceneManager::SetBuildList(GameSceneList());
    GameDataMgr::ResetInstance();
}

GameMgr* RunningLevel() {
    GameMgr* level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    level->m_euGameState = EuGameState::eu_running;
    return level;
}

}  // namespace cellblock_bench
