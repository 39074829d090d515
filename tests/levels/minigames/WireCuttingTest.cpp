/*
 * Plays the wire-cutting mini-game frame by frame and checks its lights, cuts, clock, tutorial and
 * alarm. Upper and Lower find the lit bulbs by scanning the five wires, and the cuts are taps on a
 * wire's own button, so they go through the screen as a player's would. The helpers read the game
 * pointer that OpenGame sets, so OpenGame has to run before them. Tests that want the plain game
 * mark the guides as seen before opening it; the tutorial test leaves them unseen on purpose.
 */
#include "engine/ui/UISprite.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/minigames/SmallGameFixture.h"
#include "levels/minigames/ThreadItem.h"
#include "levels/minigames/TrimThreadGame.h"

class WireCuttingTest : public SmallGameTest {
  protected:
    TrimThreadGame* OpenGame() { return game = Open<TrimThreadGame>(EuSmallGameType::eu_trim_thread); }
    ThreadItem* Wire(int i) const { return game->m_arrItems[i].Get(); }
    engine::GameObject* WireButton(int i) const { return Wire(i)->_spriteConnectThread->gameObject(); }
    // The lowest index with a lit upper bulb, or -1 when none is lit.
    int Upper() const {
        for (int i = 0; i < 5; ++i)
            if (Wire(i)->IsTopLight()) return i;
        return -1;
    }
    int Lower() const {
        for (int i = 0; i < 5; ++i)
            if (Wire(i)->IsDownLight()) return i;
        return -1;
    }
    std::string TimeLeft() const { return TextOf(game, "SpriteTime/LabelRemainTime"); }
    TrimThreadGame* game = nullptr;
};

