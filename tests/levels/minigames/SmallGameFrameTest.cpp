// What every mini-game shares, played on the password lock: the time limit and its warning, the skips,
// the hand-back to the task, and a result that is reported once.
#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/services/AdsSimulation.h"
#include "foundation/services/InitializeAdsManager.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/minigames/ElectricalPasswordLock.h"
#include "levels/minigames/SmallGameFixture.h"

class SmallGameFrameTest : public SmallGameTest {
  protected:
    ElectricalPasswordLock* OpenLock() {
        return Open<ElectricalPasswordLock>(EuSmallGameType::eu_password_lock);
    }
    std::string TimeLeft() const { return TextOf(lock, "SpriteTime/LabelRemainTime"); }
    engine::UILabel* TimeLabel() const {
        return ChildOf(lock, "SpriteTime/LabelRemainTime")->GetComponent<engine::UILabel>();
    }
    // Whole seconds of game time in coarse frames.
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
    // Three wrong entries: the lock of level 1 is lost.
    void LoseByTries() {
        for (int i = 0; i < 3; ++i) {
            for (int d = 0; d < 4; ++d) Tap("Key1");
            if (lock->_strTargetData == "1111")
                for (int d = 0; d < 4; ++d) Tap("KeyDelete"), Tap("Key2");
            Tap("KeyEnter");
        }
    }
    // Each listed code in turn: one of them opens the lock.
    void WinByCodes() {
        std::string codes = TextOf(lock, "SpriteTipBg/LabelDataTip1");
        for (size_t at = 0; at < codes.size() && !lock->m_bComplete; at += 5) {
            for (char c : codes.substr(at, 4)) Tap(std::string("Key") + c);
            Tap("KeyEnter");
        }
        ASSERT_TRUE(lock->m_bComplete);
    }
    ElectricalPasswordLock* lock = nullptr;
};

TEST_F(SmallGameFrameTest, TheTimeLimitIsNinetySecondsLengthenedByTheLockSkill) {
    struct Case {
        bool player;
        int lockSkillLevel;  // "Lock Expert", 3 % a level
        const char* shown;
    };
    for (Case c : {Case{false, 5, "90"}, Case{true, 0, "90"}, Case{true, 5, "103"}}) {
        engine::Prefs::SetInt("skillkey_11", c.lockSkillLevel);
        GameDataMgr::ResetInstance();
        engine::GameObject* body = nullptr;
        if (c.player) {
            body = engine::GameObject::Create("Player");
            body->AddComponent<PlayerMgr>();
            Frame();
        }
        lock = OpenLock();
        EXPECT_EQ(TimeLeft(), c.shown) << c.player << " " << c.lockSkillLevel;
        if (body) engine::Destroy(body);
        // The store is replaced next round: no screen may still listen to this one.
        engine::Destroy(lock->gameObject());
        lock = nullptr;  // destroyed: the next round must not reach it again
        Frame();
    }
}

TEST_F(SmallGameFrameTest, TheCountdownWarnsInTheLastTenSecondsAndLosesAtZero) {
    lock = OpenLock();
    Wait(1);
    EXPECT_EQ(TimeLeft(), "89");
    Wait(79);
    EXPECT_EQ(TimeLeft(), "10");
    EXPECT_EQ(Heard(EuAudioType::eu_countdown), 0);
    EXPECT_EQ(TimeLabel()->color(), engine::Color::white());

    Wait(1);  // the tick that shows 9
    EXPECT_EQ(TimeLeft(), "9");
    EXPECT_EQ(Heard(EuAudioType::eu_countdown), 1);
    EXPECT_EQ(TimeLabel()->color(), engine::Color::red());
    Frame(0.1f);  // the label pulses from twice its size
    float scale = TimeLabel()->transform()->localScale().x;
    EXPECT_GT(scale, 1.0f);
    EXPECT_LT(scale, 2.0f);

    Wait(9);
    EXPECT_EQ(TimeLeft(), "0");
    EXPECT_EQ(Heard(EuAudioType::eu_countdown), 10);  // the last tick too
    EXPECT_TRUE(lock->m_bDecided);
    EXPECT_TRUE(results.empty());
    Wait(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    Wait(5);  // one loss, one report
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SmallGameFrameTest, TheSkipCostsTwoHundredDollarsAndWins) {
    struct Case {
        int dollars;
        int left;
        bool won;
    };
    for (Case c : {Case{200, 0, true}, Case{1000, 800, true}, Case{199, 199, false}}) {
        results.clear();
        audio->heard.clear();
        GameDataMgr::GetInstance()->SetDollar(c.dollars);
        lock = OpenLock();
        EXPECT_EQ(TextOf(lock, "SpriteSkipBtn/LabelCount"), "x200");
        Tap("SpriteSkipBtn");
        Frame();
        EXPECT_EQ(GameDataMgr::GetInstance()->GetDollar(), c.left) << c.dollars;
        EXPECT_EQ(results, c.won ? std::vector<bool>{true} : std::vector<bool>{}) << c.dollars;
        EXPECT_EQ(Heard(EuAudioType::eu_buy_wrong), c.won ? 0 : 1) << c.dollars;
    }
}

TEST_F(SmallGameFrameTest, AWatchedVideoWinsTheGame) {
    engine::GameObject::Create("InitAds")->AddComponent<InitializeAdsManager>();
    Frame();
    engine::AdsSimulation::WaitIdle();
    Frame();
    lock = OpenLock();
    Tap("SpriteVideoAd");
    // The video plays on the network's side; the ads manager grants on its once-a-second check.
    for (int i = 0; i < 2; ++i) {
        engine::AdsSimulation::WaitIdle();
        Wait(1.5f);
    }
    EXPECT_TRUE(lock->m_bComplete);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameDataMgr::GetInstance()->GetInputPasswordUnlockTimes(), 1);
}

