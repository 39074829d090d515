// Touch dispatch: click versus drag, drop targets, holds, one touch per finger, replaceable handlers.
#include "UIFixture.h"
#include "engine/ui/UIDragDropItem.h"

using namespace engine;

TEST_F(UITest, ClickNeedsLittleMovementAndADragNeverClicks) {
    auto* button = Sprite(root, "Button", 0, 0, 200, 100, 1);
    Listen(button->gameObject());

    // Within the threshold (10 units): still a click.
    Down({0, 0});
    MoveTo({6, 0});
    Up({6, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"Button.press", "Button.release", "Button.click"}));

    // Past it: a drag; the first drag event carries the whole move so far, no click at the end.
    events.clear();
    dragTotal = {};
    Down({0, 0});
    MoveTo({8, 0});
    MoveTo({30, 0});
    MoveTo({-20, 0});
    Up({-20, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"Button.press", "Button.dragStart", "Button.drag",
                                                "Button.drag", "Button.dragEnd", "Button.release"}));
    EXPECT_NEAR(dragTotal.x, -20, 1e-3f);
}

TEST_F(UITest, DropGoesToTheWidgetUnderTheRelease) {
    auto* item = Sprite(root, "Item", -200, 0, 80, 80, 5);
    item->gameObject()->AddComponent<UIDragDropItem>();
    auto* slot = Sprite(root, "Slot", 200, 0, 120, 120, 1);
    Listen(item->gameObject());
    Listen(slot->gameObject());

    Down({-200, 0});
    MoveTo({-100, 0});
    MoveTo({200, 10});
    // The item followed the finger and switched its collider off, so the slot lies under the release.
    EXPECT_NEAR(item->transform()->localPosition().x, 200, 1e-3f);
    EXPECT_FALSE(item->GetComponent<UITouchCollider>()->enabled());
    Up({200, 10});
    EXPECT_EQ(events.back(), "Slot.drop:Item");
    EXPECT_TRUE(item->GetComponent<UITouchCollider>()->enabled());

    // A drop test that refuses sends the item back to where its drag began.
    auto* dd = item->GetComponent<UIDragDropItem>();
    GameObject* seen = nullptr;
    dd->dropTest = [&](GameObject* surface, const Vector3&) {
        seen = surface;
        return false;
    };
    Down({200, 0});
    MoveTo({250, 0});
    MoveTo({350, 0});
    Up({350, 0});
    EXPECT_EQ(seen, nullptr);  // nothing under the release
    EXPECT_NEAR(item->transform()->localPosition().x, 200, 1e-3f);
}

TEST_F(UITest, EachFingerKeepsItsOwnPressAndHoldsComeEveryFrame) {
    auto* left = Sprite(root, "Left", -200, 0, 100, 100, 1);
    auto* right = Sprite(root, "Right", 200, 0, 100, 100, 1);
    Listen(left->gameObject());
    Listen(right->gameObject());
    int holds = 0;
    UIEventListener::Get(left->gameObject())->onHold = [&](GameObject*) { ++holds; };

    Down({-200, 0}, 0);
    Down({200, 0}, 1);
    MoveTo({200, 40}, 1);  // finger 1 drags its own button
    Frames(3);
    EXPECT_EQ(holds, 5);  // every frame after the press frame
    EXPECT_EQ(UICamera::touchCount(), 2);
    Up({-200, 0}, 0);
    Up({200, 40}, 1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Left.press", "Right.press", "Right.dragStart", "Right.drag",
                                        "Left.release", "Left.click", "Right.dragEnd", "Right.release"}));
    EXPECT_EQ(UICamera::touchCount(), 0);
}

TEST_F(UITest, ListenerHandlersAreReplacedAndTheCurrentTouchIsSetDuringDispatch) {
    auto* button = Sprite(root, "Button", 0, 0, 100, 100, 1);
    auto* l = UIEventListener::Get(button->gameObject());
    EXPECT_EQ(UIEventListener::Get(button->gameObject()), l);
    int first = 0, second = 0;
    Vector3 seenAt;
    l->onClick = [&](GameObject*) { ++first; };
    l->onClick = [&](GameObject*) {
        ++second;
        ASSERT_NE(UICamera::currentTouch(), nullptr);
        // The touch position through the current camera, in the camera's space: UI units.
        seenAt = UICamera::current()->transform()->InverseTransformPoint(
            UICamera::current()->ScreenToWorldPoint(UICamera::currentTouch()->position));
    };
    Tap({20, -10});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(seenAt.x, 20, 1e-3f);
    EXPECT_NEAR(seenAt.y, -10, 1e-3f);
    EXPECT_EQ(UICamera::currentTouch(), nullptr);
}

TEST_F(UITest, TheMouseHoversWidgetsOnceItMoves) {
    auto* button = Sprite(root, "Button", 0, 0, 100, 100, 1);
    std::vector<bool> hovers;
    Input::SetMousePosition(Screen({300, 0}));
    Frame();
    UIEventListener::Get(button->gameObject())->onHover = [&](GameObject*, bool over) {
        hovers.push_back(over);
    };
    Input::SetMousePosition(Screen({0, 0}));
    Frame();  // the first position seen counts as no move
    Input::SetMousePosition(Screen({0, 0}));
    Frame();
    Input::SetMousePosition(Screen({10, 0}));
    Frame();
    Input::SetMousePosition(Screen({20, 0}));
    Frame();
    Input::SetMousePosition(Screen({300, 0}));
    Frame();
    EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
    EXPECT_EQ(UICamera::hoveredObject(), nullptr);
}
