/*
 * Drives the pause screen with taps and slider moves and checks its effect on the game state, the
 * stored volumes and the scene that follows. Apart from the volume test, each test first starts a
 * level with PlayStory or PlaySurvival, then opens the screen with Pause and taps a button. Where
 * a tap led is read from two globals, g_euInitShowUI for the screen and g_euCurScene for the
 * scene. Restart and quit react only once the stored guide step is past the first levels, so tests
 * that leave call PastFirstLevels before Pause.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "engine/ui/UISlider.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/PauseUI.h"
#include "hud/endscreens/EndScreenFixture.h"
#include "levels/GameMgr.h"

namespace {

constexpr const char* kPause = "UIRoot/PausePanel(Clone)";
const std::string kResume = std::string(kPause) + "/SpriteBtnResume";
const std::string kRestart = std::string(kPause) + "/SpriteBtnRestart";
const std::string kQuit = std::string(kPause) + "/SpriteBtnQuit";

}  // namespace

class PauseUITest : public EndScreenTest {
  protected:
    // Tests tap or read the panel right after this call, so the two frames belong to opening it.
    void Pause() {
        mgr->ActivePauseUI();
        Frames(2);
    }
    // Step 15 is the first at which the leaving buttons react; the test of the locked buttons uses
    // 14, the step just before.
    static void PastFirstLevels() {
        GuideProgressMgr::GetInstance()->SetCurGuide(GuideProgressMgr::EuGudie(15));
    }
};

TEST_F(PauseUITest, PausesTheLevelUntilResume) {
    PlayStory(4);
    Pause();
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_pause_ui);
    Tap(kResume);
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
    // Resume hides the panel and does not destroy it: Find must still return it here, as the
    // result is used without a null check.
    EXPECT_FALSE(Find(kPause)->activeInHierarchy());
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_control_ui);
}

TEST_F(PauseUITest, SlidersWriteTheVolumesAtOnce) {
    // Set before the screen opens, as the sliders take their positions from the store. The two
    // values differ, so sliders bound to the wrong volume would show.
    Data()->SetMusic(0.8f);
    Data()->SetSound(0.6f);
    Pause();
    auto* music = Find(std::string(kPause) + "/SliderMusic")->GetComponent<engine::UISlider>();
    auto* sound = Find(std::string(kPause) + "/SliderSound")->GetComponent<engine::UISlider>();
    EXPECT_FLOAT_EQ(music->value(), 0.8f);
    EXPECT_FLOAT_EQ(sound->value(), 0.6f);
    // Nothing closes the screen between these calls and the reset of the store, so the values read
    // back must have been saved by the slider change itself.
    music->SetValue(0.25f);
    sound->SetValue(0.5f);
    GameDataMgr::ResetInstance();  // as read by the next start
    EXPECT_FLOAT_EQ(Data()->GetMusic(), 0.25f);
    EXPECT_FLOAT_EQ(Data()->GetSound(), 0.5f);
}

// During the first tutorial levels only resume reacts; past them the leaving buttons work again,
// also on a screen that was shown while they did not.
TEST_F(PauseUITest, LeavingWaitsForTheEndOfTheFirstLevels) {
    PlayStory(1);
    GuideProgressMgr::GetInstance()->SetCurGuide(GuideProgressMgr::EuGudie(14));
    Pause();
    Tap(kRestart);
    Tap(kQuit);
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_outdoor);
    EXPECT_EQ(GameDataMgr::g_euInitShowUI, EuUIType::eu_loading_ui);
    Tap(kResume);
    PastFirstLevels();
    Pause();
    Tap(kQuit);
    EXPECT_EQ(GameDataMgr::g_euInitShowUI, EuUIType::eu_select_level_ui);
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_ui);
}

TEST_F(PauseUITest, QuitLeadsToTheMenuOfTheMode) {
    struct Case {
        EuLevelMode mode;
        EuUIType screen;
    };
    const Case cases[] = {{EuLevelMode::eu_normal_level, EuUIType::eu_select_level_ui},
                          {EuLevelMode::eu_survive_level, EuUIType::eu_first_ui}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Compares addresses, which works only because c is a reference into the array. The first
        // case runs in the level that the fixture has already set up.
        if (&c != cases) {  // a fresh level scene for each case
            TearDown();
            SetUp();
        }
        if (c.mode == EuLevelMode::eu_normal_level)
            PlayStory(6);
        else
            PlaySurvival(40);
        PastFirstLevels();
        Pause();
        Tap(kQuit);
        EXPECT_EQ(GameDataMgr::g_euInitShowUI, c.screen);
        EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_ui);
    }
}

TEST_F(PauseUITest, RestartInSurvivalGoesBackToTheSceneWithTheEvilValueCleared) {
    PlaySurvival(120);
    PastFirstLevels();
    Pause();
    Tap(kRestart);
    EXPECT_EQ(Data()->m_oSurviveModeLevel->GetEvilValue(), 0);
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_outdoor);
}

// A restart and a quit touched together: one scene change, one new entry of the level.
TEST_F(PauseUITest, TakesOneLeavingChoice) {
    PlayStory(7);
    PastFirstLevels();
    const std::string enterKey = "levelFirstEnter6";
    // Read after PlayStory, so that the entry made by starting the level is not counted. The key
    // ends in 6 for story level 7.
    int entered = PrefInt(enterKey);
    Pause();
    TapBoth(kRestart, kQuit);
    EXPECT_EQ(PrefInt(enterKey), entered + 1);
    // The restart wins: a quit that also ran would leave eu_select_level_ui here and eu_ui as the
    // scene.
    EXPECT_EQ(GameDataMgr::g_euInitShowUI, EuUIType::eu_loading_ui);
    EXPECT_EQ(LoadedScene::g_euCurScene, Data()->m_oNormalModeLevel->GetSceneType());
}
