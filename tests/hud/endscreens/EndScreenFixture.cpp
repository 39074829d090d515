// The end-screen fixture's steps that reach the progress store and the loaded scene.
#include "hud/endscreens/EndScreenFixture.h"

#include "foundation/flow/LoadedScene.h"
#include "foundation/stores/GameDataMgr.h"

void EndScreenTest::SetUp() {
    LevelManagersTest::SetUp();
    // A fatal failure while the progress folder is prepared ends SetUp here, before the managers
    // are built on it.
    ASSERT_NO_FATAL_FAILURE(UseSavedProgress());
    MakeLevelManagers();
    LoadedScene::g_euCurScene = EuScene::eu_outdoor;
}

GameDataMgr* EndScreenTest::Data() {
    return GameDataMgr::GetInstance();
}

void EndScreenTest::PlayStory(int id) {
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
    SelectLevelUI::g_iCurSelectedLevelId = id;
    // Story ids count from 1, the level's constructor from 0: PlayStory(5) selects 5 and builds
    // with 4, and saved counters use the lower number too.
    Data()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(id - 1);
}

void EndScreenTest::FinishTutorial() {
    Data()->SetFinishTutorialFlag();
}

void EndScreenTest::PlaySurvival(int evil) {
    GameDataMgr::m_euLevelMode = EuLevelMode::eu_survive_level;
    Data()->ReadSurviveModeData(0, 1);
    Data()->m_oSurviveModeLevel->m_iEvilValue = evil;
}