TEST_F(SmallGameFrameTest, ALostGameIgnoresTheSkipAndARevivesSuccessReportsItWonOnce) {
    struct Case {
        float reviveAfter;  // seconds after the loss
        std::vector<bool> handed;
    };
    // Revived after the loss was handed back, or while it is still on its way: one win either way.
    for (Case c : {Case{3, {false, true}}, Case{1, {true}}}) {
        results.clear();
        GameDataMgr::GetInstance()->SetDollar(500);
        lock = OpenLock();
        LoseByTries();
        ASSERT_TRUE(lock->m_bDecided);
        Tap("SpriteSkipBtn");
        Wait(c.reviveAfter);
        lock->WinOnRevive();
        lock->WinOnRevive();  // a second revive
        lock->Success();      // a late video
        Wait(3);
        EXPECT_EQ(results, c.handed) << c.reviveAfter;
        EXPECT_EQ(GameDataMgr::GetInstance()->GetDollar(), 500);
        EXPECT_EQ(GameDataMgr::GetInstance()->GetInputPasswordUnlockTimes(), 1);
        GameDataMgr::GetInstance()->SetInputPasswordUnlockTimes(0);
    }
}

TEST_F(SmallGameFrameTest, AWonGameReportsOnceAndItsClockStops) {
    GameDataMgr::GetInstance()->SetDollar(500);
    lock = OpenLock();
    WinByCodes();
    std::string left = TimeLeft();
    Tap("SpriteSkipBtn");  // during the win animation
    lock->Success();       // a video watched meanwhile
    Wait(3);
    // A revive later in the level: its task is not paid twice, nor the win counted again.
    lock->WinOnRevive();
    Wait(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(GameDataMgr::GetInstance()->GetDollar(), 500);
    EXPECT_EQ(GameDataMgr::GetInstance()->GetInputPasswordUnlockTimes(), 1);
    EXPECT_EQ(TimeLeft(), left);
}

TEST_F(SmallGameFrameTest, TheHandOffHoldsTheLevelAndThePlayerUntilTheResultIsBack) {
    engine::GameObject::Create("Player")->AddComponent<PlayerMgr>();
    Frame();
    GameDataMgr::GetInstance()->SetDollar(200);
    lock = OpenLock();
    EXPECT_TRUE(level->GetExecuteSmallGame());
    EXPECT_TRUE(PlayerMgr::GetInstance()->IsSuspendMove());
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_passwordlock_game_ui);
    Tap("SpriteSkipBtn");
    EXPECT_FALSE(level->GetExecuteSmallGame());
    EXPECT_FALSE(PlayerMgr::GetInstance()->IsSuspendMove());
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_control_ui);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    EXPECT_EQ(BaseSmallGame::GetInstance(), lock);  // kept until the next opening
}

TEST_F(SmallGameFrameTest, ASecondOpeningReplacesTheFirstGameAndItsHandler) {
    ElectricalPasswordLock* first = OpenLock();
    std::vector<bool> second;
    mgr->ActiveSmallGame(EuSmallGameType::eu_password_lock, [&second](bool won) { second.push_back(won); });
    Frame();
    EXPECT_FALSE(BaseSmallGame::GetInstance() == first);
    lock = dynamic_cast<ElectricalPasswordLock*>(BaseSmallGame::GetInstance());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(TimeLeft(), "90");  // a fresh limit
    LoseByTries();
    Wait(3);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(second, std::vector<bool>{false});
}

// The hand-back belongs to the slot, not to the game that lost: it closes whatever game the slot holds
// and reports to the last handler given.
TEST_F(SmallGameFrameTest, ALossOnItsWayBackClosesTheGameInTheSlotAndReportsToItsHandler) {
    lock = OpenLock();
    LoseByTries();
    std::vector<bool> second;
    mgr->ActiveSmallGame(EuSmallGameType::eu_password_lock, [&second](bool won) { second.push_back(won); });
    Frame();
    lock = dynamic_cast<ElectricalPasswordLock*>(BaseSmallGame::GetInstance());
    ASSERT_NE(lock, nullptr);
    Wait(3);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(second, std::vector<bool>{false});
}

TEST_F(SmallGameFrameTest, AnUnknownKindIsLoggedAndOpensNothing) {
    engine::LogCapture log;
    mgr->ActiveSmallGame(static_cast<EuSmallGameType>(9), [this](bool won) { results.push_back(won); });
    Frame();
    EXPECT_TRUE(log.Contains("NOT DEAL GAME TYPE : 9"));
    EXPECT_EQ(BaseSmallGame::GetInstance(), nullptr);
    EXPECT_FALSE(level->GetExecuteSmallGame());
    EXPECT_FALSE(mgr->IsActiveSmallGame());
}
