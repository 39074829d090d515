// The on-screen stick in the shipped display over a standing player: the base jumps under the finger
// inside the area, the thumb follows within the radius, holding walks the player and letting go stops
// him; a pause or a forbidden stick refuses it. The pinch reports its signed zoom on Android only.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayerFixture.h"
#include "characters/input/FingerGesture.h"
#include "characters/input/Joystick.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIWidget.h"
#include "foundation/common/Layer.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

namespace {

using Step = engine::UIEventSystem::ScriptedEvent;

// Drives the stick by scripted touches in the running display. SetUp brings up the UI root, the
// level state and the display in that order, and takes the stick from the display after a frame.
// Points are given in the units of the stick's parent area and turned into screen pixels on the
// way in, so the tests do not depend on the screen's size.
class JoystickTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        GameDataMgr::GetInstance()->m_iTutorialCompleteFlag = 1;
        MakeUIRoot();
        // The stick refuses touches while the game is paused, so the level has to be running
        // before a test touches it.
        GameMgr::GetInstance()->m_euGameState = EuGameState::eu_running;
        engine::GameObject::Create("UIMgr")->AddComponent<UIMgr>()->ActiveControlUI();
        Frame();
        hud = ControlUI::GetInstance();
        ASSERT_NE(hud, nullptr);
        stick = hud->GetJoystick();
        ASSERT_NE(stick, nullptr);
        area = stick->transform()->parent();
    }
    // Screen pixels of a point given in the joystick area's own units.
    engine::Vector2 Screen(engine::Vector2 inArea) const {
        return engine::UICamera::WorldToScreen(area->TransformPoint({inArea.x, inArea.y, 0}));
    }
    // Queues one touch event and runs the frame that handles it, so the stick's state can be read
    // as soon as this returns.
    void Touch(engine::TouchPhase phase, engine::Vector2 inArea) {
        engine::UIEventSystem::QueueStep({Step{.phase = phase, .position = Screen(inArea)}});
        Frame();
    }
    engine::Vector3 Thumb() const { return stick->thumb.Get()->transform()->localPosition(); }

    ControlUI* hud = nullptr;
    Joystick* stick = nullptr;
    engine::Transform* area = nullptr;
};

TEST_F(JoystickTest, TheThumbFollowsTheFingerWithinTheRadius) {
    EXPECT_EQ(stick->gameObject()->name(), "UIJoystick");
    EXPECT_EQ(stick->Radius(), 100);
    EXPECT_NEAR(stick->root.Get()->alpha(), 0.3f, 1e-5f);
    struct Case {
        bool limited;
        engine::Vector2 drag;  // from the press, area units
        engine::Vector2 axis;
    } cases[] = {
        {true, {150, 0}, {1, 0}},
        {false, {150, 0}, {1.5f, 0}},
        {true, {0, 50}, {0, 0.5f}},
        {true, {-60, -80}, {-0.6f, -0.8f}},
    };
    // The axis is the drag divided by the radius of 100. A drag of 150 gives 1.5, cut to 1 when
    // the stick is limited to its circle; {-60, -80} is exactly 100 long and stays on the rim as
    // {-0.6, -0.8}.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag.x);
        stick->isLimitInCircle = c.limited;
        const engine::Vector2 press{0, 0};
        Touch(engine::TouchPhase::Began, press);
        ASSERT_TRUE(stick->IsHolding());
        EXPECT_NEAR(stick->transform()->localPosition().x, 0, 0.5f) << "the base jumps under the finger";
        EXPECT_NEAR(stick->root.Get()->alpha(), 1, 1e-5f);
        Touch(engine::TouchPhase::Moved, press + c.drag);
        EXPECT_NEAR(stick->JoystickAxis().x, c.axis.x, 0.01f);
        EXPECT_NEAR(stick->JoystickAxis().y, c.axis.y, 0.01f);
        EXPECT_NEAR(Thumb().x, c.axis.x * 100, 1);
        Touch(engine::TouchPhase::Ended, press + c.drag);
        EXPECT_FALSE(stick->IsHolding());
        // The thumb goes back to the centre in the same frame as the release; only the fade takes
        // time.
        EXPECT_EQ(Thumb(), engine::Vector3::zero());
        Seconds(0.6f);
        EXPECT_NEAR(stick->root.Get()->alpha(), 0.3f, 1e-3f) << "fades back to rest";
    }
}

