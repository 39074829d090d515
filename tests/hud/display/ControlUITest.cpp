#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "characters/input/Joystick.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScriptDriver.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UIWidget.h"
#include "foundation/common/Layer.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/HudFixture.h"
#include "levels/GameMgr.h"
#include "support/CameraRig.h"

// A tap on the sprint button rolls and cools the button down; it is refused while the level is paused
// or has ended and while the sneak-kill lesson runs.
TEST_F(ControlUITest, SprintTapRollsOnlyWhileTheLevelRunsFreely) {
    struct Case {
        const char* name;
        std::function<void(ControlUITest&)> setup;
        bool rolls;
    };
    const Case cases[] = {
        {"running", [](ControlUITest&) {}, true},
        {"paused", [](ControlUITest& t) { t.level->m_euGameState = EuGameState::eu_pause; }, false},
        {"ended", [](ControlUITest& t) { t.level->m_euGameState = EuGameState::eu_end; }, false},
        {"sneak-kill lesson",
         [](ControlUITest&) {
             GameDataMgr::GetInstance()->m_iTutorialCompleteFlag = 0;
             GuideProgressMgr::GetInstance()->SetCurGuide(
                 GuideProgressMgr::EuGudie::eu_sneak_kill_control_ui);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.setup(*this);
        Tap(Path("BtnACC"));
        EXPECT_EQ(Fill("AccShadow") > 0.5f, c.rolls);
    }
}

// In the roll's cool-down a second tap does not start it again; once the shade has drained, it does.
TEST_F(ControlUITest, SprintTapInItsCoolDownIsRefused) {
    hud->m_fRollFrontCDTime = 1;
    Tap(Path("BtnACC"));
    Seconds(0.5f);
    const float drained = Fill("AccShadow");
    EXPECT_LT(drained, 0.7f);
    Tap(Path("BtnACC"));
    EXPECT_LT(Fill("AccShadow"), drained);
    Seconds(1);
    EXPECT_EQ(Fill("AccShadow"), 0);
    Tap(Path("BtnACC"));
    EXPECT_GT(Fill("AccShadow"), 0.9f) << "open again after its cool-down";
}

// Holding the sprint button longer than a roll's press sprints: endurance drains while held, and the
// release refills it and starts the sprint cool-down.
TEST_F(ControlUITest, HeldSprintButtonDrainsEnduranceAndItsReleaseCoolsDown) {
    hud->SetQuickCDTime(2);
    Pointer("BtnACC", engine::PointerAction::Press);
    Seconds(1);
    EXPECT_LT(hud->GetAccRemainTime(), ControlUI::kFullAccTime - 0.4f);
    EXPECT_EQ(Fill("AccShadow"), 0) << "no roll on a long press";
    Pointer("BtnACC", engine::PointerAction::Release);
    Frames(2);
    EXPECT_EQ(hud->GetAccRemainTime(), ControlUI::kFullAccTime);
    EXPECT_GT(Fill("AccShadow"), 0.9f);
}

// Pause by its button, by the back key and by the focus coming back; never while a guide step shows
// or the level does not run.
TEST_F(ControlUITest, PauseOpensOnlyWhileTheLevelRunsWithoutAGuide) {
    Tap(Path("BtnPause"));
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_pause_ui);
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);
    mgr->InactivePauseUI();
    Frame();
    ASSERT_EQ(mgr->m_euTopUI, EuUIType::eu_control_ui);

    BackKey();
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_pause_ui);
    mgr->InactivePauseUI();
    Frame();

    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    hud->m_bShowGuide = true;
    BackKey();
    Platform::GetInstance()->OnApplicationFocus(true);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_control_ui) << "a guide step shows";
    hud->m_bShowGuide = false;

    level->m_euGameState = EuGameState::eu_end;
    Tap(Path("BtnPause"));
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_control_ui) << "the level has ended";

    level->m_euGameState = EuGameState::eu_running;
    Platform::GetInstance()->OnApplicationFocus(true);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_pause_ui) << "focus regained";
}

