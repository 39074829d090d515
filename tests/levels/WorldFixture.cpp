// The world fixture's entry into a scene, which reaches the screen manager and the level manager.
#include "levels/WorldFixture.h"

#include "foundation/screens/UIMgr.h"
#include "levels/GameMgr.h"

void WorldTest::EnterScene(const std::string& scene, const engine::Vector3& playerAt) {
    LoadScene(scene);
    ear = engine::GameObject::Create("Ear")->AddComponent<WorldEar>();
    // The level's own player stands at a born point that may lie in a trigger: the stand-in
    // takes its place, so the triggers see one player and only where the test walks it.
    if (engine::GameObject* own = engine::GameObject::Find("Player"))
        engine::World::Get().DestroyImmediate(own);
    // The world's fixtures are tested alone: the level's NPCs would chase the stand-in.
    for (AIController* npc : engine::FindObjectsOfType<AIController>())
        engine::World::Get().DestroyImmediate(npc->gameObject());
    player = MakeBody("Player", playerAt)->AddComponent<PlayerMgr>();
    Frame();
    player->m_fFullHP = 100;
    player->m_fHp = 80;
    UIMgr::GetInstance()->ActiveControlUI();
    Frames(2);
    hud = ControlUI::GetInstance();
    GameMgr::GetInstance()->m_euGameState = EuGameState::eu_running;
    Seconds(1.0f);  // door triggers ignore the first second of a level
}
