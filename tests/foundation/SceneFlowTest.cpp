/*
 * Follows the game from its first scene to the menu and into a level, checking which scene, screen
 * and loading panel are up at each moment. The splash scene waits for consent, the menu scene
 * opens either a fake loading or the screen that a level asked for, and EntryScene leads through
 * the loading scene to the target. Scene loads read static values such as g_euInitShowUI and
 * g_euCurScene, so tests set them before loading. Screens are read through the "top_screen" probe
 * and progress through the label's text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/BannerView.h"
#include "engine/ui/UILabel.h"
#include "foundation/flow/ShiftScene.h"
#include "foundation/flow/StartUpScene.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/services/AdsManager.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "levels/GameMgr.h"
#include "menus/equip/BuyUpgradeUI.h"
#include "menus/rewards/RewardUI.h"
#include "support/GameFixture.h"

class SceneFlowTest : public GameTest {
  protected:
    // A fixed clock keeps checks that depend on the day, such as the sign-in, independent of when
    // the tests run.
    void SetUp() override {
        GameTest::SetUp();
        engine::LocalClock::Set({2024, 5, 14, 10, 0, 0});
    }
    static AdsManager* Ads() { return AdsManager::GetInstance(); }
    // Top, bottom left and bottom right.
    static bool BannersUp() {
        // The null check on bannerView1 stands for all three: the other two are used without one,
        // so they must exist whenever the first does.
        AdsManager* ads = Ads();
        return ads->bannerView1 && ads->bannerView1->isVisible() && ads->rectBannerView->isVisible() &&
               ads->bannerView3->isVisible();
    }
    // Each view is checked for null, so this also works before a banner has been created. It
    // includes bannerView2, which BannersUp leaves out.
    static bool AnyBannerUp() {
        AdsManager* ads = Ads();
        for (auto* b : {ads->bannerView1.get(), ads->bannerView2.get(), ads->bannerView3.get(),
                        ads->rectBannerView.get()})
            if (b && b->isVisible()) return true;
        return false;
    }
    // An unset probe gives a readable text, so a failed comparison says what was missing.
    static std::string Probe(const std::string& name) {
        return engine::Probes::Read(name).value_or("no probe");
    }
    // Gives "none" without a panel and otherwise text such as "5%". std::stoi reads the digits and
    // stops at the percent sign, but throws on "none", so callers that convert must know that the
    // panel is there.
    static std::string Progress() {
        LoadingUI* loading = LoadingUI::GetInstance();
        if (!loading) return "none";
        return loading->transform()
            ->Find("LabelProgress")
            ->gameObject()
            ->GetComponent<engine::UILabel>()
            ->text();
    }
};

TEST_F(SceneFlowTest, AFreshInstallationIsMutedWithoutBannersUntilConsent) {
    engine::SceneManager::LoadNow("SplashScene");
    Frames(2);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(Find("UIRoot/PrivacyPanel")->activeInHierarchy());
    EXPECT_FALSE(AnyBannerUp());
    // Longer than the 3 s delay that follows consent, so a timer started too early would show
    // here.
    Seconds(5);
    EXPECT_EQ(SceneName(), "SplashScene");  // nothing happens until accept

    Tap("BtnAccept");
    EXPECT_EQ(engine::Prefs::GetInt("Privacy"), 1);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(Find("UIRoot/PrivacyPanel")->activeInHierarchy());
    EXPECT_TRUE(BannersUp());
    // The delay counts from the tap: at 2.9 s the splash scene is still up, and at 3.1 s the menu
    // has replaced it.
    Seconds(2.9f);
    EXPECT_EQ(SceneName(), "SplashScene");
    Seconds(0.2f);
    EXPECT_EQ(SceneName(), "UIScene");
    EXPECT_FALSE(AnyBannerUp());               // the menu scene hides them
    EXPECT_NE(Find("GameServices"), nullptr);  // kept across the load
}

TEST_F(SceneFlowTest, ALaterLaunchSkipsThePanelAndGoesOnAfterThreeSeconds) {
    // This is the value that accepting stores, so the launch counts as one with consent already
    // given.
    engine::Prefs::SetInt("Privacy", 1);
    engine::SceneManager::LoadNow("SplashScene");
    Frames(2);
    EXPECT_FALSE(Find("UIRoot/PrivacyPanel")->activeInHierarchy());
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(BannersUp());
    // Two frames have already run, so this wait ends just past the 3 s.
    Seconds(3.0f);
    EXPECT_EQ(SceneName(), "UIScene");
}

TEST_F(SceneFlowTest, TheFakeLoadingRunsFromFivePercentToTheMainMenuInOneSecond) {
    engine::SceneManager::LoadNow("UIScene");
    Frame();
    EXPECT_EQ(Progress(), "5%");
    EXPECT_EQ(Probe("top_screen"), "eu_default");  // the panel is no screen of its own
    Seconds(0.5f);
    // Halfway through the second the bar should be near 50; the margin of 5 on each side allows
    // for frame steps.
    int mid = std::stoi(Progress());
    EXPECT_GE(mid, 45);
    EXPECT_LE(mid, 55);
    // These frames bring the bar close to its end while the panel still exists. Two more complete
    // the second and remove it.
    Frames(28);
    EXPECT_GE(std::stoi(Progress()), 95);
    Frames(2);
    EXPECT_EQ(Progress(), "none");  // the panel is destroyed
    EXPECT_EQ(Probe("top_screen"), "eu_first_ui");
    EXPECT_TRUE(Find("UIRoot/FirstUIPanel(Clone)")->activeInHierarchy());
    EXPECT_TRUE(Find("UIRoot/DisplayRolerPanel(Clone)")->activeInHierarchy());
    EXPECT_FALSE(GameDataMgr::GetInstance()->IsFirstShowLoading());  // marked after 0.1 s
}

TEST_F(SceneFlowTest, TheFirstScreenAfterTheFakeLoading) {
    struct Case {
        bool firstLaunch;
        bool online;
        const char* top;
    };
    // The reward screen needs both a later launch and a connection; if either is absent, the first
    // screen opens.
    for (Case c : {Case{true, true, "eu_first_ui"}, Case{false, true, "eu_reward_ui"},
                   Case{false, false, "eu_first_ui"}}) {
        // Each case gets a fresh game. The framework also calls SetUp before the test body and
        // TearDown after it, so both have to bear being run twice in a row.
        SetUp();
        // This stored mark is what makes the launch count as a later one. It has to be set after
        // SetUp and before the scene loads.
        if (!c.firstLaunch) engine::Prefs::SetInt("firstShowLoading", 1);
        engine::Application::SetInternetReachability(
            c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                     : engine::NetworkReachability::NotReachable);
        engine::SceneManager::LoadNow("UIScene");  // today's sign-in is open: never signed
        // 1.1 s outlasts the fake loading of 1 s.
        Seconds(1.1f);
        EXPECT_EQ(Probe("top_screen"), c.top) << c.firstLaunch << c.online;
        if (std::string(c.top) == "eu_reward_ui") {
            ASSERT_NE(RewardUI::GetInstance(), nullptr);
            EXPECT_EQ(RewardUI::GetInstance()->GetCurTabType(), RewardUI::EuTabType::eu_signin);
            EXPECT_EQ(Find("UIRoot/FirstUIPanel(Clone)"), nullptr);
        }
        TearDown();
    }
}

TEST_F(SceneFlowTest, LevelScreensReturnToTheScreenTheySet) {
    struct Case {
        EuUIType init;
        const char* top;
    };
    // The shop has no screen opened for it here, so the top stays eu_default. The other values
    // open the screen they name.
    for (Case c : {Case{EuUIType::eu_first_ui, "eu_first_ui"}, Case{EuUIType::eu_equip_ui, "eu_equip_ui"},
                   Case{EuUIType::eu_select_level_ui, "eu_select_level_ui"},
                   Case{EuUIType::eu_skill_ui, "eu_skill_ui"}, Case{EuUIType::eu_reward_ui, "eu_reward_ui"},
                   Case{EuUIType::eu_shop_ui, "eu_default"}}) {
        SetUp();
        GameDataMgr::g_euInitShowUI = c.init;
        engine::SceneManager::LoadNow("UIScene");
        // Two frames are enough because a requested screen skips the one-second fake loading.
        Frames(2);
        EXPECT_EQ(Probe("top_screen"), c.top) << EnumToString(c.init);
        if (c.init == EuUIType::eu_reward_ui) {
            // Coming back from a level opens the daily task tab, whereas the automatic opening
            // after the fake loading shows the sign-in tab.
            EXPECT_EQ(RewardUI::GetInstance()->GetCurTabType(), RewardUI::EuTabType::eu_dailytask);
        }
        TearDown();
    }
}

TEST_F(SceneFlowTest, TheUpgradePopupOpensAFrameLaterOnlyForACatalogueItem) {
    GameDataMgr::g_euInitShowUI = EuUIType::eu_buyupgrade_ui;
    // This is a weapon id from the catalogue, not an index; the popup holds the index that
    // FindEquipmentIndex gives for it.
    GameDataMgr::g_iUpgradeShowWeaponId = 102;
    engine::SceneManager::LoadNow("UIScene");
    // Checked before a frame has run: loading the scene alone does not open the popup.
    EXPECT_EQ(BuyUpgradeUI::GetInstance(), nullptr);
    Frames(2);
    ASSERT_NE(BuyUpgradeUI::GetInstance(), nullptr);
    EXPECT_EQ(BuyUpgradeUI::GetInstance()->m_iEquipIndex,
              GameDataMgr::GetInstance()->m_oEquipInfoDataTable->FindEquipmentIndex(102));
    EXPECT_EQ(Probe("top_screen"), "eu_buyupgrade_ui");
    // The second half needs a fresh game, so the fixture is taken down and set up by hand; the
    // framework's own TearDown then ends that second run.
    TearDown();

    SetUp();
    GameDataMgr::g_euInitShowUI = EuUIType::eu_buyupgrade_ui;
    GameDataMgr::g_iUpgradeShowWeaponId = 999;
    engine::SceneManager::LoadNow("UIScene");
    // One frame more than the popup needed above, so its absence is not a matter of timing. The
    // equipment screen stays on top.
    Frames(3);
    EXPECT_EQ(BuyUpgradeUI::GetInstance(), nullptr);
    EXPECT_EQ(Probe("top_screen"), "eu_equip_ui");
}

TEST_F(SceneFlowTest, EnteringTheDefaultSceneChangesNothing) {
    GameDataMgr::g_euInitShowUI = EuUIType::eu_first_ui;
    engine::SceneManager::LoadNow("UIScene");
    // Lets time pass, so that a newly stamped leave time would differ from the saved one.
    Seconds(1);
    float leave = ShiftScene::m_fLastLeaveTime;
    ShiftScene::EntryScene(EuScene::eu_default);
    Frames(3);
    EXPECT_EQ(ShiftScene::m_fLastLeaveTime, leave);
    EXPECT_EQ(SceneName(), "UIScene");
    EXPECT_EQ(LoadingUI::GetInstance(), nullptr);
    EXPECT_EQ(GameMgr::g_euCurScene, EuScene::eu_default);
}

TEST_F(SceneFlowTest, TheLoadingBarShowsUnlessGoingFromOneLevelSceneToAnother) {
    struct Case {
        EuScene from;
        EuScene to;
        bool bar;
    };
    // The bar is hidden only when both ends are level scenes. The default and menu values do not
    // count as levels, so a change from or to them shows it.
    for (Case c : {Case{EuScene::eu_default, EuScene::eu_dormitory, true},
                   Case{EuScene::eu_ui, EuScene::eu_outdoor, true},
                   Case{EuScene::eu_dormitory, EuScene::eu_outdoor, false},
                   Case{EuScene::eu_outdoor, EuScene::eu_ui, true},
                   Case{EuScene::eu_hallways_1, EuScene::eu_hallways_2, false}}) {
        GameMgr::g_euCurScene = c.from;
        // No frame runs between the cases, so the checks see only what EntryScene sets at once:
        // the bar flag and the current scene.
        ShiftScene::EntryScene(c.to);
        EXPECT_EQ(LoadingUI::g_bShowLoadingBar, c.bar)
            << EnumToString(c.from) << " to " << EnumToString(c.to);
        EXPECT_EQ(GameMgr::g_euCurScene, c.to);
    }
}

TEST_F(SceneFlowTest, ASceneChangeGoesThroughTheLoadingSceneIntoTheLevel) {
    GameDataMgr::g_euInitShowUI = EuUIType::eu_first_ui;
    engine::SceneManager::LoadNow("UIScene");
    Seconds(0.5f);
    ShiftScene::EntryScene(EuScene::eu_dormitory);
    // The leave time is stamped at the call, before the scene changes.
    EXPECT_FLOAT_EQ(ShiftScene::m_fLastLeaveTime, engine::Time::time());
    EXPECT_EQ(Progress(), "5%");  // the menu scene's panel, at 0
    // EntryScene only shows the panel at first; the loading scene takes over in the next frame.
    Frame();
    EXPECT_EQ(SceneName(), "LoadingScene");
    ASSERT_NE(LoadingUI::GetInstance(), nullptr);  // the loading scene's own panel, fed by its loader
    int last = 0;
    // The frame limit ends the loop if the load gets stuck. The panel exists as long as the
    // loading scene is up, so the conversion below always finds a number.
    while (SceneName() == "LoadingScene" && engine::Time::frameCount() < 100) {
        int now = std::stoi(Progress());
        // Progress may stand still between frames but must not go back.
        EXPECT_GE(now, last);
        last = now;
        Frame();
    }
    EXPECT_GE(last, 45);  // the frame that reaches 90 % also switches the scene
    EXPECT_EQ(SceneName(), "DormitoryScene");
    EXPECT_EQ(LoadingUI::GetInstance(), nullptr);

    engine::GameObject* parent = Find("SceneParent");
    ASSERT_NE(parent, nullptr);
    // The dormitory's start-up component carries three spawn points for NPCs.
    EXPECT_EQ(parent->GetComponent<StartUpScene>()->m_listNPCSpawnPoint.size(), 3u);
    EXPECT_NE(Find("cj_Dormitory_Showing(Clone)"), nullptr);
    EXPECT_NE(Find("Dormitory_noshowInSmallPhone(Clone)"), nullptr);
    EXPECT_NE(GameMgr::GetInstance(), nullptr);
    EXPECT_EQ(GameMgr::GetInstance()->gameObject()->name(), "GameManager(Clone)");
    EXPECT_EQ(Probe("top_screen"), "eu_default");  // a fresh manager in the level
}

TEST_F(SceneFlowTest, ASmallPhoneLeavesOutTheModelsMarkedForIt) {
    // The device class has to be set before the scene loads, because the choice of models is made
    // during the load.
    engine::SystemInfo::SetDeviceClass("small");
    engine::SceneManager::LoadNow("OutdoorScene");
    EXPECT_EQ(GameDataMgr::g_euPhoneConfig, EuPhoneConfiguration::eu_config_smallphone);
    EXPECT_NE(Find("cj_Outdoor_170607(Clone)"), nullptr);
    // The marked models and their colliders are separate objects, and both must be left out while
    // the main model still loads.
    EXPECT_EQ(Find("_noShowInSmallPhone_OutDoor(Clone)"), nullptr);
    EXPECT_EQ(Find("_noShowInSmallPhoneCollider_OutDoor(Clone)"), nullptr);
    engine::SystemInfo::SetDeviceClass("normal");
    // The store is created anew so that the phone configuration follows the changed device class;
    // the second load then includes the marked objects.
    GameDataMgr::ResetInstance();
    engine::SceneManager::LoadNow("OutdoorScene");
    EXPECT_NE(Find("_noShowInSmallPhone_OutDoor(Clone)"), nullptr);
    EXPECT_NE(Find("_noShowInSmallPhoneCollider_OutDoor(Clone)"), nullptr);
}

TEST_F(SceneFlowTest, AnIdentifierWithoutASceneLoadsTheNameSetOnTheLoader) {
    // The loading scene takes its target from this value, and no scene belongs to this one. The
    // loader logs that and falls back to its own name, here the menu scene.
    GameMgr::g_euCurScene = EuScene::eu_restaurant;
    engine::LogCapture log;
    engine::SceneManager::LoadNow("LoadingScene");
    Frames(8);
    EXPECT_TRUE(log.Contains("no scene eu_restaurant"));
    EXPECT_EQ(SceneName(), "UIScene");
}

// The headless first-launch script, step by step.
TEST_F(SceneFlowTest, FirstLaunchReachesTheMainMenu) {
    // The first entry of the scene list is where the game starts, so the script depends on the
    // list's order.
    engine::SceneManager::LoadNow(GameSceneList().front());
    Frames(2);
    Tap("UIRoot/PrivacyPanel/BtnAccept");
    // Covers the 3 s after consent and the 1 s of fake loading, with about a second to spare. As
    // this is a first launch, the first screen opens and not the rewards.
    Seconds(5);
    EXPECT_EQ(SceneName(), "UIScene");
    EXPECT_EQ(Probe("top_screen"), "eu_first_ui");
    EXPECT_EQ(engine::Prefs::GetInt("Privacy"), 1);
}
