/*
 * Checks the tutorial overlay on its own, over a small made-up screen instead of a running level.
 * A test starts one or more presentations on the overlay, reads the widgets they switch on, taps
 * the dimmer or a button, and calls EndClick, which takes everything down and closes the overlay.
 * After that, ActiveTutorialUI has to open it again before the next step. Buttons and panels that
 * a guide borrows from the screen must come back to their old parent, place and depth, so several
 * tests note these before the guide starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"
#include "foundation/screens/UIMgr.h"
#include "hud/TutorialUI.h"
#include "menus/rewards/SigninItem.h"
#include "support/GameFixture.h"

// The shipped overlay over a small screen of buttons that the steps point at.
class TutorialUITest : public GameTest {
  protected:
    static constexpr const char* kOverlay = "UIRoot/TutorialPanel(Clone)";

    // The screen and its buttons are made before the overlay opens, and the overlay is fetched
    // only after ActiveTutorialUI, which brings the instance into being. Each test therefore
    // starts with the overlay open and nothing presented on it.
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject* root = MakeUIRoot();
        mgr = engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>();
        hud = engine::UITools::AddEmptyChild(root, "Hud");
        hud->AddComponent<engine::UIPanel>()->SetDepth(10);
        // The two buttons are 80 units wide and their centres lie 200 apart in x, so they never
        // overlap: a tap on one cannot land on the other, and only the dimmer can keep it from its
        // target.
        lifted = Button("Lifted", {200, -100, 0});
        behind = Button("Behind", {0, 0, 0});
        mgr->ActiveTutorialUI();
        overlay = TutorialUI::GetInstance();
        ASSERT_NE(overlay, nullptr);
    }
    // A button of the screen below that counts its taps.
    engine::GameObject* Button(const std::string& name, engine::Vector3 position) {
        engine::GameObject* go = engine::UITools::AddWidget<engine::UISprite>(hud, 2, name)->gameObject();
        go->GetComponent<engine::UISprite>()->SetDimensions(80, 80);
        go->transform()->SetLocalPosition(position);
        engine::UITouchCollider::AddTo(go);
        // The name is captured by value because the parameter is gone by the time a tap arrives.
        // Two taps on Lifted would leave "Lifted Lifted " in taps.
        engine::UIEventListener::Get(go)->onClick = [this, name](engine::GameObject*) { taps += name + " "; };
        return go;
    }
    static bool Shown(const std::string& child) {
        engine::GameObject* go = Find(std::string(kOverlay) + "/" + child);
        // Reports a missing child by name. Without this the false returned below would let every
        // EXPECT_FALSE(Shown(...)) pass on a misspelt path.
        EXPECT_NE(go, nullptr) << child;
        auto* w = go ? go->GetComponent<engine::UIWidget>() : nullptr;
        return w && w->enabled();  // the widget's own flag: it holds while the overlay is closed
    }
    // Unlike Shown, this has no null check, so the child must exist under the overlay at the time
    // of the call.
    static engine::UISprite* Sprite(const std::string& child) {
        return Find(std::string(kOverlay) + "/" + child)->GetComponent<engine::UISprite>();
    }
    static bool Dimmed() { return Shown("SpriteBg"); }
    static void TapDimmer() { Tap(std::string(kOverlay) + "/SpriteBg"); }

    UIMgr* mgr = nullptr;
    TutorialUI* overlay = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* lifted = nullptr;
    engine::GameObject* behind = nullptr;
    // Names of the tapped buttons in order, each followed by a space; it grows until a test clears
    // it.
    std::string taps;
};

TEST_F(TutorialUITest, OpensBareAndCloses) {
    EXPECT_TRUE(overlay->IsActiveTutorial());
    for (const char* child : {"SpriteBg", "ClickArea/SpriteCircle/SpriteCircle", "ClickArea/SpriteFinger",
                              "ClickArea2/SpriteFinger", "SpriteArrow", "routeArrowInminimap",
                              "FocusInminimap", "FocusTopInminimap", "LabelHint", "LabelHint/bg"})
        EXPECT_FALSE(Shown(child)) << child;
    overlay->EndClick();
    EXPECT_FALSE(overlay->IsActiveTutorial());
    mgr->ActiveTutorialUI();
    // Closing keeps the instance, so pointers to the overlay and its children stay good across
    // EndClick and a reopening.
    EXPECT_EQ(TutorialUI::GetInstance(), overlay) << "one overlay per scene, reopened";
}

TEST_F(TutorialUITest, AClickGuideLiftsTheButtonAboveTheDimmerUntilItEnds) {
    // Noted before the guide moves the button onto the overlay, to prove later that it went back
    // to the same parent.
    engine::Transform* hudParent = lifted->transform()->parent();
    overlay->GuideTriggerClick({200, -100, 0}, {lifted});
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(Shown("ClickArea/SpriteCircle/SpriteCircle"));
    EXPECT_TRUE(Shown("ClickArea/SpriteFinger"));
    EXPECT_EQ(Find(std::string(kOverlay) + "/ClickArea")->transform()->localPosition(),
              engine::Vector3(200, -100, 0));

    Tap("Behind");  // under the dimmer
    EXPECT_EQ(taps, "");
    Tap("Lifted");
    EXPECT_EQ(taps, "Lifted ");

    // A second guide before the end changes nothing.
    overlay->GuideTriggerClick({-300, 0, 0}, {behind});
    // Had the second guide been taken, this button would have been moved off its parent and the
    // click area would stand at x = -300.
    EXPECT_EQ(behind->transform()->parent(), hudParent);
    EXPECT_EQ(Find(std::string(kOverlay) + "/ClickArea")->transform()->localPosition(),
              engine::Vector3(200, -100, 0));

    overlay->EndClick();
    EXPECT_EQ(lifted->transform()->parent(), hudParent);
    EXPECT_EQ(lifted->transform()->localPosition(), engine::Vector3(200, -100, 0));
    EXPECT_FALSE(overlay->IsActiveTutorial());
    // Drops the "Lifted " recorded during the guide, so that the next check sees only the tap made
    // after the overlay closed.
    taps.clear();
    Tap("Behind");
    EXPECT_EQ(taps, "Behind ");
}

TEST_F(TutorialUITest, TheCirclePulsesWhileTheFingerTaps) {
    // An empty list of buttons is allowed: the circle and finger play with nothing lifted.
    overlay->GuideTriggerClick({0, 0, 0}, {});
    engine::UISprite* circle = Sprite("ClickArea/SpriteCircle/SpriteCircle");
    auto* pulse = Find(std::string(kOverlay) + "/ClickArea/SpriteCircle")->GetComponent<engine::TweenScale>();
    EXPECT_FLOAT_EQ(circle->alpha(), 0) << "hidden while the finger presses in";
    bool seenLit = false, seenGrowing = false, seenDarkAgain = false;
    // Each flag can be set only after the one before it, so the loop proves the order dark, lit,
    // growing, dark again without fixing the frame of any change. The 120 frames have to cover a
    // whole round.
    for (int i = 0; i < 120; ++i) {
        Frame();
        if (circle->alpha() == 1) seenLit = true;
        if (seenLit && pulse->tweenFactor() > 0.5f) seenGrowing = true;
        if (seenGrowing && circle->alpha() == 0) seenDarkAgain = true;
    }
    EXPECT_TRUE(seenLit);
    EXPECT_TRUE(seenGrowing);
    EXPECT_TRUE(seenDarkAgain) << "the loop goes round";
    overlay->EndClick();
    // The end must stop the tween itself as well as hide the circle, or it would go on running
    // unseen.
    EXPECT_FALSE(pulse->enabled());
}

TEST_F(TutorialUITest, ADimmerTapRunsTheStoredActionOnceEvenAfterTheStepEndedWithoutIt) {
    // Each action adds a different amount, so the total tells which ones ran: 1 from the first, 10
    // from the ignored one, 100 from the one left waiting. The final 101 is 1 + 100, each run once
    // and the 10 never.
    int runs = 0;
    overlay->TriggerMonitorGuide([&] { ++runs; });
    EXPECT_TRUE(Dimmed());
    TapDimmer();
    // The action is dropped when it runs, so the second tap finds nothing, although the guide
    // still shows until EndClick.
    TapDimmer();
    EXPECT_EQ(runs, 1);

    overlay->TriggerMonitorGuide([&] { runs += 10; });  // still showing: ignored, nothing stored
    TapDimmer();
    EXPECT_EQ(runs, 1);

    overlay->EndClick();
    mgr->ActiveTutorialUI();
    overlay->TriggerMonitorGuide([&] { runs += 100; });
    overlay->EndClick();  // ended by the step, not by a tap: the action waits
    mgr->ActiveTutorialUI();
    // The reopened overlay still holds the action from the step before, and any guide that shows
    // the dimmer gives a tap the chance to run it.
    overlay->GuideTriggerClick({0, 0, 0}, {});  // dims without an action of its own
    TapDimmer();
    EXPECT_EQ(runs, 101);
}

TEST_F(TutorialUITest, AnEmptyHintShowsNothingAndLeavesRoomForTheNext) {
    overlay->ActiveHint("", {0, 100, 0});
    // The flag has to stay false, since a hint is refused while it is set: an empty text that set
    // it would block the real hint below.
    EXPECT_FALSE(overlay->m_bShowHint);
    EXPECT_FALSE(Shown("LabelHint"));
    overlay->ActiveHint("Tap to sneak.", {-150, -171, 0});
    overlay->ActiveHint("Ignored while a hint shows.", {0, 0, 0});
    engine::GameObject* hint = Find(std::string(kOverlay) + "/LabelHint");
    EXPECT_EQ(hint->GetComponent<engine::UILabel>()->text(), "Tap to sneak.");
    EXPECT_EQ(hint->transform()->localPosition(), engine::Vector3(-150, -171, 0));
    EXPECT_TRUE(Shown("LabelHint/bg"));
    overlay->EndClick();
    EXPECT_FALSE(Shown("LabelHint"));
}

TEST_F(TutorialUITest, TheNeedleGuideDimsFaintlyAndGivesTheDimmerItsAlphaBack) {
    // Read before the guide, because the guide changes the alpha of the same dimmer that the other
    // steps use.
    float before = Sprite("SpriteBg")->alpha();
    int runs = 0;
    overlay->TriggerNeedleGuide([&] { ++runs; }, {50, 60, 0});
    EXPECT_TRUE(Dimmed());
    EXPECT_FLOAT_EQ(Sprite("SpriteBg")->alpha(), 0.1f);
    EXPECT_TRUE(Shown("ClickArea/SpriteFinger"));
    TapDimmer();
    EXPECT_EQ(runs, 1);
    overlay->EndClick();
    EXPECT_FLOAT_EQ(Sprite("SpriteBg")->alpha(), before);
    EXPECT_FALSE(Shown("ClickArea/SpriteFinger"));
}

TEST_F(TutorialUITest, TheJoystickGuideLiftsTheJoystickWithASecondCircle) {
    engine::Transform* hudParent = lifted->transform()->parent();
    overlay->ActiveJoystickGuide({-250, -150, 0}, lifted);
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(Shown("ClickArea2/SpriteCircle/SpriteCircle"));
    // The joystick guide works with ClickArea2 alone; the finger of the first click area must stay
    // hidden.
    EXPECT_FALSE(Shown("ClickArea/SpriteFinger"));
    // The tap reaches the button although the dimmer is up, which shows that it was lifted above
    // it.
    Tap("Lifted");
    EXPECT_EQ(taps, "Lifted ");
    overlay->EndClick();
    EXPECT_EQ(lifted->transform()->parent(), hudParent);
    EXPECT_FALSE(Shown("ClickArea2/SpriteCircle/SpriteCircle"));
}

TEST_F(TutorialUITest, TheSwipeArrowSlidesUntilTheEnd) {
    overlay->GuideTriggerSlideScreen();
    EXPECT_TRUE(Shown("SpriteArrow"));
    engine::Transform* arrow = Find(std::string(kOverlay) + "/SpriteArrow")->transform();
    // Only the direction is checked, a move to the right within 20 frames, so the arrow's speed
    // may change without breaking the test.
    float x0 = arrow->localPosition().x;
    Frames(20);
    EXPECT_GT(arrow->localPosition().x, x0);
    overlay->EndClick();
    EXPECT_FALSE(Shown("SpriteArrow"));
}

TEST_F(TutorialUITest, TheMinimapGuideRaisesTheMapAndDrawsTheRouteUntilTheEnd) {
    engine::GameObject* map = engine::UITools::AddEmptyChild(hud, "SmallMapPanel");
    engine::UIPanel* mapPanel = map->AddComponent<engine::UIPanel>();
    map->transform()->SetLocalPosition({300, 170, 0});
    // The map's new panel starts at depth 0, below the overlay. The guide has to raise it above
    // this value and set it back to 0 at the end.
    int overlayDepth = overlay->GetComponent<engine::UIPanel>()->depth();

    int runs = 0;
    overlay->TriggerMinimapGuide(map, {3.8f, -8.6f, 0}, {0, 0, 62}, [&] { ++runs; });
    EXPECT_GT(mapPanel->depth(), overlayDepth) << "the map shows through the dimmer";
    EXPECT_TRUE(Dimmed());
    // Looked up by its bare name, because the guide moves it from the overlay to the map and a
    // path under the overlay would no longer find it. Its position and angle then count in the
    // map's own space.
    engine::Transform* route = Find("routeArrowInminimap")->transform();
    EXPECT_EQ(route->parent(), map->transform());
    EXPECT_EQ(route->localPosition(), engine::Vector3(3.8f, -8.6f, 0));
    EXPECT_NEAR(route->localEulerAngles().z, 62, 1e-3);
    EXPECT_EQ(Find("FocusTopInminimap")->transform()->parent(), map->transform());

    // The route fills at 0.7 a second and starts again; the frame shrinks from 240 to 120 and jumps back.
    auto* routeSprite = route->gameObject()->GetComponent<engine::UISprite>();
    // Unlike the route and the top frame, this one is still found under the overlay while the
    // guide runs.
    auto* focus = Sprite("FocusInminimap");
    Seconds(1);
    EXPECT_NEAR(routeSprite->fillAmount(), 0.7f, 0.02f);
    // The frame goes through 0.65 of its phase in a second, so its width is about 240 - 78 = 162.
    EXPECT_NEAR(focus->width(), 240 - 0.65f * 120, 2);
    EXPECT_EQ(focus->width(), focus->height());
    Seconds(0.6f);
    // After 1.6 s the route has run 1.6 * 0.7 = 1.12 rounds, which leaves 0.12. The frame has run
    // 1.6 * 0.65 = 1.04 phases, so it has shrunk by no more than 0.04 * 120 = 4.8 from 240.
    EXPECT_NEAR(routeSprite->fillAmount(), 0.12f, 0.02f);
    EXPECT_GT(focus->width(), 230) << "past a full phase the frame is large again";

    TapDimmer();
    EXPECT_EQ(runs, 1);
    // The tap only ran the action; putting the map's depth, the route and the top frame back is
    // the work of EndClick.
    overlay->EndClick();
    EXPECT_EQ(mapPanel->depth(), 0);
    EXPECT_EQ(route->parent(), overlay->transform());
    EXPECT_EQ(Find("FocusTopInminimap")->transform()->parent(), overlay->transform());
    EXPECT_FALSE(Shown("FocusInminimap"));
    EXPECT_FALSE(Dimmed());
}

TEST_F(TutorialUITest, SeveralPresentationsEndTogether) {
    overlay->GuideTriggerClick({200, -100, 0}, {lifted});
    overlay->ActiveHint("Defeat these two guys. Tap!", {25, -130, 0});
    overlay->GuideTriggerSlideScreen();
    overlay->EndClick();
    // One flag left set is enough to fail. Each marks a presentation as running, and a running one
    // refuses to start again at the next step.
    EXPECT_FALSE(overlay->m_bTriggerClick || overlay->m_bShowHint || overlay->m_bTriggerSlide);
    for (const char* child : {"SpriteBg", "ClickArea/SpriteFinger", "SpriteArrow", "LabelHint"})
        EXPECT_FALSE(Shown(child)) << child;
    // Each can show again at the next step.
    mgr->ActiveTutorialUI();
    overlay->ActiveHint("Slide the screen to look around.", {0, 30, 0});
    EXPECT_TRUE(Shown("LabelHint"));
}

TEST_F(TutorialUITest, TheSignInDayIsACopyThatShowsButCannotBeTapped) {
    engine::GameObject* day = engine::UITools::AddChild(hud, "UI/SignInItem");
    ASSERT_NE(day, nullptr);
    // Changed before the guide starts, so the copy has to be taken from the live item with its
    // current text and not made afresh from the prefab.
    day->transform()->Find("LabelCount")->gameObject()->GetComponent<engine::UILabel>()->SetText("x300");
    int runs = 0;
    overlay->TriggerDailyBonusGuide({-120, 40, 0}, {1.2f, 1.2f, 1}, day->GetComponent<SigninItem>(),
                                    [&] { ++runs; });
    engine::GameObject* copy = Find(std::string(kOverlay) + "/SignInItem(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(-120, 40, 0));
    EXPECT_EQ(copy->transform()->localScale(), engine::Vector3(1.2f, 1.2f, 1));
    EXPECT_EQ(copy->transform()->Find("LabelCount")->gameObject()->GetComponent<engine::UILabel>()->text(),
              "x300");
    EXPECT_TRUE(Shown("ClickArea/SpriteFinger"));
    Tap(std::string(kOverlay) + "/SignInItem(Clone)");  // the copy takes no touch: the dimmer does
    EXPECT_EQ(runs, 1);
    overlay->EndClick();
    // The copy's removal is checked only after a frame has passed, not in the same moment as
    // EndClick.
    Frame();
    EXPECT_EQ(Find(std::string(kOverlay) + "/SignInItem(Clone)"), nullptr);
    EXPECT_FALSE(Shown("ClickArea/SpriteFinger"));
}
