// The combat fixture's start, which makes the level manager.
#include "characters/CombatFixture.h"

#include "levels/GameMgr.h"

void CombatTest::SetUp() {
    GameTest::SetUp();
    level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 2, -9});
    cam->AddComponent<engine::Camera>();
}