// Focus coming back pauses only on the phone, over the display, and only while the player lives.
TEST_F(ControlUITest, RegainedFocusPausesOnlyOverTheDisplayOnAndroid) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerMgr>();
    player->m_fFullHP = 100;
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        EuUIType top;
        float hp;
        bool pauses;
    } cases[] = {
        {"phone over the display", engine::RuntimePlatform::Android, EuUIType::eu_control_ui, 50, true},
        {"phone over another screen", engine::RuntimePlatform::Android, EuUIType::eu_pause_ui, 50, false},
        {"desktop", engine::RuntimePlatform::LinuxPlayer, EuUIType::eu_control_ui, 50, false},
        {"dead player", engine::RuntimePlatform::Android, EuUIType::eu_control_ui, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::SetPlatform(c.platform);
        player->SetHP(c.hp);
        mgr->m_euTopUI = c.top;
        Platform::GetInstance()->OnApplicationFocus(true);
        EXPECT_EQ(level->m_euGameState == EuGameState::eu_pause, c.pauses);
        if (level->m_euGameState == EuGameState::eu_pause) mgr->InactivePauseUI();
        Frame();
        level->m_euGameState = EuGameState::eu_running;
    }
}

// The stick is held from a touch on its area until the finger lifts, and then goes back home.
TEST_F(ControlUITest, JoystickAreaHoldsTheStickUntilReleased) {
    Pointer("JoystickArea", engine::PointerAction::Press);
    Frames(2);
    EXPECT_TRUE(hud->IsJoystickHeld());
    Pointer("JoystickArea", engine::PointerAction::Release);
    Frames(2);
    EXPECT_FALSE(hud->IsJoystickHeld());
    EXPECT_EQ(Find(Path("JoystickArea/UIJoystick"))->transform()->localPosition(),
              engine::Vector3(-40, -15, 0));
}

// Once the stick is removed, a touch on the area holds the one put on beside it.
TEST_F(ControlUITest, AReplacedStickIsTheOneHeld) {
    engine::GameObject* object = Find(Path("JoystickArea/UIJoystick"));
    Joystick* first = object->GetComponent<Joystick>();
    ASSERT_NE(first, nullptr);
    Pointer("JoystickArea", engine::PointerAction::Press);
    Frames(2);
    EXPECT_TRUE(first->IsHolding());
    Pointer("JoystickArea", engine::PointerAction::Release);
    Frames(2);
    Joystick* second = object->AddComponent<Joystick>();
    engine::Destroy(first);
    Frames(1);
    Pointer("JoystickArea", engine::PointerAction::Press);
    Frames(2);
    EXPECT_TRUE(second->IsHolding());
}

// The experience bar: clamped at once, gliding for a second on a gain, full when nothing more is
// needed, and a gain while the display is hidden changes nothing.
TEST_F(ControlUITest, ExperienceBarShowsTheFractionOfTheNeededExperience) {
    auto* bar = Find(Path("SpriteEXP"))->GetComponent<engine::UISprite>();
    auto* label = Find(Path("LabelExp"))->GetComponent<engine::UILabel>();
    const int full = hud->GetBarWidth();
    ASSERT_GT(full, 0);
    struct Case {
        int cur, need, width;
    };
    for (const Case& c :
         {Case{50, 200, full / 4}, Case{300, 200, full}, Case{0, 0, full}, Case{7, -3, full}}) {
        hud->ShowExp(c.cur, c.need);
        EXPECT_EQ(bar->width(), c.width) << c.cur << " of " << c.need;
    }
    hud->ShowExp(0, 100);
    hud->UpdateExp(50, 100);
    EXPECT_EQ(label->text(), "50");
    Seconds(0.5f);
    EXPECT_GT(bar->width(), 0);
    EXPECT_LT(bar->width(), full / 2);
    Seconds(0.6f);
    EXPECT_EQ(bar->width(), full / 2);

    hud->gameObject()->SetActive(false);
    hud->UpdateExp(90, 100);
    EXPECT_EQ(label->text(), "50");

    // Experience at the top of its stored range, far past the need, fills the bar as ShowExp does.
    hud->gameObject()->SetActive(true);
    hud->UpdateExp(INT_MAX, 200);
    Seconds(1.1f);
    EXPECT_EQ(bar->width(), full);
}

