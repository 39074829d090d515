// The step tasks in a story level's scene: each kind offers its action in range and withdraws it
// out of range, opens its mini-game or conversation or door, and is done by the result; and the
// step's scene items are placed on each visit until picked up.
#include <gtest/gtest.h>

#include "characters/player/PlayerMgr.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Probes.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/CharacterSessionUI.h"
#include "hud/display/ControlUI.h"
#include "levels/LevelDataFixture.h"
#include "levels/NormalModeLevel.h"
#include "levels/SceneTaskCompleteState.h"
#include "levels/pickups/BaseDropItem.h"
#include "levels/tasks/StepTask.h"
#include "levels/world/BaseDoor.h"
#include "levels/world/Cabinet.h"
#include "levels/world/ElectricBrake.h"
#include "levels/world/MonitorMoveAnim.h"
#include "levels/world/SceneEntryMgr.h"
#include "levels/world/ShiftSceneTrigger.h"

namespace {

// A task place in the open dormitory floor, and a place well away from it.
const engine::Vector3 kPlace{4, 0, -3};
// Four units from kPlace along z, well past the widest distance tried below, 1.1 at the door task.
const engine::Vector3 kAway{4, 0, -7};

// Shared set-up and shortcuts for the task tests. The accessors go through GameDataMgr on each
// call, so they follow the level that StartLevel installed last; a pointer kept from Level(),
// State() or Task() belongs to the level it came from and must be fetched again after another
// StartLevel.
class StepTasksTest : public LevelDataTest {
  protected:
    // Story level 1 as one dormitory step with these records; the player starts away from kPlace.
    void StartLevel(const std::string& records) {
        LevelFile("Level_group_1_1", "prison>9>1.5>30>0>0>2>1>101\n");
        // Each record carries its own closing bracket, so callers can join several with a plain +
        // and they need no separator here.
        LevelFile("Level_display_1_1_1", "-12,0,6,0,90,0|]]" + records);
        GameDataMgr::m_euLevelMode = EuLevelMode::eu_normal_level;
        // Replaces the level of an earlier StartLevel in the same test. The mode and the level are
        // set before the scene is entered, so they are there for whatever the scene looks up as it
        // starts.
        GameDataMgr::GetInstance()->m_oNormalModeLevel = std::make_unique<NormalModeLevel>(0);
        EnterLevelScene("DormitoryScene");
        Frames(2);
    }
    static NormalModeLevel* Level() { return GameDataMgr::GetInstance()->m_oNormalModeLevel.get(); }
    static SceneTaskCompleteState* State() { return Level()->m_oCurSceneTaskState; }
    // The id is the first number given to Record.
    static StepTask* Task(int id) { return State()->m_dictStepTask.at(id).get(); }
    static ControlUI* Hud() { return ControlUI::GetInstance(); }
    // Sets the position outright, so nothing between the two places is crossed or touched; the
    // frames after it let the tasks see where the player now stands.
    static void WalkTo(const engine::Vector3& p, int frames = 3) {
        PlayerMgr::GetInstance()->transform()->SetPosition(p);
        Frames(frames);
    }
    // Also false while there is no HUD, so a test may ask before the first offer.
    static bool Offered(EuActionType type) {
        return Hud() && Hud()->IsActionOffered() && Hud()->GetOfferedAction() == type;
    }
    // A failed assertion leaves only this helper: the failure is recorded and the calling test
    // carries on with its next line.
    static void Press() {
        ASSERT_TRUE(Hud()->IsActionOffered());
        Hud()->ClickActionBtn();
        Frame();
    }
    // The open mini-game ends with this result; its task hears of it a frame (win) or 2 s (loss) later.
    static void EndSmallGame(bool win) {
        ASSERT_TRUE(UIMgr::GetInstance()->IsActiveSmallGame());
        UIMgr::GetInstance()->InactiveSmallGameUI(win);
        Seconds(win ? 0.1f : 2.1f);
    }
    // Builds one task record. Commas separate the fields, so content must hold none and joins its
    // own parts with underscores. Record(1, 4, "2", kPlace) gives
    // "prefixStepData,1,4,2,4.000000,0.000000,-3.000000,]".
    static std::string Record(int id, int act, const std::string& content, const engine::Vector3& at) {
        return "prefixStepData," + std::to_string(id) + "," + std::to_string(act) + "," + content + "," +
               std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z) + ",]";
    }
    // Same as Record, but with three more numbers after the position, all zero here. Used for
    // things placed in the scene rather than for tasks to be done.
    static std::string Item(int id, int act, const std::string& content, const engine::Vector3& at) {
        return "prefixStepData," + std::to_string(id) + "," + std::to_string(act) + "," + content + "," +
               std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z) + ",0,0,0,]";
    }
};

