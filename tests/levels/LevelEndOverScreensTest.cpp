// A level that ends with another screen over the display, played by taps and keys on fixture levels.
// On one whose tasks are a conversation at the born point and then a reach two metres off: the pause screen,
// the full map (open, or shrinking away), the conversation, the talk lesson's overlay, the display
// alone and the shop opened from the offer; on one whose first step ends at the exit door: the walk
// through it and the next scene's loading cover; on one with a guard turned away: a sneak kill's
// camera flight. The clock runs out or (where a death can come) the player dies. Each screen gives
// way to the revive offer: the offer lies on top and answers, no key, arrow or stick moves or turns
// the player under it, a revive hands back a display that answers a finger (its pause button, its
// stick) and lets the level run on to its win, and the offer running out ends on a failed screen
// whose Restart and Quit answer.
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "hud/CharacterSessionUI.h"
#include "levels/LevelEndFixture.h"
#include "support/TutorialOverlay.h"

namespace {

enum class Screen {
    display,
    pause,
    map,
    closingMap,
    conversation,
    tutorial,
    doorWalk,
    loadingCover,
    sneakKill,
    shop
};
enum class Cause { clock, death };
enum class Outcome { revive, restart, quit };

const char* Name(Screen s) {
    switch (s) {
        case Screen::display:
            return "display";
        case Screen::pause:
            return "pause";
        case Screen::map:
            return "map";
        case Screen::closingMap:
            return "closingMap";
        case Screen::conversation:
            return "conversation";
        case Screen::tutorial:
            return "tutorial";
        case Screen::doorWalk:
            return "doorWalk";
        case Screen::loadingCover:
            return "loadingCover";
        case Screen::sneakKill:
            return "sneakKill";
        case Screen::shop:
            return "shop";
    }
    return "";
}

const char* const kHud = "UIRoot/ControlUI(Clone)";
const char* const kReviveBtn = "UIRoot/RevivePanel(Clone)/SpriteBtnRevive";

// Through the dormitory's exit door to the hallway, the next step's scene.
bool ThroughADoor(Screen s) {
    return s == Screen::doorWalk || s == Screen::loadingCover;
}

bool Talking() {
    CharacterSessionUI* talk = CharacterSessionUI::GetInstance();
    return talk && talk->IsOpen();
}

class LevelEndOverScreensTest : public LevelEndTest {
  protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        LevelFile("Level_group_1_1", "prison>1>1.5>30>0>0>2>1>101\n");
    }

    void StartLevel(Screen screen) {
        if (ThroughADoor(screen)) {
            // Born facing the exit door; the hallway's step is won a few steps past the door.
            LevelFile("Level_group_1_1", "prison>1>1.5>30>0>0>2>1>101\npassageZ>2>1.5>30>0>0>2>1>101\n");
            LevelFile("Level_display_1_1_2", "]]prefixStepData,1,1,,-11.5,0,0,]");
            LevelEndTest::StartLevel("14,0,0,0,90,0|]]prefixStepData,1,1,,20,0,20,]");
            return;
        }
        if (screen == Screen::sneakKill) {
            // Born two metres behind the one guard, who faces away; the step is won a few steps on.
            LevelEndTest::StartLevel(
                "-10,0,0,0,90,0|]B|0|1|-8,0,0,0,0,0,|-8,0,0,|-8,0,0,0,90,0,1,1,/|]"
                "prefixStepData,1,1,,-5.5,0,0,]");
            return;
        }
        LevelEndTest::StartLevel(
            "-12,0,5,0,90,0|]B|0|1|-8,0,0,0,0,0,|-8,0,0,|-8,0,0,0,90,0,1,1,/-6,0,0,0,0,0,2,1,/|]"
            "prefixStepData,1,3,1_6,-12,0,5,]prefixStepData,2,1,,-12,0,3.2,]");
    }

    // The full map from the display, and a tap on it to shrink it away.
    static void OpenTheMap() {
        Tap(std::string(kHud) + "/BtnMiniMap");
        ASSERT_EQ(Top(), EuUIType::eu_minimap_ui);
    }
    static void TapTheMapAway() {
        engine::GameObject* map = Screens()->GetUIInstance(EuUIType::eu_minimap_ui);
        ASSERT_NE(map, nullptr);
        TapObject(ChildIn(map->transform(), "SpriteBG"));
    }

    static bool DoorButton() { return HudAction() == "eu_act_opendoor"; }

