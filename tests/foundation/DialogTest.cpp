/*
 * Checks a story conversation from three sides: the session that steps through the lines, the
 * panel that shows them over a paused level, and the timed reveal of a label's text. A session
 * holds a cursor that each Say moves on, and it runs the caller's action when the lines run out.
 * The panel pauses the level when it opens, and its OK button resumes the level and runs the
 * action. The reveal is driven frame by frame, so the tests choose the frame length to place a
 * check between two characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "foundation/dialog/DialogUI.h"
#include "foundation/dialog/SessionMgr.h"
#include "foundation/dialog/TypewriterEffect.h"
#include "foundation/screens/UIMgr.h"
#include "levels/GameMgr.h"
#include "support/GameFixture.h"

class SessionMgrTest : public GameTest {};

TEST_F(SessionMgrTest, AConversationEndsAtAMissingNextIdAndRunsItsActionThen) {
    SessionMgr session;
    EXPECT_TRUE(session.IsCompleteSession());
    int ended = 0;
    session.BeginDialog(3, [&] { ++ended; });
    // IsPlayerDialog tells about the line the next Say will return: false before the other
    // speaker's opening line, true before the player's reply.
    EXPECT_FALSE(session.IsPlayerDialog());
    EXPECT_EQ(session.Say(), "You again? I told you, I don't talk to new faces.");
    EXPECT_TRUE(session.IsPlayerDialog());
    EXPECT_EQ(session.Say(), "Just tell me where the guards change shifts.");
    EXPECT_EQ(ended, 0);
    // The third line names no existing next line, so the same Say that returns it also ends the
    // session and runs the action.
    EXPECT_EQ(session.Say(), "Bring me cigarettes and maybe I remember.");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(session.IsCompleteSession());
    EXPECT_FALSE(session.IsPlayerDialog());

    engine::LogCapture log;
    // A Say after the end returns an empty text and logs, and the count of 1 shows that the action
    // does not run a second time.
    EXPECT_EQ(session.Say(), "");
    EXPECT_TRUE(log.Contains("invalid dialog"));
    EXPECT_EQ(ended, 1);
}

TEST_F(SessionMgrTest, AnUnknownIdKeepsTheCursor) {
    SessionMgr session;
    session.BeginDialog(4, nullptr);
    // The failed lookup of 999 must leave the cursor on dialog 4, whose text the next Say then
    // returns.
    session.BeginDialog(999, nullptr);
    EXPECT_EQ(session.Say(), "Hey! You look like you could use a friend in here.");
}

// The story dialog over a paused level.
class DialogUITest : public LevelManagersTest {
  protected:
    void SetUp() override {
        LevelManagersTest::SetUp();
        MakeLevelManagers();
        // The prefab has to be set before a test calls ActiveDialogUI, and mgr is ready for it
        // only after MakeLevelManagers.
        mgr->m_prefabDialogUI = engine::Prefab::Load("UI/DialogPanel");
    }
    static std::string Line() { return Find("TaskHint")->GetComponent<engine::UILabel>()->text(); }
    // Reads the sprite's enabled flag, not whether the object is active; the panel's closing is
    // checked through activeInHierarchy instead.
    static bool OkShown() { return Find("BtnOK")->GetComponent<engine::UISprite>()->enabled(); }
};

TEST_F(DialogUITest, TheLastLineShowsOkWhichResumesTheLevelAndRunsTheAction) {
    int done = 0;
    mgr->ActiveDialogUI(2, [&] { ++done; });
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_systemsession_ui);
    EXPECT_EQ(Line(), "The yard. Searchlights sweep it every few seconds.");
    EXPECT_FALSE(OkShown());
    Tap("BtnOK");  // not shown yet: the tap lands on the dialog behind it and shows the next line
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Line(), "Keep to the walls and wait for the light to pass.");
    Tap("BtnTouch");
    EXPECT_FALSE(OkShown());
    Tap("BtnTouch");
    EXPECT_EQ(Line(), "Got it. Across the yard, then into the warehouse.");
    EXPECT_TRUE(OkShown());

    engine::LogCapture log;
    // The session has nothing left to say, so the panel keeps the last text instead of showing the
    // empty one.
    Tap("BtnTouch");  // past the last line
    EXPECT_TRUE(log.Contains("invalid dialog"));
    EXPECT_EQ(Line(), "Got it. Across the yard, then into the warehouse.");

    Tap("BtnOK");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
    EXPECT_FALSE(Find("BtnOK")->activeInHierarchy());
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_control_ui);
}

TEST_F(DialogUITest, AMissingActionIsLoggedAndTolerated) {
    engine::LogCapture log;
    mgr->ActiveDialogUI(1, nullptr);
    EXPECT_TRUE(log.Contains("ACT IS NULL"));
    // Three taps bring dialog 1 to its last line; OK takes a tap only from then on, and the level
    // resumes even without an action.
    for (int i = 0; i < 3; ++i) Tap("BtnTouch");
    Tap("BtnOK");
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
}

TEST_F(DialogUITest, AConversationTheTableLacksShowsOkAtOnceSoTheLevelCanResume) {
    int done = 0;
    engine::LogCapture log;
    mgr->ActiveDialogUI(999, [&] { ++done; });
    EXPECT_TRUE(log.Contains("invalid dialog"));
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);
    // No line will ever be the last one here, so without OK at once the level would stay paused.
    EXPECT_TRUE(OkShown());
    Tap("BtnOK");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
}

// The reveal of a label's text on real time.
class TypewriterTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Lab");
        label = go->AddComponent<engine::UILabel>();
        label->SetOverflow(engine::UILabel::Overflow::ResizeFreely);
        writer = go->AddComponent<TypewriterEffect>();
    }
    float Start(const std::string& text) {
        label->SetText(text);
        // Reset returns how many seconds the whole reveal takes and leaves the first character
        // showing.
        return writer->Reset(text);
    }
    // At 1000 frames a second; a character waits for the first frame after its time.
    static void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, as a float product can fall just under a
        // whole number and lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 1000.0f + 0.5f); ++i) Frame(0.001f);
    }
    int Shown() const { return static_cast<int>(label->text().size()); }
    engine::UILabel* label = nullptr;
    TypewriterEffect* writer = nullptr;
};

TEST_F(TypewriterTest, ShortAndLongTextsRevealInOneSecond) {
    struct Case {
        int length;
        float seconds;
        int speed;
    };
    // Up to 40 characters the speed stays at 40 a second, so 20 take 0.5 s; 80 characters raise it
    // to 80 and still take 1 s.
    for (Case c : {Case{40, 1.0f, 40}, Case{80, 1.0f, 80}, Case{20, 0.5f, 40}}) {
        std::string text(c.length, 'a');
        EXPECT_FLOAT_EQ(Start(text), c.seconds) << c.length;
        EXPECT_EQ(writer->charsPerSecond, c.speed);
        EXPECT_EQ(Shown(), 1) << "the first character shows at once";
        Run(c.seconds * 0.9f);
        EXPECT_LT(Shown(), c.length) << c.length;
        Run(c.seconds * 0.2f);
        EXPECT_EQ(Shown(), c.length) << c.length;
        EXPECT_TRUE(writer->IsEnd());
    }
}

TEST_F(TypewriterTest, AtSixtyFramesASecondSeveralCharactersShowInOneFrame) {
    EXPECT_FLOAT_EQ(Start(std::string(80, 'a')), 1.0f);
    // A character is due every 12.5 ms but a frame lasts about 16.7 ms, so one character per frame
    // would show only about 31 here instead of 41.
    Seconds(0.5f);
    EXPECT_NEAR(Shown(), 41, 2) << "half the text after half the time";
    Seconds(0.5f);
    Frame();
    EXPECT_EQ(Shown(), 80);
    EXPECT_TRUE(writer->IsEnd());
}

TEST_F(TypewriterTest, StopsFourTimesLongerAfterASentenceEnds) {
    Start("ab.cd");
    // At 40 a second the full stop shows at 0.05 s and the next character is due 4 * 0.025 s
    // later, at 0.15 s.
    Run(0.06f);
    EXPECT_EQ(label->text(), "ab.");
    Run(0.08f);  // 0.14 s: still waiting 0.1 s after the full stop
    EXPECT_EQ(label->text(), "ab.");
    Run(0.02f);
    EXPECT_EQ(label->text(), "ab.c");
}

TEST_F(TypewriterTest, ColourMarkupIsSteppedOverInOneGo) {
    Start("[ff4040]dogs[-] bark");
    // The colour code comes along with the first visible character, so a half-written tag never
    // appears on the label.
    EXPECT_EQ(label->text(), "[ff4040]d");
    EXPECT_EQ(label->printedText(), "d");
    Run(0.5f);
    EXPECT_EQ(label->text(), "[ff4040]dogs[-] bark");
    EXPECT_EQ(label->printedText(), "dogs bark");
}

TEST_F(TypewriterTest, AResetDuringARevealStartsAgainFromTheFirstCharacter) {
    Start(std::string(40, 'a'));
    Run(0.5f);
    EXPECT_GT(Shown(), 10);
    Start(std::string(40, 'b'));
    EXPECT_EQ(label->text(), "b");
    Run(1.01f);
    EXPECT_EQ(label->text(), std::string(40, 'b'));
}