// The alarm shows at once and calls the police later; an error hint takes it down without the
// police; a revive drops a police call still pending.
TEST_F(ControlUITest, AlarmCallsThePoliceUnlessARevivesClearsIt) {
    hud->ShowErrorHint(1);
    EXPECT_TRUE(hud->IsAlarmShown());
    Seconds(1.2f);
    EXPECT_FALSE(hud->IsAlarmShown());
    EXPECT_FALSE(level->GetTriggerMonitor());

    hud->TriggerMonitorAlarm(2);
    hud->ShowErrorHint(0.5f);
    Seconds(1);
    EXPECT_FALSE(hud->IsAlarmShown()) << "the hint's own time took it down";
    Seconds(1.2f);
    EXPECT_TRUE(level->GetTriggerMonitor()) << "the alarm's police call still comes";

    level->SetTriggerMonitor(false);
    hud->TriggerMonitorAlarm(2);
    Seconds(0.5f);
    hud->Revive();
    Seconds(2);
    EXPECT_FALSE(hud->IsAlarmShown());
    EXPECT_FALSE(level->GetTriggerMonitor());
}

// A door's refusal shows on the message line for two seconds.
TEST_F(ControlUITest, ErrorMessageShowsOnTheMessageLineForTwoSeconds) {
    engine::GameObject* line = Find(Path("MessagePrompt"));
    EXPECT_FALSE(line->activeSelf());
    hud->ErrorMessageHint("You need a key");
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(line->GetComponent<engine::UILabel>()->text(), "You need a key");
    Seconds(2.2f);
    EXPECT_FALSE(line->activeSelf());
}

// On the desktop the button keys act through the buttons' own gates: Space rolls and cools the sprint
// button down, P pauses; with the pause screen on top they do nothing.
TEST_F(ControlUITest, ButtonKeysActAsTheirButtons) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    auto press = [](engine::KeyCode key) {
        engine::Input::SetKey(key, true);
        Frame();
        engine::Input::SetKey(key, false);
        Frame();
    };
    hud->m_fRollFrontCDTime = 1;
    press(engine::KeyCode::Space);
    EXPECT_GT(Fill("AccShadow"), 0.9f);
    press(engine::KeyCode::P);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_pause_ui);
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);

    Seconds(1.2f);
    ASSERT_EQ(Fill("AccShadow"), 0);
    level->m_euGameState = EuGameState::eu_running;  // the screen on top alone holds the keys
    press(engine::KeyCode::Space);
    EXPECT_EQ(Fill("AccShadow"), 0);
}

// A key stands for its button only while a finger could tap it: with the sprint button not yet
// taught, Space rolls nothing.
class UntaughtSprintTest : public ControlUITest {
    void Prepare() override {
        GuideProgressMgr::GetInstance()->SetCurGuide(GuideProgressMgr::EuGudie::eu_joystick_control_ui);
    }
};

TEST_F(UntaughtSprintTest, ItsKeyDoesNothing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    hud->m_fRollFrontCDTime = 1;
    ASSERT_FALSE(Find(Path("BtnACC"))->GetComponent<engine::UIWidget>()->enabled());
    engine::Input::SetKey(engine::KeyCode::Space, true);
    Frame();
    engine::Input::SetKey(engine::KeyCode::Space, false);
    Frame();
    EXPECT_EQ(Fill("AccShadow"), 0);
}

// The level's end lets go of a held stick at once, and until the result screen the display does
// nothing: a cool-down shade stands where it was.
TEST_F(ControlUITest, TheLevelEndReleasesTheStickAndHoldsTheDisplay) {
    hud->m_fRollFrontCDTime = 1;
    Tap(Path("BtnACC"));
    Pointer("JoystickArea", engine::PointerAction::Press);
    Frames(2);
    ASSERT_TRUE(hud->IsJoystickHeld());
    const float fill = Fill("AccShadow");
    ASSERT_GT(fill, 0.5f);
    mgr->ActiveEndUI(false, 1);
    EXPECT_FALSE(hud->IsJoystickHeld());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Fill("AccShadow"), fill);
    Seconds(0.6f);
    EXPECT_NE(mgr->GetUIInstance(EuUIType::eu_success_ui), nullptr);
}