    // On with the walk key to the step's place.
    static void WalkOnToTheWin() {
        engine::Input::SetKey(engine::KeyCode::W, true);
        Until([] { return Top() == EuUIType::eu_success_ui; }, 6);
        engine::Input::SetKey(engine::KeyCode::W, false);
    }

    // With the arrows towards the reach two metres beside the born point, to the win.
    static void SteerToTheReach() {
        const engine::Vector3 reach{-12, 0, 3.2f};
        Until(
            [&reach] {
                if (Top() == EuUIType::eu_success_ui) return true;
                engine::Vector3 forward = engine::Vector3::forward(), right = engine::Vector3::right();
                if (engine::Camera* cam = engine::Camera::main()) {
                    forward = cam->transform()->forward();
                    right = cam->transform()->right();
                }
                const engine::Vector3 way = reach - PlayerAt();
                const engine::Vector2 lean{engine::Vector3::Dot(way, right),
                                           engine::Vector3::Dot(way, forward)};
                engine::Input::SetVirtualStick(lean.normalized());
                return false;
            },
            6);
        engine::Input::SetVirtualStick({});
    }

    // The conversation, a tap a line until it closes.
    static void TapThroughTheConversation() {
        for (int i = 0; i < 40 && Talking(); ++i) Tap("UIRoot/CharacterSessionUI(Clone)/ClickArea");
        EXPECT_FALSE(Talking());
    }

    void PlayCase(Screen screen, Cause cause, Outcome outcome);
};