struct GameTaskCase {
    int act;
    const char* content;
    float reach;  // distance from the place that is in range; 0.1 further is out of range
};

// Joins the level helpers with a parameter, so the test body runs once for each GameTaskCase with
// a fresh fixture.
class MiniGameTaskTest : public StepTasksTest, public ::testing::WithParamInterface<GameTaskCase> {};

// Play a game (4) and switch the monitors off by a game (16): squared ranges 1 and 0.5.
INSTANTIATE_TEST_SUITE_P(Kinds, MiniGameTaskTest,
                         ::testing::Values(GameTaskCase{4, "1", 0.95f}, GameTaskCase{16, "3", 0.65f}));

TEST_P(MiniGameTaskTest, OffersItsGameInRangeAndAWinDoesIt) {
    {
        const GameTaskCase& c = GetParam();
        StartLevel(Record(1, c.act, c.content, kPlace));
        EXPECT_FALSE(Offered(EuActionType::eu_act_smallgame));
        // The ranges are squared: for act 4, 1.05 gives 1.1025, over 1, while 0.95 gives 0.9025,
        // inside. For act 16, 0.75 gives 0.5625, over 0.5, and 0.65 gives 0.4225, inside.
        WalkTo(kPlace + engine::Vector3(c.reach + 0.1f, 0, 0));
        EXPECT_FALSE(Offered(EuActionType::eu_act_smallgame)) << "offered out of range";
        WalkTo(kPlace + engine::Vector3(c.reach, 0, 0));
        ASSERT_TRUE(Offered(EuActionType::eu_act_smallgame));
        WalkTo(kAway);
        EXPECT_FALSE(Hud()->IsActionOffered()) << "leaving the place withdraws the game";
        WalkTo(kPlace);
        Press();
        EndSmallGame(true);
        EXPECT_TRUE(Task(1)->IsCompleteTask());
        // The level is asked two frames after the task; its only task being done makes the whole
        // level complete.
        Frames(2);
        EXPECT_TRUE(Level()->IsCompleteTask());
        if (c.act == 16) {
            EXPECT_FALSE(State()->m_bEnableAllMonitor);
        }
    }
}

TEST_F(StepTasksTest, ALostGameIsNotOfferedAgainUntilTheTaskIsTriggeredAgain) {
    StartLevel(Record(1, 4, "2", kPlace));
    WalkTo(kPlace);
    Press();
    EndSmallGame(false);
    EXPECT_FALSE(Task(1)->IsCompleteTask());
    // Leaving and coming back is what brings an offer back in the other tests, so this shows that
    // a loss blocks more than the current visit.
    WalkTo(kAway);
    WalkTo(kPlace);
    EXPECT_FALSE(Offered(EuActionType::eu_act_smallgame));
    // Entering the step's scene again triggers the task again.
    Task(1)->TriggerTask(State());
    // The player already stands here; the call only lets three frames pass for the offer to
    // appear.
    WalkTo(kPlace);
    EXPECT_TRUE(Offered(EuActionType::eu_act_smallgame));
}

TEST_F(StepTasksTest, ATalkIsOfferedEveryFrameInRangeAndTheConversationsEndDoesIt) {
    StartLevel(Record(1, 3, "1_1", kPlace));
    WalkTo(kPlace + engine::Vector3(0.9f, 0, 0));
    ASSERT_TRUE(Offered(EuActionType::eu_act_talk));
    Hud()->InactiveActionBtn();  // another offer took the button
    Frame();
    EXPECT_TRUE(Offered(EuActionType::eu_act_talk)) << "the talk comes back while in range";
    WalkTo(kAway);
    EXPECT_FALSE(Hud()->IsActionOffered());
    WalkTo(kPlace);
    Press();
    ASSERT_NE(CharacterSessionUI::GetInstance(), nullptr);
    // At most 40 rounds of two seconds, so a conversation that never ends fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 40 && !Task(1)->IsCompleteTask(); ++i) {
        Seconds(2);
        // Looked up anew each round, since the conversation may have closed during the wait.
        if (Find("UIRoot/CharacterSessionUI(Clone)/ClickArea"))
            Tap("UIRoot/CharacterSessionUI(Clone)/ClickArea");
    }
    EXPECT_TRUE(Task(1)->IsCompleteTask());
    EXPECT_EQ(Task(1)->m_iTaskEndFadeTime, 1);
}

