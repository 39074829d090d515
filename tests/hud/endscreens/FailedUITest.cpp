/*
 * Opens the failed screen over story level 8, in either of its two forms, and checks the failure
 * count, the gift icon and where each choice leads. Setup marks the screen's guide step as done so
 * that its overlay does not cover the buttons; the last test clears that mark to see the step. A
 * choice works in two stages: the tap sets the requested screen or builds the level at once, and
 * the loaded scene changes about half a second later, so the tests look both before and after that
 * wait.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/UISprite.h"
#include "foundation/common/EuWeaponType.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/TutorialUI.h"
#include "hud/endscreens/EndScreenFixture.h"
#include "hud/endscreens/FailedUI.h"
#include "levels/GameMgr.h"

namespace {

// Fail() opens the first form and Fail(false) the second; each has buttons the other lacks, so a
// path must go with the form that was opened.
constexpr const char* kFailed = "UIRoot/FailedPanel(Clone)";
constexpr const char* kFailed2 = "UIRoot/FailedPanel2(Clone)";

std::string In(const char* screen, const char* child) {
    return std::string(screen) + "/" + child;
}

}  // namespace

class FailedUITest : public EndScreenTest {
  protected:
    void SetUp() override {
        EndScreenTest::SetUp();
        GuideProgressMgr::GetInstance()->SaveFailedGuideProgress();  // the step is seen in its own test
        PlayStory(8);
    }
    // The end state is set by hand because no player dies here. The two frames let the new screen
    // start before a test looks for its children.
    void Fail(bool first = true) {
        level->m_euGameState = EuGameState::eu_end;
        mgr->ActiveFailedUI(first);
        Frames(2);
    }
    // Level 8 is counted under 7, the index from 0.
    static std::string FailKey() { return "levelFailTimes7"; }
};

TEST_F(FailedUITest, EveryFailedScreenCountsOneFailure) {
    int before = PrefInt(FailKey());
    Fail();
    EXPECT_EQ(PrefInt(FailKey()), before + 1);
    // Removed at once, so that the second failure does not meet the first screen still standing.
    engine::World::Get().DestroyImmediate(mgr->GetUIInstance(EuUIType::eu_failed_ui));
    Fail(false);
    EXPECT_EQ(PrefInt(FailKey()), before + 2);
}

// The reward choice's gift icon plays its seven frames, held on the first between cycles.
TEST_F(FailedUITest, TheRewardChoicesGiftIconFlipsThroughItsFrames) {
    Fail();
    engine::GameObject* icon = Find(In(kFailed, "ContainerReward/SpriteIcon"));
    ASSERT_NE(icon, nullptr);
    auto* sprite = icon->GetComponent<engine::UISprite>();
    // A set drops repeats, so 240 single frames leave one entry for each different picture. A
    // picture skipped in the cycle would leave six.
    std::set<std::string> shown;
    for (int i = 0; i < 60 * 4; ++i) {
        Frame();
        shown.insert(sprite->spriteName());
    }
    EXPECT_EQ(shown.size(), 7u);
    EXPECT_TRUE(shown.count("Gifts_s_07"));
}

// Each menu choice names the screen the menu scene opens and leaves half a second later.
TEST_F(FailedUITest, MenuChoicesOpenTheirScreen) {
    struct Case {
        const char* screen;
        const char* button;
        EuUIType opens;
    };
    const Case cases[] = {
        {kFailed, "SpriteBtnShop", EuUIType::eu_equip_ui},
        {kFailed, "SpriteBtnQuit", EuUIType::eu_first_ui},
        {kFailed, "ContainerReward", EuUIType::eu_reward_ui},
        {kFailed2, "ContainerSkill", EuUIType::eu_skill_ui},
        {kFailed2, "SpriteBtnUpgrade", EuUIType::eu_buyupgrade_ui},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The first case uses the level the framework has already set up. Each later one needs a
        // fresh one, since the case before it left for the menu scene; the last SetUp is matched
        // by the framework's own TearDown.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        // Comparing pointers is enough here, as the table holds the very constants declared above.
        Fail(c.screen == kFailed);
        Tap(In(c.screen, c.button));
        EXPECT_EQ(GameDataMgr::g_euInitShowUI, c.opens);
        EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_outdoor);  // not yet
        Seconds(0.5f);
        EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_ui);
    }
}

TEST_F(FailedUITest, UpgradeOpensThePopupOnTheEquippedWeapon) {
    // With bare hands in the melee slot, the popup is expected on the ranged weapon, so the
    // pistol's id must come through.
    Data()->m_euSelectedMeleeWeapon = EuWeaponType::eu_bare_handed;
    Data()->m_euSelectedRangedWeapon = EuWeaponType::eu_pistol_1;
    Fail();
    Tap(In(kFailed, "SpriteBtnUpgrade"));
    EXPECT_EQ(GameDataMgr::g_iUpgradeShowWeaponId, static_cast<int>(EuWeaponType::eu_pistol_1));
}

TEST_F(FailedUITest, RestartBuildsTheLevelAgain) {
    // A mark on the old level object: a count of 0 after the restart shows a new object, while the
    // id 8 shows the same level.
    Data()->m_oNormalModeLevel->m_iKeyCount = 2;
    int entered = PrefInt("levelFirstEnter7");
    Fail();
    Tap(In(kFailed, "SpriteBtnRestart"));
    EXPECT_EQ(Data()->m_oNormalModeLevel->m_iKeyCount, 0);
    EXPECT_EQ(Data()->m_oNormalModeLevel->m_iLevelId, 8);
    EXPECT_EQ(PrefInt("levelFirstEnter7"), entered + 1);
    Seconds(0.5f);
    EXPECT_EQ(LoadedScene::g_euCurScene, Data()->m_oNormalModeLevel->GetSceneType());
}

TEST_F(FailedUITest, SurvivalChoiceStartsARun) {
    Fail(false);
    Tap(In(kFailed2, "ContainerSurviveMode"));
    EXPECT_EQ(GameDataMgr::m_euLevelMode, EuLevelMode::eu_survive_level);
    // Stops the test here if no run was built, since the scene check below reads through this
    // pointer.
    ASSERT_NE(Data()->m_oSurviveModeLevel, nullptr);
    Seconds(0.5f);
    EXPECT_EQ(LoadedScene::g_euCurScene, Data()->m_oSurviveModeLevel->GetSceneType());
}

// Restart and the survival run touched together: one scene change, the level entered once.
TEST_F(FailedUITest, TakesOneLeavingChoice) {
    int entered = PrefInt("levelFirstEnter7");
    Fail(false);
    TapBoth(In(kFailed2, "SpriteBtnRestart"), In(kFailed2, "ContainerSurviveMode"));
    // The first tap won: the story level was entered once more, and the mode shows that the
    // survival tap did not count.
    EXPECT_EQ(PrefInt("levelFirstEnter7"), entered + 1);
    EXPECT_EQ(GameDataMgr::m_euLevelMode, EuLevelMode::eu_normal_level);
    // Leaving is already under way, so Quit is ignored as well; an accepted Quit would have put
    // eu_first_ui here.
    Tap(In(kFailed2, "SpriteBtnQuit"));
    EXPECT_EQ(GameDataMgr::g_euInitShowUI, EuUIType::eu_loading_ui);
}

TEST_F(FailedUITest, UpgradeStepShowsOncePerInstall) {
    GuideProgressMgr::ResetInstance();
    engine::Prefs::SetInt(GuideProgressMgr::FAILED_UI_GUIDE, 0);
    // Setup saved the step as done. With the pref cleared, dropping the instance makes the next
    // GetInstance() start from the cleared value.
    GuideProgressMgr::ResetInstance();
    Fail();
    ASSERT_NE(TutorialUI::GetInstance(), nullptr);
    EXPECT_TRUE(TutorialUI::GetInstance()->IsActiveTutorial());
    // The button is lifted onto the overlay meanwhile.
    engine::GameObject* upgrade =
        mgr->GetUIInstance(EuUIType::eu_failed_ui)->GetComponent<FailedUI>()->m_objUpgradeBtn.Get();
    // The button is taken from the screen's own field and tapped as an object, because its usual
    // path need not hold while it is lifted.
    std::string why;
    ASSERT_TRUE(engine::ScriptHooks::Pointer(upgrade, engine::PointerAction::Tap, {}, &why)) << why;
    Frames(2);
    EXPECT_FALSE(TutorialUI::GetInstance()->IsActiveTutorial());
    EXPECT_EQ(GameDataMgr::g_euInitShowUI, EuUIType::eu_buyupgrade_ui);
    // A new instance has only the saved progress to go by, so eu_end below proves that the step
    // was stored and not just remembered.
    GuideProgressMgr::ResetInstance();
    EXPECT_EQ(GuideProgressMgr::GetInstance()->GetCurGuideInFailedUI(),
              GuideProgressMgr::EuFailedGuid::eu_end);
}
