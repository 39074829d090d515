/*
 * Checks how fitting components rescale menu objects for screens that differ in shape from the 800
 * by 480 design. The tests build bare objects in an empty scene, set the screen size, add the
 * component and then compare scales or clip regions with hand-worked numbers. The order matters:
 * the widget factor and the picture factors are static and are taken when first needed, so the
 * size has to be set before the component is added. MyWidgetScale stretches x only, CircleAdjust
 * undoes that stretch, and the sub-panel components even out a parent's lopsided scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/GUITexture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "foundation/screens/BaseButton.h"
#include "menus/fitting/AdjustSubPanel.h"
#include "menus/fitting/AdjustSubPanelWithScrollView.h"
#include "menus/fitting/CircleAdjust.h"
#include "menus/fitting/GUITextureScale.h"
#include "menus/fitting/MyWidgetScale.h"
#include "support/SceneFixture.h"

namespace {

// Adds nothing to SceneTest; it gives these tests their own suite name and a base that AspectTest
// can share.
class ScreenFittingTest : public SceneTest {};

// One screen size and the x factor expected for it: the screen's width over height divided by the
// design's 800 / 480. For 2000 by 1000 that is 2 / 1.6667 = 1.2.
struct AspectCase {
    int width;
    int height;
    float adaptedX;
};

// Each case expects a different factor from the same static, so the cases hold only if the factor
// starts afresh for each of them.
class AspectTest : public ScreenFittingTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AspectTest, WidensMarkedWidgetsAndKeepsCirclesRound) {
    const AspectCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    engine::GameObject* wide = engine::GameObject::Create("Wide");
    wide->AddComponent<MyWidgetScale>();
    // The circle hangs under the widened widget, so it inherits the x stretch that CircleAdjust
    // has to cancel.
    engine::GameObject* circle = Child(wide, "Circle");
    auto* button = circle->AddComponent<BaseButton>();
    circle->AddComponent<CircleAdjust>();
    Frames(1);

    EXPECT_NEAR(MyWidgetScale::g_fAdaptedX, c.adaptedX, 1e-4f);
    EXPECT_NEAR(wide->transform()->localScale().x, c.adaptedX, 1e-4f);
    EXPECT_EQ(wide->transform()->localScale().y, 1);
    // World scale is the parent's factor times the circle's own, for instance 1.2 * (1 / 1.2) = 1.
    EXPECT_NEAR(circle->transform()->lossyScale().x, 1, 1e-5f);
    const float adapted = MyWidgetScale::g_fAdaptedX;
    // The button's stored scales have to carry the same correction, or a press would put the
    // stretched shape back. At a factor of 0.8 the normal x is 1.25 and the pressed x is 0.95 /
    // 0.8 = 1.1875, while y stays at the plain 0.95.
    EXPECT_FLOAT_EQ(button->m_vtBtnNormalScale.x, 1 / adapted);
    EXPECT_FLOAT_EQ(button->m_vtBtnDownScale.x, 0.95f / adapted);
    EXPECT_NEAR(button->m_vtBtnDownScale.y, 0.95f, 1e-6f);
}

// The narrow 1024 by 768 case gives 1.3333 / 1.6667 = 0.8, so a factor below 1 is covered as well
// as the wide ones.
INSTANTIATE_TEST_SUITE_P(Screens, AspectTest,
                         ::testing::Values(AspectCase{800, 480, 1.0f}, AspectCase{1920, 1080, 1.0667f},
                                           AspectCase{2000, 1000, 1.2f}, AspectCase{1024, 768, 0.8f}));

// The second widget still gets 1.2 although the screen is now 4:3, which alone would give 0.8. No
// UIRoot exists and no frame runs after the resize, unlike in the resize test below.
TEST_F(ScreenFittingTest, TheFirstWidgetFixesTheFactorForTheProcess) {
    engine::Screen::SetSize(2000, 1000);
    engine::GameObject::Create("First")->AddComponent<MyWidgetScale>();
    engine::Screen::SetSize(1024, 768);
    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<MyWidgetScale>();
    EXPECT_NEAR(second->transform()->localScale().x, 1.2f, 1e-4f);
}

// A window resized to another shape: the backdrop spans it again, as on a phone of that shape.
TEST_F(ScreenFittingTest, AResizedWindowWidensTheBackdropForItsNewShape) {
    // The root is set to fit the design before the backdrop is made; with it in the scene, a frame
    // after a resize is expected to refresh the factor.
    engine::GameObject::Create("UIRoot")->AddComponent<engine::UIRoot>()->SetScaling(
        engine::UIRoot::Scaling::FitDesign);
    // 1280 by 768 has the design's own shape, so the backdrop starts at factor 1. The later 1680
    // by 720 gives 2.3333 / 1.6667 = 1.4.
    engine::Screen::SetSize(1280, 768);
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop");
    backdrop->AddComponent<MyWidgetScale>();
    Frames(1);
    EXPECT_NEAR(backdrop->transform()->localScale().x, 1, 1e-4f);
    engine::Screen::SetSize(1680, 720);  // 21:9
    Frames(1);
    EXPECT_NEAR(backdrop->transform()->localScale().x, 1.4f, 1e-4f);
    EXPECT_NEAR(backdrop->transform()->localScale().y, 1, 1e-4f);
    // 4:3: the root shows the design's 800 units across and 600 down; the backdrop narrows by the
    // screen's factor only, and its own size, twice the design's, still covers them.
    engine::Screen::SetSize(1024, 768);
    Frames(1);
    EXPECT_NEAR(backdrop->transform()->localScale().x, 0.8f, 1e-4f);
    EXPECT_EQ(backdrop->transform()->localScale().y, 1);
    // The backdrop is taken as 1600 by 960 units: 1600 * 0.8 = 1280 still covers 800 across, and
    // 960 * 1 covers 600 down.
    EXPECT_GE(1600 * backdrop->transform()->localScale().x, 800);
    EXPECT_GE(960 * backdrop->transform()->localScale().y, 600);
}

// CircleAdjust must work out the factor by itself when no MyWidgetScale came first, and both have
// to reach the same 1.2.
TEST_F(ScreenFittingTest, ACircleWithoutAWidenedWidgetTakesTheFactorFromTheScreen) {
    engine::Screen::SetSize(2000, 1000);
    engine::GameObject* circle = engine::GameObject::Create("Circle");
    circle->AddComponent<CircleAdjust>();
    Frames(1);
    EXPECT_NEAR(circle->transform()->localScale().x, 1 / 1.2f, 1e-4f);
    // A widened widget made afterwards agrees with it.
    engine::GameObject* wide = engine::GameObject::Create("Wide");
    wide->AddComponent<MyWidgetScale>();
    EXPECT_NEAR(wide->transform()->localScale().x, 1.2f, 1e-4f);
}

// The picture scales each axis separately from the design size. At 1600 by 720 the factors are
// 1600 / 800 = 2 across and 720 / 480 = 1.5 down, so x goes from -400 to -800 and the height from
// 120 to 180.
TEST_F(ScreenFittingTest, AScreenPictureScalesFromTheDesignScreenWithTheFirstFactors) {
    GUITextureScale::_bInit = false;
    auto picture = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The object is built inactive so that the inset is filled in before it is switched on.
        // The inset is read back without running a frame, so the scaling has to be finished once
        // SetActive(true) returns.
        go->SetActive(false);
        go->AddComponent<engine::GUITexture>()->pixelInset = {-400, -240, 800, 120};
        go->AddComponent<GUITextureScale>();
        go->SetActive(true);
        return go->GetComponent<engine::GUITexture>()->pixelInset;
    };
    engine::Screen::SetSize(800, 480);
    const engine::Rect design = picture("Design");
    EXPECT_EQ(design.x, -400);
    EXPECT_EQ(design.width, 800);
    // Clearing the flag makes the next picture take new factors; without it the wide picture would
    // keep the 800 by 480 ones.
    GUITextureScale::_bInit = false;
    engine::Screen::SetSize(1600, 720);
    const engine::Rect wide = picture("Wide");
    EXPECT_FLOAT_EQ(wide.x, -800);
    EXPECT_FLOAT_EQ(wide.y, -360);
    EXPECT_FLOAT_EQ(wide.width, 1600);
    EXPECT_FLOAT_EQ(wide.height, 180);
    engine::Screen::SetSize(800, 480);
    EXPECT_FLOAT_EQ(picture("Later").width, 1600);  // the process keeps the first factors
    // Cleared again so that the factors 2 and 1.5 don't reach a later test in the same process.
    GUITextureScale::_bInit = false;
}

// Evening the panel raises its y scale from 1 to 1.2, so whatever is measured in its local units
// must shrink by 1.2 in y to stay put on screen: the clip centre goes from 6 to 5 and the clip
// height from 300 to 250. The x values don't change, because the x scale was 1.2 already.
TEST_F(ScreenFittingTest, ASubPanelUnderAnUnevenParentGetsAnEvenScaleAndKeepsItsClipOnScreen) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetLocalScale({1.2f, 1, 1});
    engine::GameObject* sub = Child(parent, "Sub");
    auto* panel = sub->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({12, 6, 600, 300});
    panel->SetClipOffset({24, 0});
    engine::GameObject* item = Child(sub, "Item");
    sub->AddComponent<AdjustSubPanel>();
    Frames(1);

    // Landscape: the x scale wins on every axis.
    const engine::Vector3 world = sub->transform()->lossyScale();
    EXPECT_NEAR(world.x, 1.2f, 1e-5f);
    EXPECT_NEAR(world.y, 1.2f, 1e-5f);
    EXPECT_NEAR(panel->baseClipRegion().x, 12, 1e-4f);
    EXPECT_NEAR(panel->baseClipRegion().y, 5, 1e-4f);
    EXPECT_NEAR(panel->baseClipRegion().z, 600, 1e-3f);
    EXPECT_NEAR(panel->baseClipRegion().w, 250, 1e-3f);
    EXPECT_NEAR(panel->clipOffset().x, 24, 1e-4f);
    const engine::Vector3 itemWorld = item->transform()->lossyScale();
    EXPECT_NEAR(itemWorld.x, 1.2f, 1e-5f);  // the children keep their size on screen
    EXPECT_NEAR(itemWorld.y, 1, 1e-5f);
}

// A vertical scroller takes the parent's y scale, 1, on both axes, so its own x scale has to
// cancel the 1.2.
TEST_F(ScreenFittingTest, AScrollingSubPanelEvensAlongItsMovementOnly) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetLocalScale({1.2f, 1, 1});
    engine::GameObject* vertical = Child(parent, "Vertical");
    vertical->AddComponent<engine::UIPanel>();
    vertical->AddComponent<engine::UIScrollView>()->movement = engine::UIScrollView::Movement::Vertical;
    vertical->AddComponent<AdjustSubPanelWithScrollView>();
    engine::GameObject* free = Child(parent, "Free");
    free->AddComponent<engine::UIPanel>();
    free->AddComponent<engine::UIScrollView>()->movement = engine::UIScrollView::Movement::Unrestricted;
    free->AddComponent<AdjustSubPanelWithScrollView>();
    Frames(1);

    EXPECT_NEAR(vertical->transform()->lossyScale().x, 1, 1e-5f);
    EXPECT_NEAR(vertical->transform()->lossyScale().y, 1, 1e-5f);
    EXPECT_EQ(free->transform()->localScale(), engine::Vector3::one());  // unsupported: unchanged
}

}  // namespace