TEST_F(StepTasksTest, ADoorTaskOpensItsDoorInRange) {
    // The second task gives the step somewhere to go: once the door is open, the current task id
    // must have moved on to 2.
    StartLevel(Record(1, 13, "3", kPlace) + Record(2, 1, "", kAway));
    ShiftSceneTrigger* door = SceneEntryMgr::GetInstance()->GetDoorTriggerByID(3);
    ASSERT_NE(door, nullptr);
    WalkTo(kPlace + engine::Vector3(1.1f, 0, 0));
    EXPECT_FALSE(Task(1)->IsCompleteTask());
    WalkTo(kPlace);
    // The door's own button opens it.
    ASSERT_TRUE(Offered(EuActionType::eu_act_opendoor));
    Press();
    Seconds(3);
    EXPECT_TRUE(Task(1)->IsCompleteTask());
    EXPECT_TRUE(door->_OpenDoor.Get()->IsAlreadyOpenDoor());
    EXPECT_EQ(State()->m_iCurSmallTaskStepId, 2);
}

TEST_F(StepTasksTest, ALockedDoorsGameWaitsForTheToolAndALossGivesTheDoorBack) {
    StartLevel(Record(1, 14, "4_3", kPlace));
    ShiftSceneTrigger* door = SceneEntryMgr::GetInstance()->GetDoorTriggerByID(3);
    ASSERT_NE(door, nullptr);
    auto* collider = door->GetComponent<engine::Collider>();
    EXPECT_FALSE(collider->enabled()) << "the game's door is not to be used directly";
    door->m_euDoorType = EuDoorType::eu_open_by_key;
    WalkTo(kPlace);
    EXPECT_FALSE(Hud()->IsActionOffered()) << "no key, no game";
    // The player does not move: the task looks for the key again while he stands in range, so two
    // frames are enough.
    Level()->SetKeyCount(1);
    Frames(2);
    ASSERT_TRUE(Offered(EuActionType::eu_act_smallgame));
    Press();
    EndSmallGame(false);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(Task(1)->IsCompleteTask());
    EXPECT_EQ(State()->GetDelayShowUITime(), 1);
}

// The cell door a won game opens leads nowhere: the player stands on the floor afterwards, back in
// his fighting state, and the stick walks him off.
TEST_F(StepTasksTest, AfterAGameOpensTheCellDoorThePlayerWalksAgain) {
    // Each round builds a new level, so the door and the player's body are fetched inside the
    // loop.
    for (EuDoorType lock : {EuDoorType::eu_direct_open, EuDoorType::eu_open_by_key}) {
        StartLevel(Record(1, 14, "4_3", kPlace) + Record(2, 1, "", kAway));
        ShiftSceneTrigger* door = SceneEntryMgr::GetInstance()->GetDoorTriggerByID(3);
        ASSERT_NE(door, nullptr);
        ASSERT_EQ(door->m_euTargetSceneType, EuScene::eu_default);
        door->m_euDoorType = lock;
        // Needed for the eu_open_by_key round, where no game is offered without a key.
        Level()->SetKeyCount(1);
        WalkTo(kPlace);
        Press();
        EndSmallGame(true);
        Seconds(4);  // the unlocking at the lock, the push and the slide
        ASSERT_TRUE(Task(1)->IsCompleteTask()) << static_cast<int>(lock);
        EXPECT_TRUE(door->_OpenDoor.Get()->IsAlreadyOpenDoor());
        // A missing probe reads as an empty string and fails the comparison.
        EXPECT_EQ(engine::Probes::Read("player_state").value_or(""), "eu_melee_attack");
        engine::Transform* body = PlayerMgr::GetInstance()->transform();
        EXPECT_NEAR(body->position().y, 0, 0.2f) << "the door sequence let him fall through the floor";

        const engine::Vector3 start = body->position();
        engine::Input::SetVirtualStick({0, -1});
        Seconds(0.5f);
        // The stick keeps its value until it is set again; left pushed, it would move the player
        // during the next round.
        engine::Input::SetVirtualStick({});
        Frames(2);
        // More than one unit in about half a second, too far for mere settling after the door
        // sequence.
        EXPECT_GT((body->position() - start).magnitude(), 1.0f) << static_cast<int>(lock);
    }
}

