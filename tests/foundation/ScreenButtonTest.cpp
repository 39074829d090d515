/*
 * Drives button input through a running engine and checks, from the strings a screen logs, which
 * callbacks arrive and how the button scales. MakeScreen builds a screen with one button under the
 * shared root, Tap or Pointer feeds input to an object found by name, and Frame or Frames advances
 * the engine so that the input takes effect. The tests then count log entries or read transforms.
 * A test that needs a top screen creates a UIMgr before its screens; without one, both screens
 * react.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/services/BannerView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouchCollider.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/screens/UILogic.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/screens/UISign.h"
#include "foundation/services/AdsManager.h"
#include "support/GameFixture.h"

namespace {

// A screen that writes down what its buttons report.
class RecordingScreen : public UILogic {
  public:
    std::vector<std::string> events;
    void OnBtnClick(BaseButton* b) override { events.push_back("click " + std::to_string(b->m_iSign)); }
    void OnBtnTouch(BaseButton* b) override { events.push_back("touch " + std::to_string(b->m_iSign)); }
    void OnBtnLeave(BaseButton* b) override { events.push_back("leave " + std::to_string(b->m_iSign)); }
    void OnBtnDrag(BaseButton* b, engine::Vector2) override {
        events.push_back("drag " + std::to_string(b->m_iSign));
    }
    void OnBtnBeginTouch(BaseButton* b) override { events.push_back("begin " + std::to_string(b->m_iSign)); }
    // Matches whole strings, so "click 1" does not count a "click 12". The log is not cleared
    // between steps, so counts add up over the test.
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

}  // namespace

class ScreenButtonTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        root = MakeUIRoot();
    }
    // A screen of a type with one button of a sign at an x position (buttons never overlap).
    RecordingScreen* MakeScreen(const std::string& name, EuUIType type, EuUIType back, int sign, float x,
                                bool tween = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        // The screen stays inactive until its types and button are in place. Switching it on last
        // means that whatever runs on activation, such as taking the top in UIMgr, already sees
        // the final m_euUIType and m_euBackUI.
        go->SetActive(false);
        auto* screen = go->AddComponent<RecordingScreen>();
        screen->m_euUIType = type;
        screen->m_euBackUI = back;
        engine::GameObject* btn = engine::GameObject::Create(name + "Btn");
        btn->transform()->SetParent(go->transform(), false);
        btn->transform()->SetLocalPosition({x, 0, 0});
        btn->AddComponent<engine::UISprite>()->SetDimensions(100, 40);
        btn->AddComponent<engine::UITouchCollider>();
        screen->InitBtnObject(btn, sign, tween);
        go->SetActive(true);
        return screen;
    }
    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves this helper but not the
    // calling test, and prints the reason the engine wrote into why.
    static void Pointer(const std::string& path, engine::PointerAction action, engine::Vector2 delta = {}) {
        std::string why;
        ASSERT_TRUE(engine::ScriptHooks::Pointer(Find(path), action, delta, &why)) << why;
    }
    engine::GameObject* root = nullptr;
};

TEST_F(ScreenButtonTest, OnlyTheTopScreenReactsAndClosingItHandsTheTopBack) {
    UIMgr* mgr = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
    RecordingScreen* menu = MakeScreen("Menu", EuUIType::eu_first_ui, EuUIType::eu_default, 1, -200);
    RecordingScreen* popup = MakeScreen("Popup", EuUIType::eu_shop_ui, EuUIType::eu_first_ui, 2, 200);
    // The screen activated last holds the top.
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_shop_ui);
    Tap("MenuBtn");
    Tap("PopupBtn");
    // The whole log must be empty: a covered screen gets no begin or leave either, not just no
    // click.
    EXPECT_TRUE(menu->events.empty());
    EXPECT_EQ(popup->Count("click 2"), 1);
    BackKey();
    EXPECT_TRUE(popup->InputAndroidEscape() == false);  // the edge is gone after its frame

    // Hiding the top screen passes the top to its m_euBackUI, here eu_first_ui, which is the
    // menu's type.
    popup->gameObject()->SetActive(false);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_first_ui);
    Tap("MenuBtn");
    EXPECT_EQ(menu->Count("click 1"), 1);
}

TEST_F(ScreenButtonTest, WithoutAScreenManagerEveryScreenReacts) {
    RecordingScreen* a = MakeScreen("A", EuUIType::eu_first_ui, EuUIType::eu_default, 1, -200);
    RecordingScreen* b = MakeScreen("B", EuUIType::eu_shop_ui, EuUIType::eu_default, 2, 200);
    Tap("ABtn");
    Tap("BBtn");
    EXPECT_EQ(a->Count("click 1"), 1);
    EXPECT_EQ(b->Count("click 2"), 1);
}

TEST_F(ScreenButtonTest, AHoldTouchesEveryFrameAndScalesDownFromItsFirstFrame) {
    RecordingScreen* s = MakeScreen("S", EuUIType::eu_first_ui, EuUIType::eu_default, 7, 0, true);
    engine::Transform* btn = Find("SBtn")->transform();
    Pointer("SBtn", engine::PointerAction::Press);
    Frame();  // the press arrives, and its first held frame scales
    EXPECT_EQ(s->Count("begin 7"), 1);
    EXPECT_EQ(s->Count("touch 7"), 1);
    Frames(11);
    // One touch per held frame: 1 from the press frame plus 11 more.
    EXPECT_EQ(s->Count("touch 7"), 12);
    Frames(2);
    EXPECT_NEAR(btn->localScale().x, 0.9f, 1e-4f);
    Pointer("SBtn", engine::PointerAction::Release);
    Frame();
    EXPECT_EQ(s->Count("leave 7"), 1);
    // Taken after the release frame, so the last check proves that no touch arrives while the
    // button grows back.
    int touches = s->Count("touch 7");
    Frames(6);
    EXPECT_GT(btn->localScale().x, 0.9f);
    EXPECT_LT(btn->localScale().x, 1.0f);  // 0.1 s into the 0.2 s way back
    Frames(7);
    // 13 frames after the release frame is about 0.217 s, past the 0.2 s the way back takes.
    EXPECT_NEAR(btn->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(s->Count("touch 7"), touches);
}

TEST_F(ScreenButtonTest, AButtonThatCannotBeClickedStillReportsPressReleaseAndDrag) {
    RecordingScreen* s = MakeScreen("S", EuUIType::eu_first_ui, EuUIType::eu_default, 7, 0, true);
    Find("SBtn")->GetComponent<BaseButton>()->SetIsCanClick(false);
    Tap("SBtn");
    Pointer("SBtn", engine::PointerAction::Drag, {40, 0});
    Frames(5);
    EXPECT_EQ(s->Count("click 7"), 0);
    EXPECT_EQ(s->Count("touch 7"), 0);
    // The tap and the drag each bring a press and a release, hence at least two of both.
    EXPECT_GE(s->Count("begin 7"), 2);
    EXPECT_GE(s->Count("leave 7"), 2);
    EXPECT_GE(s->Count("drag 7"), 1);
    EXPECT_EQ(Find("SBtn")->transform()->localScale().x, 1.0f);  // no hold, no scale
}

TEST_F(ScreenButtonTest, ReleasingAPressedLevelItemShowsAdsEvenOnceBelowTheTop) {
    AdsManager* ads = AdsManager::GetInstance();
    ads->InitializeAds();
    // Starts with the banners hidden, so the ones seen later were shown by the release.
    ads->HideAllAds();
    UIMgr* mgr = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
    RecordingScreen* levels = MakeScreen("Levels", EuUIType::eu_select_level_ui, EuUIType::eu_default,
                                         UISign::SELECT_LEVEL_UI_BTN_LEVEL_ITEM + 11, 0);
    Pointer("LevelsBtn", engine::PointerAction::Press);
    Frame();
    mgr->m_euTopUI = EuUIType::eu_prompt_ui;  // another screen comes on top during the hold
    Pointer("LevelsBtn", engine::PointerAction::Release);
    Frame();
    EXPECT_EQ(levels->Count("leave 6061"), 0);
    EXPECT_TRUE(ads->rectBannerView->isVisible());
    EXPECT_TRUE(ads->bannerView3->isVisible());
    EXPECT_FALSE(ads->bannerView1->isVisible());
}

TEST_F(ScreenButtonTest, ALabelPopsOnlyOnAShownScreen) {
    RecordingScreen* s = MakeScreen("S", EuUIType::eu_first_ui, EuUIType::eu_default, 7, 0);
    auto* lab = engine::GameObject::Create("Lab")->AddComponent<engine::UILabel>();
    // The label has no parent, so whether it pops depends on the screen that is asked and not on
    // the label's own hierarchy.
    s->LabValueChangeAnim(lab, {1, 1, 1});
    Frames(6);
    EXPECT_GT(lab->transform()->localScale().x, 1.05f);
    Frames(9);
    // 15 frames, or 0.25 s, after the start the scale is back at exactly 1.
    EXPECT_EQ(lab->transform()->localScale().x, 1.0f);

    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::UILabel>();
    s->gameObject()->SetActive(false);
    s->LabValueChangeAnim(other, {1, 1, 1});
    Frames(6);
    EXPECT_EQ(other->transform()->localScale().x, 1.0f);
}
