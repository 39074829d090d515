/*
 * Runs whole conversations on the dialogue screen and watches them from the outside: which bubble
 * shows, what it has typed, where the speakers' models stand and what state the level is in.
 * Starting a conversation pauses the level, taps move it from line to line, and the tap after the
 * last line closes the screen, resumes the level and runs the caller's action. Time moves only
 * when a test advances it, so checks made right after a tap see a line that has barely begun.
 * Texts and line counts come from the dialogue table, so a change there shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/animation/AnimControl.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "foundation/screens/UIMgr.h"
#include "hud/CharacterSessionUI.h"
#include "levels/GameMgr.h"
#include "menus/fitting/MyWidgetScale.h"
#include "npc/ai/AIController.h"
#include "npc/group/AIGroup.h"
#include "support/GameFixture.h"

// A running level with a screen manager; conversations come from the shipped dialogue table.
class CharacterSessionUITest : public LevelManagersTest {
  protected:
    static constexpr const char* kScreen = "UIRoot/CharacterSessionUI(Clone)";

    void SetUp() override {
        LevelManagersTest::SetUp();
        MakeLevelManagers();
    }
    // Opens the screen for group 1; the test with an NPC model registers its group under that same
    // number. The action is moved on to the screen, which holds it until the conversation ends.
    CharacterSessionUI* Start(int messageId, ActionDelegate act) {
        mgr->ActiveCharacterSessionUI(1, messageId, std::move(act));
        return CharacterSessionUI::GetInstance();
    }
    static engine::UILabel* Bubble(const char* name) {
        return Find(std::string(kScreen) + "/" + name)->GetComponent<engine::UILabel>();
    }
    // A silent bubble is hidden by disabling its label, so the enabled flag is what tells who is
    // speaking.
    static bool Shown(const char* name) { return Bubble(name)->enabled(); }
    // The line once fully typed, read without the bubble's line breaks.
    static std::string Typed(const char* name) {
        // Two seconds finish the longest line checked here, 80 characters, so typing has to run at
        // 40 characters a second or faster. Slower typing would make these comparisons fail on a
        // cut-off text.
        Seconds(2);
        std::string text = Bubble(name)->text();
        for (char& c : text)
            if (c == '\n') c = ' ';
        return text;
    }
    static void Next() { Tap(std::string(kScreen) + "/ClickArea"); }
};

TEST_F(CharacterSessionUITest, AConversationRunsFromItsFirstLineToItsAction) {
    int done = 0;
    CharacterSessionUI* session = Start(3, [&] { ++done; });
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);
    ASSERT_NE(session->GetDisplayRoot(), nullptr);
    EXPECT_TRUE(session->GetDisplayRoot()->activeSelf());

    // The NPC speaks first: bubble B, typed character by character.
    EXPECT_TRUE(Shown("SessionB"));
    EXPECT_FALSE(Shown("SessionA"));
    // Checked before any typing time is given, so only the start of the line may be there.
    EXPECT_LT(Bubble("SessionB")->text().size(), 10u);
    EXPECT_EQ(Typed("SessionB"), "You again? I told you, I don't talk to new faces.");

    Next();
    EXPECT_TRUE(session->IsHintA());
    EXPECT_TRUE(Shown("SessionA"));
    EXPECT_FALSE(Shown("SessionB"));
    EXPECT_EQ(Typed("SessionA"), "Just tell me where the guards change shifts.");
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_pause);

    Tap(std::string(kScreen) + "/SpriteNext");  // the arrow counts like the click area
    EXPECT_EQ(Typed("SessionB"), "Bring me cigarettes and maybe I remember.");
    // The last line is fully typed by now, yet the action has to wait for the tap that closes the
    // conversation.
    EXPECT_EQ(done, 0);

    Next();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
    // The screen object is switched off and kept, not destroyed, which is why it can still be
    // looked up here.
    EXPECT_FALSE(Find(kScreen)->activeSelf());
    EXPECT_FALSE(session->GetDisplayRoot()->activeSelf());
}

// Dialogue 2 has four lines: the first two are spoken in bubble B, the fourth in bubble A, and a
// fourth tap ends it. A change of line has to restart the typing even when the bubble stays the
// same.
TEST_F(CharacterSessionUITest, LinesOfOneSpeakerStayInOneBubbleEachTypedFromItsStart) {
    Start(2, nullptr);
    EXPECT_EQ(Typed("SessionB"), "The yard. Searchlights sweep it every few seconds.");
    Next();
    // The previous line was complete, so a short text here means the label was cleared and not
    // typed onto.
    EXPECT_LT(Bubble("SessionB")->text().size(), 10u) << "the next line starts typing afresh";
    EXPECT_EQ(Typed("SessionB"), "Keep to the walls and wait for the light to pass.");
    EXPECT_FALSE(Shown("SessionA"));
    Next();
    Next();
    EXPECT_TRUE(Shown("SessionA"));
    // A tap while the line is still typing moves on to the next line (here: the end).
    Next();
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
}

TEST_F(CharacterSessionUITest, ThePlayerStandsOnTheStageWhenSpeakingAndStepsAsideOtherwise) {
    CharacterSessionUI* session = Start(3, nullptr);
    engine::GameObject* player = session->GetPlayerModel();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform()->parent(), session->GetDisplayRoot()->transform());
    EXPECT_EQ(player->layer(), CharacterSessionUI::STAGE_LAYER);
    AnimControl* anim = player->GetComponent<AnimControl>();
    ASSERT_NE(anim, nullptr) << "the player's own model";
    EXPECT_TRUE(anim->IsPlayingAnim(EuCharacterAnim::eu_prisoner_stand_holdthechest)) << "holding its chest";
    // The NPC has the first line of dialogue 3, so the player's model already exists but waits
    // outside the picture.
    EXPECT_FLOAT_EQ(player->transform()->localPosition().x, CharacterSessionUI::OUT_OF_VIEW_X);
    Next();
    // A 5:3 screen stands the models 1.5 from the middle; this one is 1280 x 768.
    EXPECT_NEAR(player->transform()->localPosition().x, -1.5f, 1e-4);
    EXPECT_FLOAT_EQ(player->transform()->localPosition().y, -1.87f);
    EXPECT_FLOAT_EQ(player->transform()->localPosition().z, 3);
    // The player is turned 20 degrees to one side of 180 and the NPC, at 200, by the same amount
    // to the other, so the two stand as mirror images.
    EXPECT_NEAR(player->transform()->localEulerAngles().y, 160, 1e-3);
}

TEST_F(CharacterSessionUITest, WiderScreensStandTheModelsFurtherApart) {
    engine::Screen::SetSize(1600, 768);  // 1.25 times as wide as 5:3
    CharacterSessionUI* session = Start(3, nullptr);
    Next();
    // 1600 / 768 is 2.083, and divided by 5 / 3 that is 1.25. The distance of 1.5 grows by the
    // same factor to 1.875, negative on the player's side.
    EXPECT_NEAR(session->GetPlayerModel()->transform()->localPosition().x, -1.875f, 1e-4);
}

TEST_F(CharacterSessionUITest, TheNextArrowFollowsTheSpeakingBubble) {
    Start(3, nullptr);
    Frame();
    engine::Transform* arrow = Find(std::string(kScreen) + "/SpriteNext")->transform();
    // Adds up the offsets of bubble, background and marker, which are nested in one another. The
    // sum lies in the space of the bubble's parent, where the arrow's own local position can be
    // compared with it.
    auto spot = [](const char* bubble) {
        engine::Transform* b = Find(std::string(kScreen) + "/" + bubble)->transform();
        return b->localPosition() + b->Find("bg")->localPosition() + b->Find("bg/nextPos")->localPosition();
    };
    EXPECT_EQ(arrow->localPosition(), spot("SessionB"));
    Next();
    EXPECT_EQ(arrow->localPosition(), spot("SessionA"));
}

TEST_F(CharacterSessionUITest, AnUnknownDialogueEndsAtOnceAndStillRunsTheAction) {
    engine::LogCapture log;
    int done = 0;
    Start(999, [&] { ++done; });
    EXPECT_TRUE(log.Contains("no dialog 999"));
    // The action runs even though no line was shown; without that, whatever waits for the
    // conversation to end would wait forever.
    EXPECT_EQ(done, 1) << "the talk task goes on";
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
    EXPECT_FALSE(Find(kScreen)->activeSelf());

    // The screen is ready for the next conversation, which keeps its own action.
    Start(1, [&] { done += 10; });
    EXPECT_EQ(Typed("SessionB"),
              "Lights out was hours ago. The guard on this floor sleeps at the end of the hall.");
    Next();
    Next();
    Next();
    // One from the first action plus ten from the second. A sum of 12 would mean that the first
    // action was kept and run again.
    EXPECT_EQ(done, 11);
}

// An empty action is accepted: it is reported in the log, and the end of the conversation still
// has to resume the level and close the screen.
TEST_F(CharacterSessionUITest, AMissingActionIsLoggedAndTheConversationStillRuns) {
    engine::LogCapture log;
    Start(5, nullptr);
    EXPECT_TRUE(log.Contains("ACT IS NULL"));
    for (int i = 0; i < 3; ++i) Next();
    EXPECT_EQ(level->m_euGameState, EuGameState::eu_running);
    EXPECT_FALSE(Find(kScreen)->activeSelf());
}

// The group spoken to stands its first NPC's model on the stage beside the player's while it speaks;
// the model goes when the conversation ends, and a group the level lacks leaves the player alone.
TEST_F(CharacterSessionUITest, TheGroupsFirstNPCStandsOnTheStageWhileItSpeaks) {
    engine::GameObject* member = engine::GameObject::Create("Speaker");
    member->AddComponent<AIController>()->m_euCharacterType = EuCharacter::eu_prisoner2;
    auto* group = engine::GameObject::Create("Group1")->AddComponent<AIGroup>();
    group->m_arrAIController.emplace_back(member->GetComponent<AIController>());
    // The key matches the group number passed by Start, which is how the screen finds whose model
    // to show.
    level->m_dictAIGroup[1] = group;

    CharacterSessionUI* session = Start(3, nullptr);
    engine::GameObject* npc = session->GetNpcModel();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->transform()->parent(), session->GetDisplayRoot()->transform());
    EXPECT_EQ(npc->layer(), CharacterSessionUI::STAGE_LAYER);
    EXPECT_NEAR(npc->transform()->localPosition().x, 1.5f, 1e-4) << "the first line is the NPC's";
    EXPECT_NEAR(npc->transform()->localEulerAngles().y, 200, 1e-3);
    Next();
    EXPECT_FLOAT_EQ(npc->transform()->localPosition().x, CharacterSessionUI::OUT_OF_VIEW_X);
    // The model is about to be destroyed, so the raw pointer can't be used to ask about it
    // afterwards; the handle can tell that its object is gone.
    engine::Handle<engine::GameObject> model = npc;
    // Taps until the screen closes, whatever the number of lines left. The limit of 20 makes a
    // conversation that doesn't end a failed check instead of a hanging test.
    for (int i = 0; i < 20 && CharacterSessionUI::GetInstance()->gameObject()->activeInHierarchy(); ++i)
        Next();
    EXPECT_TRUE(model.IsNone()) << "destroyed with the conversation's end";

    // With no group under number 1 the same dialogue has to run without an NPC model, and the
    // model of the last conversation must not be handed out again.
    level->m_dictAIGroup.clear();
    session = Start(3, nullptr);
    EXPECT_EQ(session->GetNpcModel(), nullptr);
}