TEST_F(JoystickTest, TheBaseStaysInsideTheArea) {
    // The shipped area is 280 x 240: centres within 40 across and 20 up or down.
    EXPECT_EQ(stick->HorizontalMax(), 40);
    // The limit is half the area's side less the radius: 280 / 2 - 100 = 40 across and 240 / 2 -
    // 100 = 20 up and down.
    EXPECT_EQ(stick->VerticalMin(), -20);
    // Pressed near the corner, beyond both limits, so the base stops at (40, -20) and does not
    // reach the finger.
    Touch(engine::TouchPhase::Began, {130, -110});
    EXPECT_NEAR(stick->transform()->localPosition().x, 40, 0.5f);
    EXPECT_NEAR(stick->transform()->localPosition().y, -20, 0.5f);
    Touch(engine::TouchPhase::Ended, {130, -110});
    // The same sum for a larger area: 400 / 2 - 100 = 100 and 300 / 2 - 100 = 50.
    stick->InitJoyPosLimitValue(400, 300, "UI/ControlUI");
    EXPECT_EQ(stick->HorizontalMin(), -100);
    EXPECT_EQ(stick->HorizontalMax(), 100);
    EXPECT_EQ(stick->VerticalMin(), -50);
    EXPECT_EQ(stick->VerticalMax(), 50);
    // Half of 401 is 200.5, cut to 200, so the limit is still 100.
    stick->InitJoyPosLimitValue(401, 301, "UI/ControlUI");  // halves truncate
    EXPECT_EQ(stick->HorizontalMax(), 100);
}

TEST_F(JoystickTest, HoldingWalksThePlayerAndLettingGoStopsHim) {
    engine::GameObject* npc = engine::GameObject::Create("npc");
    npc->transform()->SetPosition({5, 0, 5});
    // Starts on the character layer, so that the change at the press and the way back at the
    // release both show.
    npc->SetLayer(Layer::CHARACTER);
    npc->AddComponent<AIController>();
    const engine::Vector3 start = Pos();
    Touch(engine::TouchPhase::Began, {0, 0});
    EXPECT_EQ(npc->layer(), Layer::NPC) << "NPCs move aside to their own layer while the stick is held";
    Touch(engine::TouchPhase::Moved, {0, 100});
    Frames(20);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_GT(Pos().z - start.z, 0.5f) << "up on the stick is the camera's forward";
    Touch(engine::TouchPhase::Ended, {0, 100});
    Frames(2);
    EXPECT_FALSE(player->IsMoving());
    EXPECT_EQ(npc->layer(), Layer::CHARACTER);
    // Keys and scripts lean the same stick.
    engine::Input::SetVirtualStick({1, 0});
    Frames(20);
    EXPECT_TRUE(stick->IsHolding());
    // The first walk went along z, so the gain in x comes from this lean.
    EXPECT_GT(Pos().x - start.x, 0.5f);
    engine::Input::SetVirtualStick({});
    Frames(2);
    EXPECT_FALSE(stick->IsHolding());
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(JoystickTest, APauseOrAForbiddenStickRefusesIt) {
    GameMgr* mgr = GameMgr::GetInstance();
    // Paused before the press, so the touch has to be refused from the start; the second part
    // pauses in the middle of a hold.
    mgr->m_euGameState = EuGameState::eu_pause;
    Touch(engine::TouchPhase::Began, {0, 0});
    EXPECT_FALSE(stick->IsHolding());
    Touch(engine::TouchPhase::Ended, {0, 0});

    mgr->m_euGameState = EuGameState::eu_running;
    int ends = 0;
    // Subscribed after the refused press, so the count covers only the hold that follows.
    Joystick::On_JoystickMoveEnd.Subscribe(engine::OwnerRef(stick), [&ends](Joystick*) { ++ends; });
    Touch(engine::TouchPhase::Began, {0, 0});
    ASSERT_TRUE(stick->IsHolding());
    mgr->m_euGameState = EuGameState::eu_pause;
    Touch(engine::TouchPhase::Moved, {0, 60});
    EXPECT_FALSE(stick->IsHolding()) << "a drag while paused lets go";
    // The forced release announces the end of the move once, as an ordinary one would.
    EXPECT_EQ(ends, 1);
    Touch(engine::TouchPhase::Ended, {0, 60});

    mgr->m_euGameState = EuGameState::eu_running;
    // The game runs again, so the refusal below comes from the flag and not from the pause.
    stick->isForbid = true;
    engine::LogCapture log;
    Touch(engine::TouchPhase::Began, {0, 0});
    EXPECT_FALSE(stick->IsHolding());
    EXPECT_TRUE(log.Contains("joystick is forbid!"));
    Touch(engine::TouchPhase::Ended, {0, 0});
}

class FingerGestureTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        // Fixes the frame time at 1/30 s, by which the pinch amounts are scaled. The polls below
        // run no frames, so it holds for the whole test.
        Frame(1.0f / 30);
    }
};

