// A screen template with atlas sprites, a label, a button and a tween, driven by scripted pointer actions.
#include "UIFixture.h"
#include "engine/core/ScriptHooks.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScriptDriver.h"

using namespace engine;

// Clones the UI/SampleScreen template under the fixture's root before a test runs, then checks the
// widget tree, the draw list and the log, or plays pointer actions on it. Actions aimed at an
// object go through ScriptHooks, and those aimed at a screen point go through UIScriptDriver. Both
// are carried out as frames run, so Frame or Frames has to come between an accepted action and the
// check of its effect. Button clicks are counted in clicks, while Listen records the cover's
// events by name.
class ScreenTemplateTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        // Set before the clone is made: the first test expects the screen to come out on layer 13,
        // which it can only take from its parent.
        root->SetLayer(13);
        screen = UITools::AddChild(root, "UI/SampleScreen");
        // A fatal failure here leaves SetUp before the null screen is used, and GoogleTest then
        // skips the test body.
        ASSERT_NE(screen, nullptr);
        button = screen->transform()->Find("BtnOK")->gameObject();
        button->GetComponent<UIButton>()->onClick.Subscribe([this] { ++clicks; });
        Frame();
    }
    GameObject* screen = nullptr;
    GameObject* button = nullptr;
    int clicks = 0;
};

TEST_F(ScreenTemplateTest, TemplateBuildsTheWidgetTreeWithAtlasSizes) {
    EXPECT_EQ(screen->name(), "SampleScreen(Clone)");
    EXPECT_EQ(screen->layer(), 13);
    auto* bg = screen->transform()->Find("SpriteBG")->gameObject()->GetComponent<UISprite>();
    EXPECT_EQ(bg->type(), UISprite::Type::Sliced);
    EXPECT_EQ(bg->width(), 800);
    EXPECT_FLOAT_EQ(bg->alpha(), 0.8f);
    auto* sprite = button->GetComponent<UISprite>();
    EXPECT_EQ(sprite->width(), 100);  // until made pixel perfect
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width(), 120);
    EXPECT_EQ(sprite->height(), 48);
    auto* icon = screen->transform()->Find("Icon")->gameObject()->GetComponent<UISprite>();
    EXPECT_EQ(icon->fillDirection(), UISprite::FillDirection::Horizontal);
    EXPECT_FLOAT_EQ(icon->fillAmount(), 0.5f);
    EXPECT_EQ(ScriptHooks::ReadText(button), "OK");
    EXPECT_EQ(button->transform()->Find("Label")->gameObject()->GetComponent<UILabel>()->width(), 24);
    // The template's tween waits until it is played.
    auto* pulse = button->GetComponent<TweenScale>();
    EXPECT_FALSE(pulse->enabled());
    pulse->PlayForward();
    Frames(5);
    // Checks only that the scale has started to grow, so the test does not depend on the tween's
    // duration or curve.
    EXPECT_GT(button->transform()->localScale().x, 1.0f);

    // Draw order inside the panel by widget depth; colours carry the alpha of the tree.
    const auto& items = UIDrawList::Build().items();
    std::vector<std::string> order;
    for (auto& item : items) order.push_back(item.widget->name());
    // Cover is missing because it is disabled until a test switches it on. The indices used below
    // rely on this order: 0 is SpriteBG, 3 is Label.
    EXPECT_EQ(order, (std::vector<std::string>{"SpriteBG", "Icon", "BtnOK", "Label"}));
    // 0x20 is 32, so the red expected is 32 / 255, about 0.1255.
    EXPECT_NEAR(items[0].color.r, 0x20 / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.8f);
    EXPECT_EQ(items[0].atlas->image(), "Texture/Atlas/Common.png");
    EXPECT_EQ(items[3].label->colorRuns().front().color, Color(0, 1, 0, 1));
}

TEST_F(ScreenTemplateTest, AnAtlasSpriteWithoutANameDrawsNothing) {
    auto* icon = screen->transform()->Find("Icon")->gameObject()->GetComponent<UISprite>();
    icon->SetSpriteName("");
    std::vector<std::string> order;
    for (auto& item : UIDrawList::Build().items()) order.push_back(item.widget->name());
    EXPECT_EQ(order, (std::vector<std::string>{"SpriteBG", "BtnOK", "Label"}));
}

TEST_F(ScreenTemplateTest, BadAtlasEntriesAndMissingSpritesAreLogged) {
    // SetUp has already loaded this atlas with the template. Emptying the cache makes the Load
    // below read it again while the log is being captured.
    Resources::ClearCache();
    LogCapture log;
    auto atlas = Resources::Load<UIAtlas>("UI/Atlas/Common");
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(log.Contains("UI/Atlas/Common: sprites[3] (Broken).width is not a number"));
    EXPECT_TRUE(log.Contains("UI/Atlas/Common: sprites[4] has no name"));
    // Bad entries do not fail the load: the atlas still comes back, with four sprites.
    EXPECT_EQ(atlas->sprites().size(), 4u);
    button->GetComponent<UISprite>()->SetSpriteName("NoSuchSprite");
    // Checked before GetAtlasSprite is called, so the setter itself must look the name up and log
    // the miss.
    EXPECT_TRUE(log.Contains("UI/Atlas/Common: no sprite \"NoSuchSprite\" (for BtnOK)"));
    EXPECT_EQ(button->GetComponent<UISprite>()->GetAtlasSprite(), nullptr);
    EXPECT_EQ(Resources::Load<UIAtlas>("UI/Atlas/Missing"), nullptr);
}

