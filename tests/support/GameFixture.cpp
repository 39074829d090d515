// The fixture's steps that reach the stores and the level's managers, kept out of its header so that
// a test includes those only when it uses them itself.
#include "support/GameFixture.h"

#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"

void GameTest::TeachEveryControl() {
    GameDataMgr::GetInstance()->m_iTutorialCompleteFlag = 1;
    GuideProgressMgr::GetInstance()->SetCurGuide(GuideProgressMgr::EuGudie::eu_end);
}

void LevelManagersTest::MakeLevelManagers() {
    MakeUIRoot();
    level = engine::GameObject::Create("GameManager")->AddComponent<GameMgr>();
    level->m_euGameState = EuGameState::eu_running;
    mgr = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
}