TEST_F(FingerGestureTest, TwoFingersMovingApartOrTogetherPinch) {
    using engine::Touch;
    using engine::TouchPhase;
    float moved = 0;
    int ends = 0;
    FingerGesture gesture([&moved](float d) { moved = d; }, [&ends] { ++ends; });
    // Sets the touches and polls the gesture directly, without a frame, so each call is exactly
    // one poll.
    auto poll = [&](std::vector<Touch> touches) {
        engine::Input::SetTouches(std::move(touches));
        gesture.OnPinchMove();
    };
    struct Case {
        float spread;  // each finger's travel outward, pixels
        float sameWay;
        float amount;
        bool pinch;
    } cases[] = {{10, 0, 10.0f / 30, true}, {-10, 0, -10.0f / 30, true}, {0, 10, 0, false}};
    // The amount is half the change of the gap times the frame time. With a spread of 10 the
    // fingers go from 100 apart to 120, so 20 / 2 / 30 = 0.333, and moving together gives the same
    // with a minus. Two fingers moving the same way keep the gap and make no pinch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spread);
        moved = 0;
        ends = 0;
        poll({{0, TouchPhase::Began, {100, 100}, {}}, {1, TouchPhase::Began, {200, 100}, {}}});
        EXPECT_EQ(ends, 1) << "a touch-down is no pinch yet";
        poll({{0, TouchPhase::Moved, {100 - c.spread + c.sameWay, 100}, {}},
              {1, TouchPhase::Moved, {200 + c.spread + c.sameWay, 100}, {}}});
        EXPECT_EQ(gesture.IsMoving(), c.pinch);
        EXPECT_NEAR(moved, c.amount, 1e-4f);
        // The touch-down has already reported one end; a poll without a pinch reports another, a
        // pinch does not.
        EXPECT_EQ(ends, c.pinch ? 1 : 2);
    }
    // One finger or three: the end, every poll.
    ends = 0;
    poll({{0, TouchPhase::Moved, {100, 100}, {}}});
    poll({{0, TouchPhase::Moved, {1, 1}, {}},
          {1, TouchPhase::Moved, {2, 2}, {}},
          {2, TouchPhase::Moved, {3, 3}, {}}});
    EXPECT_EQ(ends, 2);
    // Half the first pair's gap less the second's: (30 - 20) / 2 = 5.
    EXPECT_NEAR(FingerGesture::ComputeGapDelta({0, 0}, {30, 0}, {5, 0}, {25, 0}), 5, 1e-5f);
    // Elsewhere nothing is reported at all.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    ends = 0;
    // Not even the end is reported here, although on Android a poll without two fingers pinching
    // would report it.
    poll({});
    EXPECT_EQ(ends, 0);
}

}  // namespace
