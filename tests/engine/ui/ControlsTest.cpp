// Progress bars, sliders, toggles, and lifting a widget above a dimmer and back.
#include "UIFixture.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"

using namespace engine;

TEST_F(UITest, ProgressBarsFillOrSizeTheirForegroundAndSlidersFollowTheFinger) {
    auto* filled = Sprite(root, "Filled", 0, 100, 200, 20, 1, false);
    // The bar treats its foreground by type: a filled sprite gets a new fill amount, any other a
    // new width.
    filled->SetType(UISprite::Type::Filled);
    auto* plain = Sprite(root, "Plain", 0, 0, 200, 20, 1, false);
    auto* fillBar = root->AddComponent<UIProgressBar>();
    fillBar->foreground = filled;
    auto* sizeBar = plain->gameObject()->AddComponent<UIProgressBar>();
    sizeBar->foreground = plain;
    std::vector<float> changes;
    sizeBar->onChange.Subscribe([&](float v) { changes.push_back(v); });
    Frame();
    fillBar->SetValue(0.25f);
    sizeBar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(filled->fillAmount(), 0.25f);
    EXPECT_EQ(filled->fillDirection(), UISprite::FillDirection::Horizontal);
    // A quarter of the full width of 200.
    EXPECT_EQ(plain->width(), 50);
    // Five steps put the stops at 0, 0.25, 0.5, 0.75 and 1. 0.6 lies between the third and fourth
    // and goes to the nearer one, 0.5.
    sizeBar->numberOfSteps = 5;
    sizeBar->SetValue(0.6f);  // snaps to 0.5
    EXPECT_FLOAT_EQ(sizeBar->value(), 0.5f);
    // Subscribers get the snapped value, not the 0.6 that was asked for.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.5f}));

    // A slider 200 wide centred at (0, -100): a press at x = 50 is three quarters along.
    auto* track = Sprite(root, "Track", 0, -100, 200, 20, 1);
    auto* slider = track->gameObject()->AddComponent<UISlider>();
    slider->background = track;
    Down({50, -100});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    MoveTo({80, -100});
    MoveTo({-60, -100});
    // The track runs from -100 to 100, so x = -60 is 40 of 200 along.
    EXPECT_NEAR(slider->value(), 0.2f, 1e-4f);
    Up({-60, -100});
}

TEST_F(UITest, TogglesFlipAndGroupsKeepOneOn) {
    std::vector<UIToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The tabs sit at x = -200, 0 and 200, so the taps at 200 below hit the third.
        auto* s = Sprite(root, "Tab" + std::to_string(i), -200.0f + 200 * i, 0, 100, 50, 1);
        auto* mark = Sprite(s->gameObject(), "Mark", 0, 0, 20, 20, 2, false);
        auto* t = s->gameObject()->AddComponent<UIToggle>();
        t->activeSprite = mark;
        // Toggles with the same group number exclude each other; the check box further down sets
        // none and can be switched off.
        t->group = 1;
        toggles.push_back(t);
    }
    toggles[0]->SetValue(true);
    Tap({200, 0});
    EXPECT_FALSE(toggles[0]->value());
    EXPECT_TRUE(toggles[2]->value());
    EXPECT_EQ(UIToggle::GetActiveToggle(1), toggles[2]);
    // The mark of the toggle that lost is hidden through its alpha.
    EXPECT_FLOAT_EQ(toggles[0]->activeSprite->alpha(), 0);
    Tap({200, 0});  // the one on stays on
    EXPECT_TRUE(toggles[2]->value());

    auto* box = Sprite(root, "Check", 0, -150, 40, 40, 1)->gameObject()->AddComponent<UIToggle>();
    int changed = 0;
    box->onChange.Subscribe([&](bool) { ++changed; });
    Tap({0, -150});
    Tap({0, -150});
    EXPECT_FALSE(box->value());
    // One change for switching on and one for switching off.
    EXPECT_EQ(changed, 2);
}

TEST_F(UITest, AWidgetLiftedAboveADimmerKeepsItsPlaceAndTakesTouchesThere) {
    auto* menu = UITools::AddEmptyChild(root, "Menu");
    menu->AddComponent<UIPanel>()->SetDepth(1);
    menu->transform()->SetLocalPosition({50, 20, 0});
    // At 100 inside a menu that stands at (50, 20), so its centre is (150, 20), the point probed
    // below.
    auto* button = Sprite(menu, "Button", 100, 0, 80, 40, 1);
    auto* overlay = UITools::AddEmptyChild(root, "Overlay");
    overlay->AddComponent<UIPanel>()->SetDepth(10);
    Sprite(overlay, "Dimmer", 0, 0, 800, 480, 0);
    Vector3 before = button->worldCenter();
    // The overlay's panel has the higher depth, so its dimmer covers the button whatever their own
    // depths are.
    EXPECT_EQ(UIEventSystem::HitTop(Screen({150, 20}))->name(), "Dimmer");

    Transform* oldParent = button->transform()->parent();
    // The new parent changes the panel but not the place on screen. Inside the overlay the
    // button's depth of 1 beats the dimmer's 0.
    button->transform()->SetParent(overlay->transform());
    EXPECT_EQ(button->panel(), overlay->GetComponent<UIPanel>());
    EXPECT_NEAR((button->worldCenter() - before).magnitude(), 0, 1e-4f);
    EXPECT_EQ(UIEventSystem::HitTop(Screen({150, 20})), button->gameObject());

    button->transform()->SetParent(oldParent);
    // Going back works out the local position anew: 150 less the menu's 50 is 100 again, so
    // lifting and returning adds no drift.
    EXPECT_NEAR(button->transform()->localPosition().x, 100, 1e-4f);
    EXPECT_EQ(UIEventSystem::HitTop(Screen({150, 20}))->name(), "Dimmer");
}

// A tap sent straight to an object with no widget must still reach its component's OnClick.
TEST_F(UITest, ObjectsWithoutWidgetsStillGetThePlainScriptMessage) {
    struct Clicker : Component {
        int clicks = 0;
        void OnClick() { ++clicks; }
    };
    // The message finds its method by name through the type registry, so the component must be
    // registered before the tap.
    TypeBuilder<Clicker>("Clicker").Method("OnClick", &Clicker::OnClick);
    auto* go = GameObject::Create("Plain");
    auto* c = go->AddComponent<Clicker>();
    std::string why;
    EXPECT_TRUE(ScriptHooks::Pointer(go, PointerAction::Tap, {}, &why));
    EXPECT_EQ(c->clicks, 1);
}
