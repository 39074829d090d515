// The mini-game fixture's start, which makes the level manager.
#include "levels/minigames/SmallGameFixture.h"

#include "levels/GameMgr.h"

void SmallGameTest::SetUp() {
    GameTest::SetUp();
    engine::Random::InitState(27);
    MakeUIRoot();
    mgr = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
    level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    audio = engine::GameObject::Create("Audio")->AddComponent<EarAudio>();
    Frame();
}