void LevelEndOverScreensTest::PlayCase(Screen screen, Cause cause, Outcome outcome) {
    NewPlayer(screen == Screen::shop ? 0 : 100);
    if (screen == Screen::tutorial) {
        // The talk lesson not yet seen: its overlay comes with the talk button.
        GameDataMgr::GetInstance()->m_iTutorialCompleteFlag = 0;
        GuideProgressMgr::GetInstance()->SetCurGuide(GuideProgressMgr::EuGudie::eu_dialogue_control_ui);
        // The success screen's lessons are seen: its card and Quit answer where they stand.
        for (GuideProgressMgr* g = GuideProgressMgr::GetInstance();
             g->GetCurGuideInSuccessUI() != GuideProgressMgr::EuSuccessGuide::eu_end;)
            g->SaveSuccessGuideProgress();
    }
    StartLevel(screen);
    if (ThroughADoor(screen)) {
        ASSERT_TRUE(Until([] { return LevelRunning() && DoorButton(); }, 5));
    } else if (screen == Screen::sneakKill) {
        ASSERT_TRUE(Until(LevelRunning, 5));
        TapObject(ChildIn(ControlUI::GetInstance(), "SpriteMoveType"));
        ASSERT_TRUE(Until([] { return HudAction() == "eu_act_sneak"; }, 2));
    } else {
        ASSERT_TRUE(Until([] { return HudAction() == "eu_act_talk"; }, 5));
    }

    switch (screen) {
        case Screen::pause:
            Tap(std::string(kHud) + "/BtnPause");
            ASSERT_EQ(Top(), EuUIType::eu_pause_ui);
            break;
        case Screen::map:
            OpenTheMap();
            break;
        case Screen::conversation:
            Tap(std::string(kHud) + "/BtnAction");
            ASSERT_TRUE(Talking());
            break;
        case Screen::tutorial:
            ASSERT_TRUE(Until(cellblock_test::TutorialOverlayOpen, 1));
            break;
        case Screen::display:
        case Screen::closingMap:
        case Screen::doorWalk:
        case Screen::loadingCover:
        case Screen::sneakKill:
        case Screen::shop:
            break;
    }
    if (screen == Screen::pause || screen == Screen::map || screen == Screen::conversation ||
        screen == Screen::tutorial)
        PressEveryKey(Name(screen), screen != Screen::tutorial);
    if (screen == Screen::closingMap) {
        // Tapped away in the clock's last quarter second: the offer comes while the map shrinks.
        AfterAClockTick();
        RunTheClockOut();
        OpenTheMap();
        Seconds(0.8f);
        TapTheMapAway();
        ASSERT_TRUE(Screens()->GetUIInstance(EuUIType::eu_minimap_ui)->activeInHierarchy());
    } else if (screen == Screen::doorWalk) {
        // Tapped at the clock's last tick: the offer comes while the player walks through the door.
        AfterAClockTick();
        if (cause == Cause::clock) RunTheClockOut();
        Tap(std::string(kHud) + "/BtnAction");
        if (cause == Cause::death) {
            Seconds(0.5f);
            Kill();
        }
    } else if (screen == Screen::sneakKill) {
        // The kill tapped at the clock's last tick: the offer comes while the camera flies round.
        AfterAClockTick();
        RunTheClockOut();
        Tap(std::string(kHud) + "/BtnAction");
        ASSERT_TRUE(PlayerMgr::GetInstance()->IsInSneaking());
    } else if (screen == Screen::loadingCover) {
        // The clock's last second comes while the hallway loads behind its cover.
        Tap(std::string(kHud) + "/BtnAction");
        ASSERT_TRUE(Until([] { return LoadingUI::IsShown(); }, 5));
        RunTheClockOut();
    } else if (cause == Cause::clock) {
        RunTheClockOut();
    } else {
        Kill();
    }
    // Behind the cover the clock waits until the hallway is up.
    ASSERT_TRUE(
        Until([] { return Top() == EuUIType::eu_revive_ui; }, screen == Screen::loadingCover ? 5 : 1.2f));
    if (screen == Screen::sneakKill) {
        EXPECT_TRUE(PlayerMgr::GetInstance()->IsInSneaking()) << "mid-flight";
    }
    if (screen == Screen::doorWalk) {
        EXPECT_EQ(SceneName(), "DormitoryScene") << "mid-walk";
    }
    // The screen gave way: the offer lies on the display, over a level that is not paused.
    EXPECT_FALSE(Active(EuUIType::eu_pause_ui));
    EXPECT_FALSE(Active(EuUIType::eu_minimap_ui));
    EXPECT_FALSE(Talking());
    EXPECT_FALSE(cellblock_test::TutorialOverlayOpen());
    EXPECT_TRUE(Active(EuUIType::eu_control_ui));
    EXPECT_TRUE(LevelRunning());
    BackKey();
    EXPECT_EQ(Top(), EuUIType::eu_revive_ui);
    PressEveryKey("the offer");

    if (screen == Screen::shop) {
        // Too few gold bars: the shop over the offer, then its back button hands the offer back.
        Tap(kReviveBtn);
        ASSERT_EQ(Top(), EuUIType::eu_shop_ui);
        PressEveryKey("the shop");
        Tap("UIRoot/ShopPanel(Clone)/ContainerLeft/ContainerBackBtn");
        Seconds(0.5f);
        ASSERT_EQ(Top(), EuUIType::eu_revive_ui);
        GameDataMgr::GetInstance()->SetGoldBar(100);  // bought meanwhile
    }

    if (outcome == Outcome::revive) {
        Tap(kReviveBtn);
        EXPECT_EQ(Top(), EuUIType::eu_control_ui);
        EXPECT_GT(Level()->m_fLeftTime, 100);
        // The level runs on to its win: the conversation cut by the offer counts as heard, any other
        // is started with the desktop's action key and read to its end.
        // The map answers again (a lesson cut by the offer holds it no more).
        if (screen == Screen::map || screen == Screen::closingMap || screen == Screen::tutorial) {
            OpenTheMap();
            TapTheMapAway();
            Seconds(0.5f);
            EXPECT_EQ(Top(), EuUIType::eu_control_ui) << "the map shrinks away again";
        }
        // The display answers a finger again, once the player is his own (a door walk or a kill holds
        // his buttons).
        if (screen == Screen::sneakKill) {
            // Back on his feet, sneaking as before the kill.
            ASSERT_TRUE(Until(
                [] {
                    PlayerMgr* player = PlayerMgr::GetInstance();
                    return !player->IsInSneaking() &&
                           player->GetCurAttackInterface() == EuAttackInterface::eu_squat;
                },
                5));
            FingerOnTheDisplay();
            WalkOnToTheWin();
        } else if (ThroughADoor(screen)) {
            // The walk goes on through the door, and the walk key on to the hallway's step.
            ASSERT_TRUE(Until([] { return SceneName() == "cj_zouLang01" && LevelRunning(); }, 8));
            FingerOnTheDisplay();
            WalkOnToTheWin();
        } else {
            FingerOnTheDisplay();
            if (screen != Screen::conversation) {
                EXPECT_TRUE(LevelRunning());
                ASSERT_TRUE(Until([] { return HudAction() == "eu_act_talk"; }, 3));
                engine::Input::SetKey(engine::KeyCode::E, true);
                Frame();
                engine::Input::SetKey(engine::KeyCode::E, false);
                Frames(2);
                ASSERT_TRUE(Talking());
                TapThroughTheConversation();
            }
            SteerToTheReach();
        }
        ASSERT_TRUE(Until([] { return Top() == EuUIType::eu_success_ui; }, 8));
        EXPECT_EQ(GameDataMgr::GetInstance()->m_arrLevelSuccessTimes[0], 1);
        TakeACardAndQuit();
        return;
    }
    // The offer runs out: the failed screen, and no win however long the player waits or walks.
    ASSERT_TRUE(Until([] { return Top() == EuUIType::eu_failed_ui; }, 4));
    Seconds(3);
    EXPECT_EQ(Top(), EuUIType::eu_failed_ui);
    EXPECT_FALSE(Active(EuUIType::eu_success_ui));
    EXPECT_FALSE(Talking());
    EXPECT_EQ(GameDataMgr::GetInstance()->m_arrLevelSuccessTimes[0], 0);
    PressEveryKey("the failed screen");
    BackKey();
    EXPECT_EQ(Top(), EuUIType::eu_failed_ui);
    if (outcome == Outcome::restart) {
        Tap("UIRoot/FailedPanel(Clone)/SpriteBtnRestart");
        if (screen == Screen::sneakKill) {
            // The guard stands again with his back to the player.
            ASSERT_TRUE(Until(LevelRunning, 10));
            EXPECT_GT(Level()->m_fLeftTime, 100);
            TapObject(ChildIn(ControlUI::GetInstance(), "SpriteMoveType"));
            EXPECT_TRUE(Until([] { return HudAction() == "eu_act_sneak"; }, 2));
            return;
        }
        if (ThroughADoor(screen)) {
            ASSERT_TRUE(Until([] { return LevelRunning() && DoorButton(); }, 10)) << SceneName();
            EXPECT_EQ(SceneName(), "DormitoryScene");
            EXPECT_GT(Level()->m_fLeftTime, 100);
            Tap(std::string(kHud) + "/BtnAction");
            ASSERT_TRUE(Until([] { return SceneName() == "cj_zouLang01" && LevelRunning(); }, 8));
            WalkOnToTheWin();
            EXPECT_EQ(Top(), EuUIType::eu_success_ui);
            return;
        }
        ASSERT_TRUE(Until([] { return LevelRunning() && HudAction() == "eu_act_talk"; }, 10))
            << static_cast<int>(GameMgr::GetInstance()->m_euGameState) << " " << HudAction() << " "
            << SceneName();
        EXPECT_GT(Level()->m_fLeftTime, 100);
        Tap(std::string(kHud) + "/BtnAction");
        EXPECT_TRUE(Talking());
        return;
    }
    Tap("UIRoot/FailedPanel(Clone)/SpriteBtnQuit");
    EXPECT_TRUE(Until([] { return Top() == EuUIType::eu_first_ui; }, 8));
}

