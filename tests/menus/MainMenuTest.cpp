/*
 * Walks through the main menu as a player would and checks the screens, cards, marks and stored
 * values that follow. Most tests call EnterMenu, tap objects by their full path in the scene and
 * let time pass for the slides before they look again. Values that the menu reads when it opens
 * have to be stored before it is entered, or the menu has to be closed and opened again. The last
 * tests check the level digits directly on two loose sprites.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "MenuFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/flow/EuScene.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/SurviveModeLevel.h"
#include "menus/FirstUI.h"
#include "menus/equip/DisplayRolerUI.h"

namespace {

class MainMenuTest : public MenuTest {
  protected:
    // The full scene path of something under the menu's right-hand container, usable by both Tap
    // and Find.
    static std::string Card(const char* name) { return std::string(FIRST) + "/ContainerRight/" + name; }
    static float CardScale(const char* name) { return Find(Card(name))->transform()->localScale().x; }
};

// The tap starts the slide and the screen changes when that ends, so the top screen is checked
// twice, at once and after 0.4 s. The figure's panel must go along with the menu.
TEST_F(MainMenuTest, TheStoryCardOpensLevelSelectionOnceTheMenuHasSlidOut) {
    EnterMenu();
    ASSERT_EQ(Top(), "eu_first_ui");
    Tap(Card("TextureStoryMode"));
    EXPECT_EQ(Top(), "eu_first_ui");  // sliding out
    Seconds(0.4f);
    EXPECT_EQ(Top(), "eu_select_level_ui");
    EXPECT_FALSE(Shown(FIRST));
    EXPECT_FALSE(Shown("UIRoot/DisplayRolerPanel(Clone)"));
    EXPECT_EQ(GameDataMgr::m_euLevelMode, EuLevelMode::eu_normal_level);
}

// The nearest stage surface (any mesh but the figure's) along a ray, or infinity.
float StageAlong(const engine::Ray& ray, const engine::GameObject* figure) {
    // Infinity stands for a miss, so any upper limit a caller compares with also fails when
    // nothing was hit.
    float best = std::numeric_limits<float>::infinity();
    for (engine::Renderer* r : engine::Renderer::all()) {
        if (!r->isActiveAndEnabled() || !dynamic_cast<engine::MeshRenderer*>(r)) continue;
        // The figure would otherwise count as floor or wall for rays that cross him.
        if (r->transform()->IsChildOf(figure->transform())) continue;
        float d = 0;
        // Measured against bounding boxes, not triangles; distances of zero or less are not ahead
        // of the ray and are dropped.
        if (r->bounds().IntersectRay(ray.origin, ray.direction, &d) && d > 0) best = std::min(best, d);
    }
    return best;
}

// The main menu's figure stands on a floor before a wall: from the narrowest screen to the widest,
// every part of the picture around him shows the stage, not the empty sky of the camera.
TEST_F(MainMenuTest, TheFigureStandsOnAStageThatFillsThePicture) {
    EnterMenu();
    ASSERT_NE(DisplayRolerUI::GetInstance(), nullptr);
    const engine::GameObject* figure = DisplayRolerUI::GetInstance()->ManDisplay();
    ASSERT_NE(figure, nullptr);
    const engine::Vector3 feet = figure->transform()->position();
    // The ray starts half a unit above the feet and points down, so a floor right under them lies
    // 0.5 away.
    EXPECT_NEAR(StageAlong({feet + engine::Vector3(0, 0.5f, 0), engine::Vector3::down()}, figure), 0.5f,
                0.05f)
        << "no floor under his feet";
    engine::Camera* camera = engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::Camera>();
    // About 1.33, 1.67 and 2.33; a wider picture shows more at the sides, where the stage could
    // run out.
    for (float aspect : {4.0f / 3, 5.0f / 3, 21.0f / 9}) {
        camera->SetAspect(aspect);
        // A grid of 9 by 7 viewport points, 63 rays for each shape, with the picture's edges and
        // corners included.
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 6; ++j) {
                const engine::Vector3 at(i / 8.0f, j / 6.0f, 0);
                EXPECT_LT(StageAlong(camera->ViewportPointToRay(at), figure), 40.0f)
                    << "nothing at (" << at.x << ", " << at.y << ") of a " << aspect << " picture";
            }
    }
    // Hands the aspect back to the camera after the forced values.
    camera->ResetAspect();
}

// Selecting swaps the two cards: the chosen one grows to full size and the other shrinks to 0.775,
// while the survival marker slides in to 238.5 and the story marker out to 800. The scene must not
// change.
TEST_F(MainMenuTest, TheFirstTapOnTheSurvivalCardOnlySelectsIt) {
    EnterMenu();
    EXPECT_FLOAT_EQ(CardScale("TextureStoryMode"), 1);
    Tap(Card("TextureSurviveMode"));
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(CardScale("TextureSurviveMode"), 1);
    EXPECT_FLOAT_EQ(CardScale("TextureStoryMode"), 0.775f);
    EXPECT_FLOAT_EQ(LocalX(Card("SurviveModeSelect")), 238.5f);
    EXPECT_FLOAT_EQ(LocalX(Card("PlayModeSelect")), 800);
    EXPECT_EQ(Top(), "eu_first_ui");
    EXPECT_EQ(SceneName(), "UIScene");
}

// A stored unlock level and whether survival may start with it.
struct SurvivalCase {
    int unlockLevelId;
    bool enters;
};

class SurvivalUnlockTest : public MainMenuTest, public ::testing::WithParamInterface<SurvivalCase> {};

TEST_P(SurvivalUnlockTest, TheSecondTapStartsSurvivalOnlyAfterFiveStoryWins) {
    const SurvivalCase c = GetParam();
    // Written before the store is reset, so that the new store reads it, and before the menu
    // opens, since the lock mark depends on it.
    engine::Prefs::SetInt("UNLOCK_LEVEL_ID", c.unlockLevelId);
    GameDataMgr::ResetInstance();
    EnterMenu();
    EXPECT_EQ(Find(Card("TextureSurviveMode/NoUnlockFlag")) != nullptr, !c.enters);
    Tap(Card("TextureSurviveMode"));
    Seconds(0.3f);
    // The first tap merely selected the card; this one asks to play.
    Tap(Card("TextureSurviveMode"));
    if (c.enters) {
        EXPECT_EQ(GameDataMgr::m_euLevelMode, EuLevelMode::eu_survive_level);
        ASSERT_NE(Store()->m_oSurviveModeLevel, nullptr);
        EXPECT_EQ(Store()->m_oSurviveModeLevel->m_iChapterId, 0);
        EXPECT_EQ(Store()->m_oSurviveModeLevel->m_iLevelId, 1);
        EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_dormitory);  // at once, through the loading scene
        Seconds(1.5f);
        EXPECT_EQ(SceneName(), "DormitoryScene");
        // The rest concerns the locked card, which shows a hint for a moment and leaves the store
        // and the scene as they were.
        return;
    }
    const std::string hint = std::string(FIRST) + "/ContainerRight/LabelHint";
    EXPECT_EQ(Text(hint), "Complete mission 5 to unlock.");
    EXPECT_TRUE(Find(hint)->GetComponent<engine::UILabel>()->enabled());
    Seconds(1.6f);
    EXPECT_FALSE(Find(hint)->GetComponent<engine::UILabel>()->enabled());
    EXPECT_EQ(Store()->m_oSurviveModeLevel, nullptr);
    EXPECT_EQ(SceneName(), "UIScene");
}

// 4 and 5 lie on either side of the limit; 0 is a player without a win.
INSTANTIATE_TEST_SUITE_P(Unlock, SurvivalUnlockTest,
                         ::testing::Values(SurvivalCase{0, false}, SurvivalCase{4, false},
                                           SurvivalCase{5, true}));

TEST_F(MainMenuTest, ComingBackFromAnotherScreenSelectsStoryAgain) {
    EnterMenu();
    Tap(Card("TextureSurviveMode"));
    // False means survival is selected, so the check after the return proves a real change back.
    ASSERT_FALSE(FirstUI::GetInstance()->m_bSelectedPlayMode);
    Tap(std::string(FIRST) + "/ContainerTop/ContainerBanknote");
    Seconds(0.5f);
    ASSERT_EQ(Top(), "eu_shop_ui");
    Tap(std::string(SHOP) + "/ContainerLeft/ContainerBackBtn");
    Seconds(0.5f);
    EXPECT_EQ(Top(), "eu_first_ui");
    EXPECT_TRUE(Shown("UIRoot/DisplayRolerPanel(Clone)"));
    EXPECT_TRUE(FirstUI::GetInstance()->m_bSelectedPlayMode);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(CardScale("TextureStoryMode"), 1);
}

TEST_F(MainMenuTest, TheFirstSlideInClosesTheTutorial) {
    // Has to be read before the menu opens, because the first slide-in is what sets the flag.
    EXPECT_FALSE(Store()->IsFinishedTutorial());
    EnterMenu();
    EXPECT_TRUE(Store()->IsFinishedTutorial());
    EXPECT_EQ(engine::Prefs::GetInt("tutorialCompleteFlag"), 1);
    EXPECT_TRUE(GuideProgressMgr::GetInstance()->IsFinishSkillGuide());
    EXPECT_EQ(static_cast<int>(GuideProgressMgr::GetInstance()->GetCurGuide()),
              22);  // the step after the end
}

TEST_F(MainMenuTest, TheMoreGamesMarkGoesForGoodAfterTheFirstTap) {
    std::string opened;
    // The handler stands in for opening a browser and writes to a local string by reference, so it
    // is removed again before the test ends.
    engine::Application::SetOpenUrlHandler([&](const std::string& url) { opened = url; });
    EnterMenu();
    const std::string button = std::string(FIRST) + "/ContainerDown/SpriteMoreGame";
    EXPECT_TRUE(Sprite(button + "/SpriteHintFlag")->enabled());
    Tap(button);
    EXPECT_FALSE(Sprite(button + "/SpriteHintFlag")->enabled());
    // The stored flag is what keeps the mark away in later runs.
    EXPECT_EQ(engine::Prefs::GetInt("moregameHint"), 1);
    EXPECT_FALSE(opened.empty());
    engine::Application::SetOpenUrlHandler(nullptr);
}

TEST_F(MainMenuTest, OfflineTheRewardMarkFollowsTheFreeDraws) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    const std::string mark = std::string(FIRST) + "/ContainerDown/SpriteRewards/SpriteHintFlag";
    for (int draws : {0, 1}) {
        SetUp();
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        EnterMenu();
        Store()->SetUseDollarFreeRaffleTimes(draws);
        // Closed and opened again so that the mark is worked out from the number of draws just
        // stored.
        Mgr()->InactiveFirstUI();
        Mgr()->ActiveFirstUI();
        EXPECT_EQ(Sprite(mark)->enabled(), draws > 0) << draws;
        TearDown();
    }
    // The setting is global to the application, so it is put back for the tests that follow.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(MainMenuTest, ShowsTheCurrenciesAndFollowsTheirChanges) {
    EnterMenu();
    const std::string top = std::string(FIRST) + "/ContainerTop/";
    EXPECT_EQ(Text(top + "ContainerBanknote/Label"), std::to_string(Store()->GetDollar()));
    // No frame runs between these changes and the checks, so the labels must follow the store at
    // once.
    Store()->SetDollar(4321);
    Store()->SetGoldBar(17);
    EXPECT_EQ(Text(top + "ContainerBanknote/Label"), "4321");
    EXPECT_EQ(Text(top + "ContainerDiamond/Label"), "17");
    // A one-digit level is shown in the tens sprite, as the digit cases below also expect.
    EXPECT_EQ(Sprite(std::string(FIRST) + "/ContainerLeft/PlayerLevelWidget/SpriteLevelTen")->spriteName(),
              "1");
}

TEST_F(MainMenuTest, TheBackKeyOpensTheQuitDialog) {
    EnterMenu();
    BackKey();
    EXPECT_EQ(Top(), "eu_exit_ui");
    EXPECT_TRUE(Shown("UIRoot/ExitUIPanel(Clone)"));
}

// A scene without an audio registry: the menus play nothing and go on.
TEST_F(MainMenuTest, WithoutAnAudioRegistryTheMenusStayQuiet) {
    // The scene is put together by hand, without EnterMenu, so that it holds a UI root and a
    // screen manager but no audio object.
    MakeUIRoot();
    UIMgr* mgr = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
    mgr->ActiveFirstUI();
    Seconds(0.5f);
    Tap(Card("TextureStoryMode"));
    // Longer than the slide out, so the level list is up before an item in it is tapped.
    Seconds(0.8f);
    ASSERT_EQ(Top(), "eu_select_level_ui");
    Tap(std::string(SELECT) + "/ContainerDown/PanelLevelItem/Pages/ChapterContainer0/LevelItem0");
    ASSERT_NE(Store()->m_oNormalModeLevel, nullptr);
    // Item 0 of the first chapter is level 1: items count from zero, levels from one.
    EXPECT_EQ(Store()->m_oNormalModeLevel->m_iLevelId, 1);
}

// A level and the sprite names expected for its two digits.
struct LevelDigits {
    int level;
    const char* ones;
    const char* tens;
};

class SetLevelTest : public MenuTest, public ::testing::WithParamInterface<LevelDigits> {};

// Level 23 gives "2" in the tens sprite and "3" in the ones. Level 7 puts its single digit in the
// tens sprite and leaves the ones name empty.
TEST_P(SetLevelTest, ShowsTheLevelInDigitSprites) {
    const LevelDigits c = GetParam();
    auto* ones = engine::GameObject::Create("Ones")->AddComponent<engine::UISprite>();
    auto* tens = engine::GameObject::Create("Tens")->AddComponent<engine::UISprite>();
    FirstUI::SetLevel(c.level, ones, tens);
    EXPECT_EQ(ones->spriteName(), c.ones);
    EXPECT_EQ(tens->spriteName(), c.tens);
    // Were the ones sprite still written here, level 9 would empty its name, and the cases 10, 23
    // and 50 would show it.
    FirstUI::SetLevel(9, ones, nullptr);  // a missing sprite: nothing changes
    EXPECT_EQ(ones->spriteName(), c.ones);
}

INSTANTIATE_TEST_SUITE_P(Levels, SetLevelTest,
                         ::testing::Values(LevelDigits{7, "", "7"}, LevelDigits{10, "0", "1"},
                                           LevelDigits{23, "3", "2"}, LevelDigits{50, "0", "5"}));

}  // namespace