TEST_F(WireCuttingTest, TheUpperLightWalksAndTheLowerNeverLandsTwiceOnOneWire) {
    FinishGuides();
    OpenGame();
    EXPECT_EQ(Upper(), 0);
    EXPECT_NE(Lower(), 0);  // its first jump leaves wire 0
    std::vector<int> uppers{Upper()};
    // Read after the opening frame, so the light's first jump away from wire 0 is not among those
    // counted below.
    int lower = Lower();
    int jumps = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Frame();
        if (Upper() != uppers.back()) uppers.push_back(Upper());
        // A jump shows only as a change of index. Counting this way works because the light never
        // lands on the wire it is leaving.
        if (Lower() != lower) {
            EXPECT_NE(Lower(), -1);
            lower = Lower();
            ++jumps;
        }
    }
    // Seven entries are enough to show the walk wrap from wire 4 to wire 0 and go on.
    EXPECT_EQ(std::vector<int>(uppers.begin(), uppers.begin() + 7), (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
    // At sixty frames a second the loop lasts 30 s. Jumps at 7.1, 14.2, 21.3 and 28.4 s fit into
    // it, and the fifth would come at 35.5 s.
    EXPECT_EQ(jumps, 4);  // level 1: a jump every 7.1 s
}

TEST_F(WireCuttingTest, AWrongCutCostsAThirdOfTheTimeAndFlashesTheShell) {
    FinishGuides();
    OpenGame();
    // A cut is right only while both bulbs of the wire are lit, so the first wire lacking either
    // one will do.
    int wrong = 0;
    while (Wire(wrong)->IsTopLight() && Wire(wrong)->IsDownLight()) ++wrong;
    TapObject(WireButton(wrong));
    EXPECT_FALSE(Wire(wrong)->m_bThreadTrimmed);
    EXPECT_EQ(game->m_listItemIndex.size(), 5u);
    EXPECT_EQ(Heard(EuAudioType::eu_game_wrong), 1);
    auto* shell = ChildOf(game, "SpriteBGShell")->GetComponent<engine::UISprite>();
    // The tap itself clears the shell; the later checks follow it fading back in, part of the way
    // after three seconds and fully after four.
    EXPECT_EQ(shell->alpha(), 0);
    Seconds(1);
    EXPECT_EQ(TimeLeft(), "59");  // 90, one tick, less 30
    Seconds(2);
    EXPECT_GT(shell->alpha(), 0.3f);
    Seconds(1);
    EXPECT_NEAR(shell->alpha(), 1, 1e-4);
}

TEST_F(WireCuttingTest, CuttingEachWireWhileBothItsBulbsAreLitWins) {
    FinishGuides();
    OpenGame();
    // At most 80 s of frames, which stays below the 90 s limit, so running out of time cannot end
    // the hunt first.
    for (int frame = 0; frame < 60 * 80 && !game->m_bTrimAllThreads; ++frame) {
        Frame();
        for (int i = 0; i < 5; ++i)
            if (!Wire(i)->m_bThreadTrimmed && Wire(i)->IsTopLight() && Wire(i)->IsDownLight())
                TapObject(WireButton(i));
    }
    ASSERT_TRUE(game->m_bTrimAllThreads);
    EXPECT_EQ(Heard(EuAudioType::eu_game_wrong), 0);
    EXPECT_EQ(Heard(EuAudioType::eu_hit_lock_chip_miss), 5);
    EXPECT_EQ(Wire(3)->_spriteConnectThread->spriteName(), "lvXian_duan");
    Seconds(0.9f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameDataMgr::GetInstance()->GetTrimThreadTimes(), 1);
}

// Three cuts take 3 x 30 = 90 s, the whole limit. The loss is decided by the clock's next tick and
// not by the third cut, and it is handed back about two seconds after that.
TEST_F(WireCuttingTest, ThreeWrongCutsLoseTheGameAtTheNextTick) {
    FinishGuides();
    OpenGame();
    for (int n = 0; n < 3; ++n) {
        int wrong = 0;
        while (Wire(wrong)->IsTopLight() && Wire(wrong)->IsDownLight()) ++wrong;
        TapObject(WireButton(wrong));
    }
    EXPECT_TRUE(results.empty());
    Seconds(1);
    EXPECT_EQ(TimeLeft(), "0");
    Seconds(2.1f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

// With its guide unseen, the game stays at 90 s until wire 2 is cut. That cut takes index 2 out of
// the list of remaining wires, marks the guide finished and lets the clock run.
TEST_F(WireCuttingTest, TheFirstGameLightsOnlyTheMiddleWireAndHoldsTheClock) {
    OpenGame();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Wire(i)->IsTopLight(), i == 2) << i;
        EXPECT_EQ(Wire(i)->IsDownLight(), i == 2) << i;
    }
    Seconds(3);
    EXPECT_EQ(TimeLeft(), "90");
    TutorialUI* overlay = TutorialUI::GetInstance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->m_bShowHint);
    TapObject(WireButton(0));  // the dimmer takes it: no wrong cut
    EXPECT_EQ(Heard(EuAudioType::eu_game_wrong), 0);
    TapObject(WireButton(2));
    EXPECT_EQ(Wire(2)->transform()->parent(), game->transform());  // back from above the dimmer
    EXPECT_TRUE(Wire(2)->m_bThreadTrimmed);
    EXPECT_EQ(game->m_listItemIndex, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_TRUE(GuideProgressMgr::GetInstance()->IsFinishedTrimthreadGuide());
    Seconds(1.1f);
    EXPECT_EQ(TimeLeft(), "89");
}

// Over a level's display: a wrong cut raises the alarm for 1.5 s without the police; losing the game
// sounds it again and calls the police two seconds later.
TEST_F(WireCuttingTest, WrongCutsRaiseTheDisplaysAlarmAndALossCallsThePolice) {
    FinishGuides();
    mgr->ActiveControlUI();
    Frame();
    ControlUI* hud = ControlUI::GetInstance();
    ASSERT_NE(hud, nullptr);
    level->m_euGameState = EuGameState::eu_running;
    OpenGame();
    // Searches again on each call, since the lights may have moved since the last cut.
    auto cutWrong = [&] {
        int wrong = 0;
        while (Wire(wrong)->IsTopLight() && Wire(wrong)->IsDownLight()) ++wrong;
        TapObject(WireButton(wrong));
    };
    cutWrong();
    EXPECT_TRUE(hud->IsAlarmShown());
    EXPECT_EQ(Heard(EuAudioType::eu_trigger_warning), 1);
    Seconds(1.7f);
    EXPECT_FALSE(hud->IsAlarmShown());
    // Now 2.7 s after the cut, past the two seconds a loss needs to call the police.
    Seconds(1);
    EXPECT_FALSE(level->GetTriggerMonitor());

    // With the first cut these use up the 90 s, so the next tick is the losing one and sounds the
    // fourth alarm.
    cutWrong();
    cutWrong();
    EXPECT_EQ(Heard(EuAudioType::eu_trigger_warning), 3);
    Seconds(1.1f);  // the clock's next tick loses the game
    EXPECT_EQ(Heard(EuAudioType::eu_trigger_warning), 4);
    EXPECT_FALSE(level->GetTriggerMonitor());
    Seconds(2.2f);
    EXPECT_TRUE(level->GetTriggerMonitor());
}