TEST_F(StepTasksTest, ACabinetTaskOpensTheCabinetAfterAWinAndHandsOverTheTool) {
    StartLevel(Record(1, 17, "1_1_1", kPlace));
    Cabinet* cabinet = SceneEntryMgr::GetInstance()->GetCabinetById(1);
    ASSERT_NE(cabinet, nullptr);
    auto* collider = cabinet->GetComponent<engine::Collider>();
    EXPECT_FALSE(collider->enabled()) << "cabinets are off at the scene's start";
    WalkTo(kPlace);
    Press();
    EndSmallGame(true);
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(Task(1)->IsCompleteTask()) << "done only once the cabinet stands open";
    // Time for the cabinet to be opened after the win, which by itself only turned its collider
    // on.
    Seconds(8);
    EXPECT_TRUE(Task(1)->IsCompleteTask());
    EXPECT_EQ(Task(1)->m_iTaskEndFadeTime, 4.5f);
}

TEST_F(StepTasksTest, ABrakeBoxTaskFindsItsBoxAndFinishesOnlyWithThePlayerStillThere) {
    // The box is a scene item of its own, and the task names it by the id after the underscore,
    // 105.
    StartLevel(Item(105, 5, "", kPlace + engine::Vector3(0, 0, -0.3f)) + Record(1, 15, "1_105", kPlace));
    ElectricBrake* brake = State()->GetBrakeById(105);
    ASSERT_NE(brake, nullptr);
    EXPECT_TRUE(Level()->IsExistBrakeInCurPos(kPlace + engine::Vector3(0, 0, -0.3f)));
    EXPECT_EQ(State()->GetBrakeById(7), nullptr);
    WalkTo(kPlace);
    // The callback is empty until the task fills it, so it is tested before being called. Calling
    // it opens the mini-game that EndSmallGame expects.
    ASSERT_TRUE(brake->ActAfterOpenBrakeBox) << "standing at the box arms it";
    brake->ActAfterOpenBrakeBox();  // the player worked the box
    Frame();
    // He leaves while the game is still open, so the win arrives with nobody at the box: the
    // monitors go off at once, but the task waits for his return.
    WalkTo(kAway);
    EndSmallGame(true);
    EXPECT_FALSE(State()->m_bEnableAllMonitor);
    EXPECT_FALSE(Task(1)->IsCompleteTask()) << "finished away from the box";
    WalkTo(kPlace);
    EXPECT_TRUE(Task(1)->IsCompleteTask());
}

TEST_F(StepTasksTest, SceneItemsArePlacedOnEachVisitUntilPickedUp) {
    // Items 104 and 105 differ only in id and place, so after 104 is picked up, 105 shows that the
    // pickup is remembered by id and not by kind.
    StartLevel(Item(104, 8, "1", {-13, 0, 3}) + Item(105, 8, "1", {-11, 0, 3}) +
               Item(106, 11, "301_5", {-12, 0, 4}) + Item(107, 6, "60_5_30_2", {-14, 0, 0}) +
               Item(108, 8, "7", {-10, 0, 3}) + Record(1, 1, "", kAway));
    // Counts only drops active in the scene, so a hidden one does not pass for a placed one.
    auto dropsOfId = [](int id) {
        int n = 0;
        for (BaseDropItem* drop : engine::FindObjectsOfType<BaseDropItem>())
            if (drop->gameObject()->activeInHierarchy() && drop->m_iID == id) ++n;
        return n;
    };
    EXPECT_EQ(dropsOfId(104), 1);
    EXPECT_EQ(dropsOfId(105), 1);
    EXPECT_EQ(dropsOfId(108), 0) << "a tool kind outside 1 to 3 places nothing";
    for (BaseDropItem* drop : engine::FindObjectsOfType<BaseDropItem>())
        if (drop->m_iID == 106) {
            // Holds although the record's content, 301_5, ends in 5.
            EXPECT_EQ(drop->m_iDropCount, 1) << "a bullet box always holds one";
        }
    ASSERT_NE(Level()->GetMonitor(0), nullptr);
    EXPECT_EQ(Level()->GetMonitor(1), nullptr);

    Level()->PickedItem(104);
    int closed = GameDataMgr::GetInstance()->GetCloseMonitorTimes();
    // Called twice on purpose: the second call finds the monitors already off and must not raise
    // the count again.
    State()->CloseMonitor();
    State()->CloseMonitor();
    EXPECT_EQ(GameDataMgr::GetInstance()->GetCloseMonitorTimes(), closed + 1);
    // The next visit of the step's scene.
    LoadScene("DormitoryScene");
    // Only the scene was loaded again; the level object is the same one, and it carries the pickup
    // and the switched-off monitors over to this visit.
    Frames(2);
    EXPECT_EQ(dropsOfId(104), 0);
    EXPECT_EQ(dropsOfId(105), 1);
    EXPECT_EQ(Level()->GetMonitor(0), nullptr) << "switched-off monitors are not placed again";
}

}  // namespace