// One screen a test, so they run side by side.
class LevelEndOverEachScreenTest : public LevelEndOverScreensTest,
                                   public ::testing::WithParamInterface<Screen> {};

TEST_P(LevelEndOverEachScreenTest, TheScreenGivesWayToTheOfferAndEveryEndingAnswers) {
    const Screen screen = GetParam();
    // A paused level, a lesson (its guards stand) and a loading cover cannot kill the player.
    std::vector<Cause> causes{Cause::clock};
    if (screen == Screen::display || screen == Screen::shop || screen == Screen::doorWalk)
        causes.push_back(Cause::death);
    for (Cause cause : causes)
        for (Outcome outcome : {Outcome::revive, Outcome::restart, Outcome::quit}) {
            SCOPED_TRACE(std::string(cause == Cause::clock ? "clock out" : "death") + ", " +
                         (outcome == Outcome::revive    ? "revive"
                          : outcome == Outcome::restart ? "restart"
                                                        : "quit"));
            PlayCase(screen, cause, outcome);
            if (HasFailure()) return;
        }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelEndOverEachScreenTest,
                         ::testing::Values(Screen::display, Screen::pause, Screen::map, Screen::closingMap,
                                           Screen::conversation, Screen::tutorial, Screen::doorWalk,
                                           Screen::loadingCover, Screen::sneakKill, Screen::shop),
                         [](const ::testing::TestParamInfo<Screen>& info) { return Name(info.param); });

}  // namespace