// A kill that raises the player's level lifts the message line to 50 over 0.4 s while the level label
// pops to half again its size and back, then hides the line.
TEST_F(ControlUITest, ALevelUpLiftsTheMessageLineAndPopsTheLevelLabel) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<PlayerMgr>();
    Frame();
    engine::GameObject* line = Find(Path("MessagePrompt"));
    engine::Transform* label = Find(Path("LabelLevel"))->transform();
    const engine::Vector3 size = label->localScale();
    const int before = GameDataMgr::GetInstance()->GetPlayerLevel();
    player->AddExpAndDollar(100000, 0);
    ASSERT_GT(GameDataMgr::GetInstance()->GetPlayerLevel(), before);
    EXPECT_TRUE(line->activeSelf());
    Seconds(0.25f);
    EXPECT_NEAR(label->localScale().x, size.x * 1.5f, 0.05f * size.x);
    Seconds(0.17f);
    EXPECT_NEAR(line->transform()->localPosition().y, 50, 0.5f);
    EXPECT_LT(label->localScale().x, size.x * 1.5f - 0.05f * size.x);
    Seconds(0.15f);
    EXPECT_FALSE(line->activeSelf());
    EXPECT_NEAR(label->localScale().x, size.x, 0.01f);
    EXPECT_EQ(Find(Path("LabelLevel"))->GetComponent<engine::UILabel>()->text(),
              "LV." + std::to_string(GameDataMgr::GetInstance()->GetPlayerLevel()));
}

namespace {

// A rectangle of the display's design space (centre origin, y up).
struct DesignRect {
    float l, b, r, t;
};

DesignRect RectOf(engine::GameObject* go, engine::Transform* display) {
    auto* collider = go->GetComponent<engine::UITouchCollider>();
    float l, b, r, t;
    collider->LocalRect(&l, &b, &r, &t);
    const engine::Vector3 lb = display->InverseTransformPoint(go->transform()->TransformPoint({l, b, 0}));
    const engine::Vector3 rt = display->InverseTransformPoint(go->transform()->TransformPoint({r, t, 0}));
    return {lb.x, lb.y, rt.x, rt.y};
}

engine::Vector2 ScreenAt(engine::Transform* display, engine::Vector2 design) {
    return engine::UICamera::WorldToScreen(display->TransformPoint({design.x, design.y, 0}));
}

constexpr int kRestingFinger = engine::UIEventSystem::kScriptedFingerBase + 40;

}  // namespace

// The look-around area is pieces beside the buttons: none lies under a button of the display, and
// none overlaps another, so a finger on the area is counted once.
TEST_F(ControlUITest, TheLookAroundAreaLiesBesideEveryButtonAndCountsAFingerOnce) {
    engine::Transform* display = hud->transform();
    std::vector<DesignRect> pieces;
    std::vector<std::pair<std::string, DesignRect>> buttons;
    for (int i = 0; i < display->childCount(); ++i) {
        engine::GameObject* child = display->GetChild(i)->gameObject();
        if (!child->GetComponent<engine::UITouchCollider>() || child->name() == "ShieldOperateWidget")
            continue;
        if (child->name() == "SlideScreen") {
            EXPECT_NE(child->GetComponent<BaseButton>(), nullptr) << "every piece is bound";
            pieces.push_back(RectOf(child, display));
        } else {
            buttons.emplace_back(child->name(), RectOf(child, display));
        }
    }
    ASSERT_GT(pieces.size(), 1u);
    ASSERT_GE(buttons.size(), 10u);
    auto overlap = [](const DesignRect& a, const DesignRect& b) {
        return std::min(a.r, b.r) > std::max(a.l, b.l) && std::min(a.t, b.t) > std::max(a.b, b.b);
    };
    for (const auto& [name, button] : buttons)
        for (const DesignRect& piece : pieces)
            EXPECT_FALSE(overlap(button, piece))
                << name << " lies over the look-around area at " << piece.l << "," << piece.b;
    for (size_t a = 0; a < pieces.size(); ++a)
        for (size_t b = a + 1; b < pieces.size(); ++b)
            EXPECT_FALSE(overlap(pieces[a], pieces[b])) << a << " " << b;
    // The screen's middle, where a finger looks around, is on the area.
    int onArea = 0;
    for (engine::GameObject* hit : engine::UIEventSystem::HitAll(ScreenAt(display, {-200, 100})))
        onArea += hit->name() == "SlideScreen";
    EXPECT_EQ(onArea, 1);
}

