// The player fixture's start, which makes the level manager.
#include "characters/PlayerFixture.h"

#include "levels/GameMgr.h"

// The level manager is made before the player. Both player components must exist, and three frames
// then run, before a derived fixture or test uses them.
void PlayerTest::SetUp() {
    GameTest::SetUp();
    engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    engine::GameObject* go = cellblock_test::MakePlayerOnFloor();
    ASSERT_NE(go, nullptr);
    player = go->GetComponent<PlayerMgr>();
    motor = go->GetComponent<ThirdPersonControl>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(motor, nullptr);
    Frames(3);
}