TEST_F(ScreenTemplateTest, ScriptedTapsGoThroughTouchDispatchLikeAPlayersFinger) {
    std::string why;
    // True means the action was accepted, not that the button was hit: the covered and disabled
    // cases below also return true and add no click.
    ASSERT_TRUE(ScriptHooks::Pointer(button, PointerAction::Tap, {}, &why));
    EXPECT_EQ(clicks, 0);  // queued for the next frame's input
    Frame();
    EXPECT_EQ(clicks, 1);

    // Covered: the tap lands on the cover, as a finger would.
    auto* cover = screen->transform()->Find("Cover")->gameObject();
    cover->GetComponent<UIWidget>()->SetEnabled(true);
    Listen(cover);
    ASSERT_TRUE(ScriptHooks::Pointer(button, PointerAction::Tap, {}, &why));
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.back(), "Cover.click");
    cover->GetComponent<UIWidget>()->SetEnabled(false);

    // Disabled: the button is not hit.
    button->GetComponent<UISprite>()->SetEnabled(false);
    ASSERT_TRUE(ScriptHooks::Pointer(button, PointerAction::Tap, {}, &why));
    Frame();
    EXPECT_EQ(clicks, 1);
    button->GetComponent<UISprite>()->SetEnabled(true);

    // Inactive: the action cannot reach it.
    button->SetActive(false);
    // Refused at once, with the reason in why, so no frame is needed before the check.
    EXPECT_FALSE(ScriptHooks::Pointer(button, PointerAction::Tap, {}, &why));
    EXPECT_NE(why.find("inactive"), std::string::npos);
    button->SetActive(true);

    // Press and hold shows the press feedback; the release clicks.
    ASSERT_TRUE(ScriptHooks::Pointer(button, PointerAction::Press, {}, &why));
    // The finger stays down over these frames, giving the button time to shrink to 0.9.
    Frames(15);
    EXPECT_NEAR(button->transform()->localScale().x, 0.9f, 1e-3f);
    EXPECT_EQ(UICamera::touchCount(), 1);
    EXPECT_EQ(Input::touchCount(), 1);  // game code sees the scripted finger
    ASSERT_TRUE(ScriptHooks::Pointer(button, PointerAction::Release, {}, &why));
    Frame();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(UICamera::touchCount(), 0);
    // The finger is already up, so a second release has nothing to end and is refused.
    EXPECT_FALSE(ScriptHooks::Pointer(button, PointerAction::Release, {}, &why));
}

TEST_F(ScreenTemplateTest, ScriptedDragMovesADragItemOverItsFrames) {
    auto* icon = screen->transform()->Find("Icon")->gameObject();
    // Touches find a widget through its collider, so the icon needs one before it can be dragged.
    UITouchCollider::AddTo(icon);
    icon->AddComponent<UIDragDropItem>();
    std::string why;
    ASSERT_TRUE(ScriptHooks::Pointer(icon, PointerAction::Drag, {100, -20}, &why));
    EXPECT_EQ(UIScriptDriver::FramesFor(PointerAction::Drag), 4);
    Frames(UIScriptDriver::FramesFor(PointerAction::Drag));
    // The drag is relative, in UI units: the icon starts at (-200, 0), and adding (100, -20) gives
    // (-100, -20).
    EXPECT_NEAR(icon->transform()->localPosition().x, -100, 0.01f);
    EXPECT_NEAR(icon->transform()->localPosition().y, -20, 0.01f);
    EXPECT_EQ(UICamera::touchCount(), 0);
}

TEST_F(ScreenTemplateTest, AFingerAtAScreenPointTakesWhatIsDrawnThere) {
    auto* icon = screen->transform()->Find("Icon")->gameObject();
    UITouchCollider::AddTo(icon);
    icon->AddComponent<UIDragDropItem>();
    // DragAt takes screen pixels, so UI units are divided by this. At 0.625 units a pixel, a move
    // of (50, 10) units is (80, 16) pixels.
    const float units = UICamera::UnitsPerPixel();
    // Off the centre, still on the icon: the icon follows the finger.
    UIScriptDriver::DragAt(UIScriptDriver::TargetPoint(icon) + Vector2(3, -2) / units,
                           Vector2(50, 10) / units);
    Frames(UIScriptDriver::FramesFor(PointerAction::Drag));
    // -200 + 50 is -150. The grab offset of (3, -2) does not show in the result, because the icon
    // moves by the finger's travel and does not jump to its position.
    EXPECT_NEAR(icon->transform()->localPosition().x, -150, 0.01f);
    EXPECT_NEAR(icon->transform()->localPosition().y, 10, 0.01f);
    EXPECT_EQ(UICamera::touchCount(), 0);

    // A tap on the button clicks it; with the cover drawn over it the cover takes the tap.
    Listen(screen->transform()->Find("Cover")->gameObject());
    // Taken once so that both taps land on the same pixel, and the cover is the only thing that
    // differs between them.
    const Vector2 onButton = UIScriptDriver::TargetPoint(button);
    UIScriptDriver::TapAt(onButton);
    Frame();
    EXPECT_EQ(clicks, 1);
    screen->transform()->Find("Cover")->GetComponent<UIWidget>()->SetEnabled(true);
    UIScriptDriver::TapAt(onButton);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.back(), "Cover.click");
}