// A drag on the look-around area turns the camera while another finger holds attack, sprint or the
// stick; a finger resting on the area holds the view, also where another widget lies over the area
// under it.
TEST_F(ControlUITest, OtherFingersOnButtonsLeaveTheLookAroundTurning) {
    engine::GameObject::Create("Player")->AddComponent<PlayerMgr>();
    ThirdPersonFollow* orbit = cellblock_test::MakeMainCamera()->GetThirdPersonFollow();
    engine::Transform* display = hud->transform();
    // A touchable widget laid over the area, as a prompt or a marker may lie there.
    engine::GameObject* cover = engine::GameObject::Create("Cover");
    cover->SetLayer(Layer::UI);
    cover->transform()->SetParent(display, false);
    cover->transform()->SetLocalPosition({-20, -100, 0});
    auto* widget = engine::UITools::AddWidget<engine::UIWidget>(cover);
    widget->SetDimensions(60, 60);
    widget->SetDepth(50);
    engine::UITouchCollider::AddTo(cover);
    cover->SetActive(false);
    Frames(2);
    enum class Rest { none, attack, sprint, stick, area, cover };
    struct Case {
        const char* name;
        Rest rest;
        bool turns;
    };
    for (const Case& c : {Case{"one finger", Rest::none, true}, Case{"attack held", Rest::attack, true},
                          Case{"sprint held", Rest::sprint, true}, Case{"stick held", Rest::stick, true},
                          Case{"a finger resting on the area", Rest::area, false},
                          Case{"a finger resting on a widget over the area", Rest::cover, false}}) {
        SCOPED_TRACE(c.name);
        Seconds(2);  // the view settles
        cover->SetActive(c.rest == Rest::cover);
        std::optional<engine::Vector2> resting;
        if (c.rest == Rest::attack) resting = engine::UIScriptDriver::TargetPoint(Find(Path("BtnAttack")));
        if (c.rest == Rest::sprint) resting = engine::UIScriptDriver::TargetPoint(Find(Path("BtnACC")));
        if (c.rest == Rest::stick) resting = engine::UIScriptDriver::TargetPoint(Find(Path("JoystickArea")));
        if (c.rest == Rest::area || c.rest == Rest::cover) resting = ScreenAt(display, {-20, -100});
        if (c.rest == Rest::area) {
            ASSERT_EQ(engine::UIEventSystem::HitTop(*resting)->name(), "SlideScreen");
        } else if (c.rest == Rest::cover) {
            ASSERT_EQ(engine::UIEventSystem::HitTop(*resting), cover);
        }
        if (resting)
            engine::UIEventSystem::QueueStep({{kRestingFinger, engine::TouchPhase::Began, *resting}});
        Frames(2);
        const float yaw = orbit->GetYaw();
        engine::UIScriptDriver::DragAt(ScreenAt(display, {-200, 100}), {150, 0});
        Frames(30);
        EXPECT_EQ(std::abs(orbit->GetYaw() - yaw) > 1, c.turns) << orbit->GetYaw() << " from " << yaw;
        if (resting)
            engine::UIEventSystem::QueueStep({{kRestingFinger, engine::TouchPhase::Ended, *resting}});
        Frames(30);
    }
}
