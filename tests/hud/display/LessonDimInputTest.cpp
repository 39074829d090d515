// The player's inputs under a lesson's dim, in the dormitory on fixture levels: the surveillance
// camera's lesson (level 4) and the sneak reminder (level 7) dim the whole screen, and nothing but a
// tap on the dim answers: no walk key, arrow or finger already on the stick moves or turns the player,
// and neither P nor the back key opens the pause screen beneath the lesson. The stick's own lesson
// (level 1) lifts the stick above its dim: the walk keys and the arrows walk the player there.
#include <string>

#include "engine/core/Input.h"
#include "engine/core/ScriptHooks.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "levels/LevelEndFixture.h"
#include "support/TutorialOverlay.h"

namespace {

const char* const kLessonHud = "UIRoot/ControlUI(Clone)";

class LessonDimInputTest : public LevelEndTest {
  protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        LevelFile("Level_group_1_1", "prison>1>1.5>30>0>0>2>1>101\n");
        NewPlayer(0);
    }
    // The level, its one task a reach far from the born point.
    void Start(int id) { StartLevel("-12,0,5,0,90,0|]]prefixStepData,1,1,,-13,0,3,]", id); }

    static float Moved(const engine::Vector3& from) { return (PlayerAt() - from).magnitude(); }
    static bool Paused() { return GameMgr::GetInstance()->m_euGameState == EuGameState::eu_pause; }
    // Under a dim that lifts nothing a finger could walk with: every input waits, the lesson stays.
    static void NothingAnswers() {
        const engine::Vector3 at = PlayerAt();
        const engine::Vector3 facing = PlayerFacing();
        HoldKey(engine::KeyCode::W, 0.5f);
        LeanStick({-1, 0}, 0.5f);
        HoldKey(engine::KeyCode::P);
        BackKey();
        EXPECT_LT(Moved(at), 0.05f);
        EXPECT_GT(engine::Vector3::Dot(PlayerFacing(), facing), 0.999f) << "the player turned";
        EXPECT_FALSE(Paused()) << "the pause screen opened beneath the lesson";
        EXPECT_EQ(Top(), EuUIType::eu_control_ui);
        EXPECT_TRUE(cellblock_test::TutorialOverlayOpen());
    }
    // The dim's tap ends the lesson; then the keys answer again.
    static void TapTheDimAndPause() {
        Tap(std::string(cellblock_test::kTutorialOverlay) + "/SpriteBg");
        ASSERT_FALSE(cellblock_test::TutorialOverlayOpen());
        HoldKey(engine::KeyCode::P);
        EXPECT_TRUE(Paused()) << "P pauses once the lesson is gone";
    }
};

TEST_F(LessonDimInputTest, UnderTheSurveillanceCamerasLessonNothingButTheDimAnswers) {
    Start(4);
    ASSERT_TRUE(Until(cellblock_test::TutorialOverlayOpen, 5));
    NothingAnswers();
    TapTheDimAndPause();
    Tap("UIRoot/PausePanel(Clone)/SpriteBtnResume");
    ASSERT_FALSE(Paused());

    // A finger walks the player when the lesson comes again (its timed call, which in a level comes
    // before the loading cover lifts): he stops, as the stick lets go of the finger.
    engine::GameObject* area = Find(std::string(kLessonHud) + "/JoystickArea");
    ASSERT_NE(area, nullptr);
    std::string why;
    ASSERT_TRUE(engine::ScriptHooks::Pointer(area, engine::PointerAction::Press, {}, &why)) << why;
    Frame();
    ASSERT_TRUE(engine::ScriptHooks::Pointer(area, engine::PointerAction::Drag, {-80, 0}, &why)) << why;
    Seconds(0.2f);
    engine::Vector3 at = PlayerAt();
    Seconds(0.2f);
    ASSERT_GT(Moved(at), 0.2f) << "the finger walks the player";
    ControlUI::GetInstance()->ShowMonitorGuide();
    ASSERT_TRUE(cellblock_test::TutorialOverlayOpen());
    Frame();
    at = PlayerAt();
    Seconds(0.5f);
    EXPECT_LT(Moved(at), 0.05f) << "the finger walks on under the dim";
    ASSERT_TRUE(engine::ScriptHooks::Pointer(area, engine::PointerAction::Release, {}, &why)) << why;
    Frame();
}

TEST_F(LessonDimInputTest, UnderTheSneakReminderNothingButTheDimAnswers) {
    Start(7);
    ASSERT_TRUE(Until(cellblock_test::TutorialOverlayOpen, 5));
    NothingAnswers();
    TapTheDimAndPause();
}

TEST_F(LessonDimInputTest, TheSticksOwnLessonLetsTheWalkKeysAndTheArrowsWalk) {
    GameDataMgr::GetInstance()->m_iTutorialCompleteFlag = 0;
    GuideProgressMgr::GetInstance()->SetCurGuide(GuideProgressMgr::EuGudie::eu_joystick_control_ui);
    Start(1);
    ASSERT_TRUE(Until(cellblock_test::TutorialOverlayOpen, 5));
    engine::Vector3 at = PlayerAt();
    HoldKey(engine::KeyCode::W, 0.3f);
    EXPECT_GT(Moved(at), 0.3f) << "the walk key";
    at = PlayerAt();
    LeanStick({-1, 0}, 0.3f);
    EXPECT_GT(Moved(at), 0.3f) << "the arrows";
    HoldKey(engine::KeyCode::P);
    BackKey();
    EXPECT_FALSE(Paused()) << "the pause button lies under the dim";
}

}  // namespace
