/*
 * Drives the settings, credits, quit and rate dialogs through taps and the back key, then checks
 * the top screen, the saved preferences, the audio mixer and the quit flag. Stored values are set
 * before the menu loads, so the dialogs have something known to show. Links that a dialog opens go
 * to a handler that records them in a list, which lets the tests count them without a browser.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/MenuFixture.h"

namespace {

class DialogsTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::Application::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        engine::Application::SetOpenUrlHandler(nullptr);
        MenuTest::TearDown();
    }
    static constexpr const char* SETTING = "UIRoot/SettingPanel(Clone)";
    static constexpr const char* EXIT = "UIRoot/ExitUIPanel(Clone)";
    static constexpr const char* RATE = "UIRoot/RatePanel(Clone)";
    // The settings dialog must have been opened before this is called, since the found object is
    // used directly; the same goes for Notifications.
    static engine::UISlider* Slider(const char* name) {
        return Find(std::string(SETTING) + "/" + name)->GetComponent<engine::UISlider>();
    }
    static engine::UIToggle* Notifications() {
        return Find(std::string(SETTING) + "/NotificationCheckbox")->GetComponent<engine::UIToggle>();
    }
    static float Y(const std::string& path) { return Find(path)->transform()->localPosition().y; }
    std::vector<std::string> opened;
};

TEST_F(DialogsTest, SettingsShowTheStoredValuesAndWriteEveryChange) {
    Store()->SetMusic(0.3f);
    Store()->SetSound(0.6f);
    Store()->SetNotification(0);
    EnterMenu();
    Tap(std::string(FIRST) + "/ContainerTop/ContainerSetting");
    EXPECT_EQ(Top(), "eu_setting_ui");
    EXPECT_FLOAT_EQ(Slider("SliderMusic")->value(), 0.3f);
    EXPECT_FLOAT_EQ(Slider("SliderSound")->value(), 0.6f);
    EXPECT_FALSE(Notifications()->value());
    // Filling the sliders could fire their change handlers and write back, so the stored value is
    // read again here.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("music"), 0.3f);  // showing them changed nothing

    // The preference is read straight after the change, with no frame and no closing of the dialog
    // in between.
    Slider("SliderSound")->SetValue(0.25f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("sound"), 0.25f);
    Tap(std::string(SETTING) + "/NotificationCheckbox");
    EXPECT_EQ(engine::Prefs::GetInt("notification"), 1);
    Tap(std::string(SETTING) + "/SpriteClose");
    EXPECT_EQ(Top(), "eu_first_ui");
    EXPECT_FALSE(Shown(SETTING));
}

TEST_F(DialogsTest, RaisingTheMusicFromSilenceStartsTheMenuTune) {
    Store()->SetMusic(0);
    EnterMenu();
    EXPECT_EQ(engine::AudioMixer::Describe().find("menu@"), std::string::npos);
    Tap(std::string(FIRST) + "/ContainerTop/ContainerSetting");
    Slider("SliderMusic")->SetValue(0.5f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("music"), 0.5f);
    EXPECT_NE(engine::AudioMixer::Describe().find("menu@0.50"), std::string::npos)
        << engine::AudioMixer::Describe();
}

// Each press of the back key closes one layer, and the settings stay visible under the credits.
TEST_F(DialogsTest, CreditsOpenOverTheSettingsAndCloseBackToThem) {
    EnterMenu();
    Tap(std::string(FIRST) + "/ContainerTop/ContainerSetting");
    Tap(std::string(SETTING) + "/SpriteCredits");
    EXPECT_EQ(Top(), "eu_credits_ui");
    EXPECT_TRUE(Shown(SETTING));
    BackKey();
    EXPECT_EQ(Top(), "eu_setting_ui");
    EXPECT_TRUE(Shown(SETTING));
    BackKey();
    EXPECT_EQ(Top(), "eu_first_ui");
}

TEST_F(DialogsTest, TheQuitDialogLaysOutWithoutAnAdvertAndStaysOrQuits) {
    EnterMenu();
    BackKey();
    // Gives the dialog time to place its title and buttons before their heights are read.
    Seconds(0.1f);
    const std::string exit(EXIT);
    EXPECT_FLOAT_EQ(Y(exit + "/LabelTitle"), 50);
    for (const char* btn : {"/SpriteBtnYes", "/SpriteBtnNo", "/SpriteBtnMoregame"})
        EXPECT_FLOAT_EQ(Y(exit + btn), -50);

    // This button opens one link and leaves the dialog up, so the No button can be tapped next.
    Tap(exit + "/SpriteBtnMoregame");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(Top(), "eu_exit_ui");
    Tap(exit + "/SpriteBtnNo");
    EXPECT_EQ(Top(), "eu_first_ui");
    EXPECT_FALSE(engine::Application::quitRequested());

    // The first press opens the dialog from the main menu and the second closes it.
    BackKey();
    BackKey();  // the back key on the dialog: stay
    EXPECT_EQ(Top(), "eu_first_ui");
    BackKey();
    Store()->SetDollar(777);
    Tap(exit + "/SpriteBtnYes");
    // Quitting only raises a flag here, so the test can go on to read it.
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(DialogsTest, TheRateDialogMarksItselfShownAndRunsTheOpenersActionOnClosing) {
    EnterMenu();
    EXPECT_TRUE(Store()->IsActiveRate());
    int closed = 0;
    Mgr()->ActiveRateUI([&] { ++closed; });
    // The flag drops as soon as the dialog opens, not when it is closed.
    EXPECT_FALSE(Store()->IsActiveRate());
    EXPECT_EQ(engine::Prefs::GetInt("showRateFlag"), 1);
    Tap(std::string(RATE) + "/SpriteClose");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(opened.empty());

    // The dialog still opens although its flag is already spent. Adding 10 tells the two actions
    // apart: 11 means that each ran once, while a repeat of the first would give 12.
    Mgr()->ActiveRateUI([&] { closed += 10; });
    Tap(std::string(RATE) + "/SpriteRate");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(closed, 11);
    EXPECT_FALSE(Shown(RATE));
}

}  // namespace
