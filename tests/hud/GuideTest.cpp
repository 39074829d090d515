/*
 * Plays through the tutorial on the in-game display. A lesson opens an overlay with a hint and
 * moves the control it teaches from the display onto it; ending the lesson moves the control back
 * and stores the next step. A lesson shows when its trigger comes, its step is the current one and
 * the level fits, and the step lives both in memory and in the saved preferences. Tests therefore
 * enter a level at a chosen step, fire triggers as the tasks would, and reread the saved step.
 * Buttons not taught yet stay hidden, and a few one-off hints and finger pointers run apart from
 * the main steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/LevelInfoUI.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "support/GameFixture.h"
#include "support/TutorialOverlay.h"

using Step = GuideProgressMgr::EuGudie;
using cellblock_test::TutorialHint;
using cellblock_test::TutorialOverlayOpen;

// A running story level with the shipped display and overlay; progress saved in a folder of its own.
class GuideTest : public LevelManagersTest {
  protected:
    static constexpr const char* kHud = "UIRoot/ControlUI(Clone)";
    static constexpr const char* kOverlay = cellblock_test::kTutorialOverlay;

    void SetUp() override {
        LevelManagersTest::SetUp();
        // A fatal failure inside a helper returns from that helper alone; the wrapper makes it end
        // SetUp too, before the managers are built on progress that isn't ready.
        ASSERT_NO_FATAL_FAILURE(UseSavedProgress());
        MakeLevelManagers();
    }
    // Story level `id` at main step `step`; the display of its scene is made and has run its first frame.
    ControlUI* EnterLevel(int id, Step step) {
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(id - 1);
        Guides()->SetCurGuide(step);
        engine::Prefs::SetInt(GuideProgressMgr::MAIN_GUIDE,
                              static_cast<int>(step));  // as saved by earlier runs
        return NewDisplay();
    }
    // The display of the next scene: its once-per-display flags start afresh.
    ControlUI* NewDisplay() {
        // The old display is destroyed at once, so that the fixed path used for lookups means the
        // new one. Pointers to the former ControlUI are dead after this call, so tests must take
        // the returned one.
        if (engine::GameObject* old = mgr->GetUIInstance(EuUIType::eu_control_ui))
            engine::World::Get().DestroyImmediate(old);
        mgr->ActiveControlUI();
        Frame();
        return ControlUI::GetInstance();
    }
    static GuideProgressMgr* Guides() { return GuideProgressMgr::GetInstance(); }
    static engine::GameObject* HudChild(const std::string& name) {
        return Find(std::string(kHud) + "/" + name);
    }
    // A control under lesson is a child of the overlay, so finding it there proves that it was
    // moved.
    static bool Lifted(const std::string& name) {
        return Find(std::string(kOverlay) + "/" + name) != nullptr;
    }
    // Looks on the display only. A button that is lifted onto the overlay isn't found here and
    // counts as a failure, which is why such buttons are checked through the overlay path.
    static bool ButtonShown(const std::string& name) {
        engine::GameObject* button = HudChild(name);
        EXPECT_NE(button, nullptr) << name;
        return button && button->GetComponent<engine::UIWidget>()->enabled();
    }
    static void TapDimmer() { Tap(std::string(kOverlay) + "/SpriteBg"); }
    // The step is stored: a relaunch reads it back.
    static Step StoredStep() {
        // Drops the manager so that the next access reads the preferences. A step held only in
        // memory is lost by this, as is any pointer taken from Guides() before.
        GuideProgressMgr::ResetInstance();
        return Guides()->GetCurGuide();
    }
};

TEST_F(GuideTest, LevelOneTeachesMovingLookingTalkingAndFightingInOrder) {
    ControlUI* hud = EnterLevel(1, Step::eu_joystick_control_ui);
    EXPECT_FALSE(TutorialOverlayOpen())
        << "the step waits a tenth of a second after the display's first frame";
    Seconds(0.1f);
    ASSERT_TRUE(TutorialOverlayOpen());
    EXPECT_EQ(TutorialHint(), "Hold & Drag the joystick to move.");
    EXPECT_TRUE(Lifted("JoystickArea"));
    EXPECT_TRUE(hud->IsShowGuide());

    hud->EndGuide();  // the finger on the joystick area
    EXPECT_FALSE(TutorialOverlayOpen());
    EXPECT_FALSE(hud->IsShowGuide());
    EXPECT_NE(HudChild("JoystickArea"), nullptr) << "back on the display";
    EXPECT_EQ(StoredStep(), Step::eu_changeview_control_ui);

    // The task calls this again and again, so a repeated trigger has to leave the one open lesson
    // as it is.
    hud->ActiveToPointGuide();  // the reach task, every frame
    hud->ActiveToPointGuide();
    EXPECT_EQ(TutorialHint(), "Slide the screen to look around.");
    hud->EndGuide();
    EXPECT_EQ(StoredStep(), Step::eu_dialogue_control_ui);

    hud->ActiveClickDialogueGuide();
    EXPECT_EQ(TutorialHint(), "A man seems in trouble. Tap to ask what happened.");
    EXPECT_TRUE(Lifted("BtnAction"));
    hud->EndGuide();
    EXPECT_EQ(StoredStep(), Step::eu_melee_attack_control_ui);

    EXPECT_FALSE(ButtonShown("BtnAttack")) << "not taught yet";
    hud->ActiveClickAttackBtn();
    EXPECT_EQ(TutorialHint(), "Defeat these two guys. Tap!");
    ASSERT_TRUE(Lifted("BtnAttack"));
    // The button was hidden on the display a moment ago; the lesson has to enable it as well as
    // lift it, or there would be nothing to tap.
    EXPECT_TRUE(Find(std::string(kOverlay) + "/BtnAttack")->GetComponent<engine::UIWidget>()->enabled());
    hud->EndGuide();
    EXPECT_EQ(StoredStep(), Step::eu_minimap_control_ui);
    EXPECT_TRUE(ButtonShown("BtnAttack")) << "back on the display, shown for good";

    // Step 6 belongs to level 2: nothing shows here.
    NewDisplay();
    // Twice the tenth of a second that a due step waits, so a lesson that wrongly belonged here
    // would have opened by now.
    Seconds(0.2f);
    EXPECT_FALSE(TutorialOverlayOpen());
}

// The fight lesson brings the prop buttons the loadout fills with the attack button, and lets go of a
// thumb on the stick: the player stands while the lesson shows.
TEST_F(GuideTest, TheFightLessonShowsTheFilledPropButtonsAndLetsGoOfTheStick) {
    ControlUI* hud = EnterLevel(1, Step::eu_melee_attack_control_ui);
    Seconds(0.2f);
    EXPECT_FALSE(ButtonShown("BtnTool1")) << "not taught yet";
    std::string why;
    // The press is sent without a release, which leaves the simulated thumb resting on the stick
    // while the lesson opens.
    ASSERT_TRUE(
        engine::ScriptHooks::Pointer(HudChild("JoystickArea"), engine::PointerAction::Press, {}, &why))
        << why;
    Frames(2);
    ASSERT_TRUE(hud->IsJoystickHeld());
    hud->ActiveClickAttackBtn();
    Frames(2);
    EXPECT_FALSE(hud->IsJoystickHeld());
    EXPECT_TRUE(ButtonShown("BtnTool1"));
    // The stick has already let go by itself; this only lifts the simulated finger, so that the
    // press isn't left open.
    engine::ScriptHooks::Pointer(HudChild("JoystickArea"), engine::PointerAction::Release, {}, &why);
    hud->EndGuide();
    EXPECT_TRUE(ButtonShown("BtnTool1")) << "shown for good";
}

TEST_F(GuideTest, TheTalkLessonEndsWhenTheActionButtonRunsItsAction) {
    ControlUI* hud = EnterLevel(1, Step::eu_dialogue_control_ui);
    int talks = 0;
    hud->ActiveActionBtn(EuActionType::eu_act_talk, [&talks] { ++talks; });
    hud->ActiveClickDialogueGuide();
    ASSERT_TRUE(Lifted("BtnAction"));
    // The test doesn't call EndGuide here: tapping the lifted button must both run the action
    // given to it and end the lesson.
    Tap(std::string(kOverlay) + "/BtnAction");
    Frame();
    EXPECT_EQ(talks, 1);
    EXPECT_FALSE(TutorialOverlayOpen());
    EXPECT_FALSE(hud->IsShowGuide()) << "the guards are not held by a lesson gone";
    EXPECT_EQ(StoredStep(), Step::eu_melee_attack_control_ui);
}

TEST_F(GuideTest, LevelTwoPointsAtTheMapAndTheSprintButton) {
    ControlUI* hud = EnterLevel(2, Step::eu_minimap_control_ui);
    Seconds(0.1f);
    EXPECT_EQ(TutorialHint(), "Check mission targets and enemies position on the map.");
    TapDimmer();  // a tap on the overlay ends the map step
    EXPECT_FALSE(TutorialOverlayOpen());
    EXPECT_EQ(StoredStep(), Step::eu_both_joystick_fastrun_control_ui);

    hud->ActiveFastRunGuide();  // the talk task's conversation has ended
    ASSERT_TRUE(Lifted("BtnACC"));
    EXPECT_TRUE(Find(std::string(kOverlay) + "/BtnACC")->GetComponent<engine::UIWidget>()->enabled());
    // The map step before it did close on the same tap, so how a lesson ends depends on the step.
    TapDimmer();  // the sprint step ends by sprinting, not by a tap
    EXPECT_TRUE(TutorialOverlayOpen());
    // Stands in for the sprint itself.
    hud->EndGuide();
    EXPECT_EQ(StoredStep(), Step::eu_kill_group_control_ui);

    // The next steps show from the level start of the following scenes and end with a tap.
    for (Step step : {Step::eu_kill_group_control_ui, Step::eu_to_open_door_control_ui}) {
        NewDisplay();
        Seconds(0.1f);
        EXPECT_TRUE(TutorialOverlayOpen()) << EnumToString(step);
        TapDimmer();
        EXPECT_FALSE(TutorialOverlayOpen());
    }
    EXPECT_EQ(StoredStep(), Step::eu_back_selectedlevel_ui);
}

// The attack trigger fires first at the dialogue step: no overlay opens, but its one use on this
// display is gone. When the attack step does become current, the same trigger stays silent, and
// only a new display, with fresh flags, teaches it.
TEST_F(GuideTest, ATriggerMarkedOncePerDisplayIsSpentEvenWhenItsStepIsNotDue) {
    ControlUI* hud = EnterLevel(1, Step::eu_dialogue_control_ui);
    hud->ActiveClickAttackBtn();  // the kill task runs while the step is still 4
    EXPECT_FALSE(TutorialOverlayOpen());
    hud->ActiveClickDialogueGuide();
    hud->EndGuide();
    hud->ActiveClickAttackBtn();
    EXPECT_FALSE(TutorialOverlayOpen()) << "spent in this scene";
    NewDisplay()->ActiveClickAttackBtn();
    EXPECT_EQ(TutorialHint(), "Defeat these two guys. Tap!");
}

TEST_F(GuideTest, TheSneakLessonStepsBackFromTheKillToTheMoveAndHoldsTheGuards) {
    ControlUI* hud = EnterLevel(3, Step::eu_sneak_kill_control_ui);
    // The lesson is triggered while the level is paused behind the pause screen, to show that it
    // closes that screen and lets the level run.
    level->m_euGameState = EuGameState::eu_pause;
    mgr->ActivePauseUI();
    hud->ActiveSneakGuide();  // the door's mini-game has been won
    // The step goes back from the kill to the move in memory only. A relaunch therefore starts at
    // the kill step again, and the trigger steps back once more.
    EXPECT_EQ(Guides()->GetCurGuide(), Step::eu_sneak_move_control_ui);
    EXPECT_TRUE(hud->IsActiveSneakGuide());
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running) << "the pause screen closed first";
    EXPECT_EQ(TutorialHint(), "Tap to sneak. You have to leave the cell without spotted by the guard.");
    EXPECT_TRUE(Lifted("SpriteMoveType"));
    // Comes last because rereading the stored step throws away the one in memory.
    EXPECT_EQ(StoredStep(), Step::eu_sneak_kill_control_ui) << "the step back is not stored";
}

TEST_F(GuideTest, ButtonsStayHiddenUntilTheirLesson) {
    struct Case {
        Step step;
        int unlocked;
        bool attack, sprint, moveType;
    };
    // Either kind of progress reveals a button. At the first step with nothing unlocked all three
    // are hidden; the map step alone brings the attack button, and so does one unlocked level.
    // Three unlocked levels bring all three, even at the first step.
    for (Case c : {Case{Step::eu_joystick_control_ui, 0, false, false, false},
                   Case{Step::eu_minimap_control_ui, 0, true, false, false},
                   Case{Step::eu_joystick_control_ui, 1, true, false, false},
                   Case{Step::eu_kill_group_control_ui, 1, true, true, false},
                   Case{Step::eu_joystick_control_ui, 3, true, true, true}}) {
        // Set before the level is entered, so that the display is made with this progress in
        // place.
        GameDataMgr::GetInstance()->SetUnlockLevelId(c.unlocked);
        EnterLevel(5, c.step);
        EXPECT_EQ(ButtonShown("BtnAttack"), c.attack) << static_cast<int>(c.step) << " " << c.unlocked;
        EXPECT_EQ(ButtonShown("BtnTool1"), c.attack) << static_cast<int>(c.step) << " " << c.unlocked;
        EXPECT_EQ(ButtonShown("BtnACC"), c.sprint) << static_cast<int>(c.step) << " " << c.unlocked;
        EXPECT_EQ(ButtonShown("SpriteMoveType"), c.moveType) << static_cast<int>(c.step) << " " << c.unlocked;
        // Neither steps nor unlocked levels reveal this button; it has a saved flag of its own,
        // set after the loop.
        EXPECT_FALSE(ButtonShown("BtnShiftAttack"));
    }
    Guides()->SaveShiftAttackTypeGuide();
    NewDisplay();
    EXPECT_TRUE(ButtonShown("BtnShiftAttack"));
}

TEST_F(GuideTest, AFinishedTutorialKeepsOnlyTheOneOffHintsUntilDismissed) {
    // With this flag set the first step of level 1, which would otherwise open after a tenth of a
    // second, has to stay closed.
    GameDataMgr::GetInstance()->m_iTutorialCompleteFlag = 1;
    EnterLevel(1, Step::eu_joystick_control_ui);
    Seconds(0.2f);
    EXPECT_FALSE(TutorialOverlayOpen());

    EnterLevel(7, Step::eu_end);
    Seconds(0.1f);
    EXPECT_EQ(TutorialHint(), "Sneak attack the guards to avoid fighting with them.");
    TapDimmer();
    EXPECT_FALSE(TutorialOverlayOpen());
    EXPECT_TRUE(Guides()->IsFinishedRepeatSneakGuide());
    // The same level again: the dismissed hint is remembered beyond the display that showed it.
    NewDisplay();
    Seconds(0.2f);
    EXPECT_FALSE(TutorialOverlayOpen());

    EnterLevel(4, Step::eu_end);
    // The camera hint is due after 0.1 + 0.5 = 0.6 seconds. At 0.3 it must not show yet, and at
    // 0.3 + 0.4 = 0.7 it must.
    Seconds(0.3f);
    EXPECT_FALSE(TutorialOverlayOpen()) << "the camera hint waits another half second";
    Seconds(0.4f);
    EXPECT_NE(TutorialHint().find("There is a security camera."), std::string::npos);
    TapDimmer();
    EXPECT_TRUE(Guides()->IsFinishedMonitorGuide());
}

TEST_F(GuideTest, OneFingerPointerPerPropButtonAndEachGoesWithItsOwnProp) {
    ControlUI* hud = EnterLevel(5, Step::eu_end);
    hud->ActiveUseGrenadeGuide();
    hud->ActiveUseGrenadeGuide();
    hud->ActiveUseHealPackage();
    int fingers = 0;
    // Counts by walking the children, since a lookup by name would give one object even if the
    // second call had made another pointer.
    for (engine::Transform* t : Find(kHud)->transform()->children())
        fingers += t->gameObject()->name() == "grenadeGuide";
    EXPECT_EQ(fingers, 1);

    hud->InactiveUseHealPackage();  // a health pack used: the grenade pointer stays
    // The removal is given a frame to take effect before the display is searched.
    Frame();
    EXPECT_NE(HudChild("grenadeGuide"), nullptr);
    hud->InactiveUseGrenadeGuide();
    Frame();
    EXPECT_EQ(HudChild("grenadeGuide"), nullptr);
}

// A widget's box in screen pixels: left, bottom, right, top.
static std::array<float, 4> ScreenBox(const engine::UIWidget& w) {
    // Starts inside out, with the low edges far too high and the high edges far too low, so the
    // first corner replaces all four values and no special case is needed.
    std::array<float, 4> box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : w.worldCorners()) {
        const engine::Vector2 p = engine::UICamera::WorldToScreen(corner);
        box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
    }
    return box;
}

// The pointers at the grenade and the health pack stand below and to the right of their buttons, at
// the button + (50, -30): at 4:3, 16:9 and 21:9 the hand keeps on the screen and clear of the
// minimap all through its tap, never far from its button.
TEST_F(GuideTest, AFingerPointerTapsBesideItsPropButtonOnTheScreen) {
    struct Size {
        int width, height;
    };
    for (const Size& size : {Size{1024, 768}, Size{1280, 720}, Size{1680, 720}}) {
        for (const bool grenade : {true, false}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         (grenade ? " grenade" : " health pack"));
            // The size is set before the display is made, so the display is built for the screen
            // that is measured.
            engine::Screen::SetSize(size.width, size.height);
            ControlUI* hud = EnterLevel(6, Step::eu_end);
            engine::Transform* button = HudChild(grenade ? "BtnTool1" : "BtnTool2")->transform();
            if (grenade)
                hud->ActiveUseGrenadeGuide();
            else
                hud->ActiveUseHealPackage();
            engine::GameObject* finger = HudChild(grenade ? "grenadeGuide" : "healPackageGuide");
            ASSERT_NE(finger, nullptr);
            // Button and pointer are both direct children of the display, so their local positions
            // share one space and can be compared without conversion.
            const engine::Vector3 place = button->localPosition() + engine::Vector3(50, -30, 0);
            EXPECT_EQ(finger->transform()->localPosition(), place);
            // The object found above stays put while the hand drawn under it moves, so the boxes
            // below are taken from the child widget.
            const auto* hand = finger->GetComponentInChildren<engine::UIWidget>();
            const auto* minimap = HudChild("SmallMapPanel/Frame")->GetComponent<engine::UIWidget>();
            ASSERT_TRUE(hand && minimap);
            const std::array<float, 4> map = ScreenBox(*minimap);
            // Sixteen steps of 0.05 seconds sample the movement over 0.8 seconds, so a hand that
            // strays only in the middle of its tap is caught too.
            for (int tick = 1; tick <= 16; ++tick) {
                Seconds(0.05f);
                SCOPED_TRACE("after " + std::to_string(tick * 50) + " ms");
                const std::array<float, 4> box = ScreenBox(*hand);
                EXPECT_GE(box[0], 0);
                EXPECT_GE(box[1], 0);
                EXPECT_LE(box[2], size.width);
                EXPECT_LE(box[3], size.height);
                // Two boxes are clear of each other as soon as one lies wholly left, right, below
                // or above the other, so one true part is enough.
                EXPECT_TRUE(box[2] < map[0] || box[0] > map[2] || box[3] < map[1] || box[1] > map[3])
                    << "over the minimap";
                // Turns the hand's world position into the display's own units, the ones the
                // expected place is given in, so the limit of 20 doesn't depend on the screen
                // size.
                const engine::Vector3 drawn =
                    Find(kHud)->transform()->InverseTransformPoint(hand->transform()->position());
                EXPECT_LT((drawn - place).magnitude(), 20.0f);
            }
            hud->InactiveUseGrenadeGuide();
            hud->InactiveUseHealPackage();
        }
    }
}

TEST_F(GuideTest, StartingFromTheLevelPopupResumesTheLevelAndShowsTheStep) {
    EnterLevel(1, Step::eu_joystick_control_ui);
    Seconds(0.1f);
    // Closes the overlay without going through EndGuide, so the step isn't moved on. The display's
    // own flag is left over from that lesson and is cleared by hand on the next line.
    TutorialUI::GetInstance()->EndClick();  // as if the first step were still to come
    ControlUI::GetInstance()->m_bShowGuide = false;
    level->m_euGameState = EuGameState::eu_pause;
    mgr->ActiveLevelInfoUI();
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_level_info_ui);
    Tap("SpriteBtnStart");
    EXPECT_EQ(mgr->GetUIInstance(EuUIType::eu_level_info_ui), nullptr) << "destroyed on start";
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_control_ui);
    // The step counts its tenth of a second again from the start button, not from when the level
    // was entered.
    Seconds(0.1f);
    EXPECT_EQ(TutorialHint(), "Hold & Drag the joystick to move.");
    EXPECT_EQ(StoredStep(), Step::eu_joystick_control_ui) << "the popup itself ends no step";
}
