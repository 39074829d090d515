// A level that ends over a mini-game, played in the dormitory on a fixture level whose one task is the
// game where the player is born: each of the six games, open, in its first lesson or with its win on
// its way, when the clock runs out or the player dies. A win on its way lands and wins the level;
// otherwise the game decides nothing once the revive offer is up: the offer lies on top and answers,
// no key, arrow or stick moves the player under it or under the failed screen, a revive wins the game
// at once, and the offer running out ends on the failed screen, whose Restart plays the level again
// and whose Quit reaches the main menu.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "characters/player/PlayerMgr.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/LevelEndFixture.h"
#include "levels/NormalModeLevel.h"
#include "levels/minigames/DataItem.h"
#include "levels/minigames/DragDropPuzzleTexture.h"
#include "levels/minigames/ElectricalPasswordLock.h"
#include "levels/minigames/GuessDataGame.h"
#include "levels/minigames/LockChip.h"
#include "levels/minigames/Needle.h"
#include "levels/minigames/PuzzleGame.h"
#include "levels/minigames/RotateDataGame.h"
#include "levels/minigames/ThreadItem.h"
#include "levels/minigames/TrimThreadGame.h"
#include "levels/minigames/UnLockUI.h"
#include "menus/levelselect/SelectLevelUI.h"
#include "support/TutorialOverlay.h"

namespace {

enum class GameState { open, lesson, winOnItsWay, lossOnItsWay };
enum class Cause { clock, death };
enum class Outcome { revive, restart, quit };

const char* Name(GameState s) {
    switch (s) {
        case GameState::open:
            return "open";
        case GameState::lesson:
            return "lesson";
        case GameState::winOnItsWay:
            return "win on its way";
        case GameState::lossOnItsWay:
            return "loss on its way";
    }
    return "";
}

// The games' lessons; the puzzle and the password lock have none.
bool HasLesson(EuSmallGameType type) {
    return type != EuSmallGameType::eu_puzzle_game && type != EuSmallGameType::eu_password_lock;
}

// The game kind's lifetime count of wins.
int WinsCounted(EuSmallGameType type) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    switch (type) {
        case EuSmallGameType::eu_trim_thread:
            return data->GetTrimThreadTimes();
        case EuSmallGameType::eu_rotate_data_unlock:
            return data->GetRotateDataGameTimes();
        case EuSmallGameType::eu_needle_unlock:
            return data->GetNeedleUnlockTimes();
        case EuSmallGameType::eu_guess_data_game:
            return data->GetGuessDataTimes();
        case EuSmallGameType::eu_password_lock:
            return data->GetInputPasswordUnlockTimes();
        case EuSmallGameType::eu_puzzle_game:
            return 0;
    }
    return 0;
}

class LevelEndOverGamesTest : public LevelEndTest {
  protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        LevelFile("Level_group_1_1", "prison>1>1.5>30>0>0>2>1>101\n");
    }

    // A fresh player with gold bars for a revive, every lesson seen but the game's own when asked.
    void NewPlayer(EuSmallGameType type, bool lesson) {
        LevelEndTest::NewPlayer(100);
        GuideProgressMgr* guide = GuideProgressMgr::GetInstance();
        if (!lesson || type != EuSmallGameType::eu_needle_unlock) guide->SaveFinishedNeedleUnlockGuide();
        if (!lesson || type != EuSmallGameType::eu_trim_thread) guide->SaveFinishedTrimthreadGuide();
        if (!lesson || type != EuSmallGameType::eu_rotate_data_unlock)
            guide->SaveFinishedRotateDataUnlockGuide();
        if (!lesson || type != EuSmallGameType::eu_guess_data_game) guide->SaveFinishedGuessDataUnlockGuide();
    }

    // Story level 1: the game's task at the born point in the player's cell.
    void StartLevel(EuSmallGameType type) {
        LevelEndTest::StartLevel(
            "-12,0,5,0,90,0|]B|0|1|-8,0,0,0,0,0,|-8,0,0,|-8,0,0,0,90,0,1,1,/-6,0,0,0,0,0,2,1,/|]"
            "prefixStepData,1,4," +
            std::to_string(static_cast<int>(type)) + ",-12,0,5,]");
    }

    // The player walks in, taps the action and the game opens over the display.
    BaseSmallGame* OpenGame(EuSmallGameType type) {
        EXPECT_TRUE(
            Until([] { return engine::Probes::Read("hud_action").value_or("") == "eu_act_smallgame"; }, 5));
        Tap("UIRoot/ControlUI(Clone)/BtnAction");
        Frames(3);
        BaseSmallGame* game = BaseSmallGame::GetInstance();
        EXPECT_NE(game, nullptr);
        EXPECT_EQ(Top(), UIMgr::GetSmallGameUIType(type));
        return game;
    }

    // Plays the game with taps up to its last move; `last` makes that move. False when it cannot.
    struct Finisher {
        std::function<void()> last;
        bool ready = false;
    };
    Finisher PlayToLastMove(EuSmallGameType type, BaseSmallGame* base);

    void PlayCase(EuSmallGameType type, GameState state, Cause cause, Outcome outcome);
};

LevelEndOverGamesTest::Finisher LevelEndOverGamesTest::PlayToLastMove(EuSmallGameType type,
                                                                      BaseSmallGame* base) {
    Finisher f;
    switch (type) {
        case EuSmallGameType::eu_puzzle_game: {
            auto* game = static_cast<PuzzleGame*>(base);
            auto drag = [game](int k) {
                DragDropPuzzleTexture* piece = game->_listPuzzleTexture[k].Get();
                engine::Vector3 by = piece->_vtTargetPos - piece->transform()->localPosition();
                std::string why;
                ASSERT_TRUE(engine::ScriptHooks::Pointer(piece->gameObject(), engine::PointerAction::Drag,
                                                         {by.x, by.y}, &why))
                    << why;
                Frames(5);
            };
            // Later pieces lie above earlier ones: the finger takes the top one first.
            for (int k = 11; k >= 1; --k) drag(k);
            f.last = [drag] { drag(0); };
            f.ready = !game->IsSuccessful();
            break;
        }
        case EuSmallGameType::eu_trim_thread: {
            auto* game = static_cast<TrimThreadGame*>(base);
            auto button = [game](int i) { return game->m_arrItems[i]->_spriteConnectThread->gameObject(); };
            for (int frame = 0; frame < 60 * 85 && game->m_listItemIndex.size() > 1; ++frame) {
                Frame();
                for (int i = 0; i < 5 && game->m_listItemIndex.size() > 1; ++i) {
                    ThreadItem* wire = game->m_arrItems[i].Get();
                    if (!wire->m_bThreadTrimmed && wire->IsTopLight() && wire->IsDownLight())
                        TapObject(button(i));
                }
            }
            if (game->m_listItemIndex.size() != 1) break;
            const int lastWire = game->m_listItemIndex[0];
            // The last wire's bulbs both come on and stay.
            if (!Until(
                    [&] {
                        return game->m_arrItems[lastWire]->IsTopLight() &&
                               game->m_arrItems[lastWire]->IsDownLight();
                    },
                    10))
                break;
            f.last = [button, lastWire] { TapObject(button(lastWire)); };
            f.ready = true;
            break;
        }
        case EuSmallGameType::eu_rotate_data_unlock: {
            auto* game = static_cast<RotateDataGame*>(base);
            Seconds(0.3f);  // the dealt turns
            // Each tile back to its written turn; the board is solved with the last.
            std::vector<DataItem*> turned;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    if (game->_arrItem[i][j]->m_iCurOffIndex != 0)
                        turned.push_back(game->_arrItem[i][j].Get());
            if (turned.empty()) break;
            DataItem* final = turned.back();
            turned.pop_back();
            for (DataItem* tile : turned)
                while (tile->m_iCurOffIndex != 0 && !game->m_bComplete) {
                    TapObject(tile->gameObject());
                    Seconds(0.4f);
                }
            // A tap turns a quarter on, one less to go: the final tile is left one tap short.
            for (int taps = 0; taps < 3 && final->m_iCurOffIndex != 1; ++taps) {
                TapObject(final->gameObject());
                Seconds(0.4f);
            }
            f.last = [final] { TapObject(final->gameObject()); };
            f.ready = !game->m_bComplete;
            break;
        }
        case EuSmallGameType::eu_needle_unlock: {
            auto* game = static_cast<UnLockUI*>(base);
            Needle* needle = game->m_oNeedle.Get();
            auto strike = [game, needle](int pin) {
                for (int tries = 0; tries < 20 && !game->_arrLockChip[pin]->IsOpen(); ++tries) {
                    const float x = game->_arrLockChip[pin]->transform()->localPosition().x;
                    Until([&] { return std::fabs(needle->transform()->localPosition().x - x) < 3; }, 10);
                    TapObject(ChildIn(game, "TriggerCollide"));
                    Seconds(0.6f);
                }
            };
            const int pins = static_cast<int>(game->_arrLockChip.size());
            for (int pin = 0; pin + 1 < pins; ++pin) strike(pin);
            f.last = [strike, pins] { strike(pins - 1); };
            f.ready = game->_arrLockChip[pins - 2]->IsOpen() && !game->_arrLockChip[pins - 1]->IsOpen();
            break;
        }
        case EuSmallGameType::eu_guess_data_game: {
            auto* game = static_cast<GuessDataGame*>(base);
            const int n = static_cast<int>(game->_arrDigital.size());
            auto up = [game](int i) {
                return ChildIn(game, "DataWidget/DigitalItem" + std::to_string(i) + "/SpriteUpBtn");
            };
            const int target = game->m_iTargetData;
            int lastDigit = -1;
            for (int i = 0; i < n; ++i) {
                const int want = target / GuessDataGame::MyTenPow(i) % 10;
                while (game->_arrDigital[i] != want && !game->m_bComplete) {
                    if ((game->_arrDigital[i] + 1) % 10 == want && lastDigit < 0) {
                        lastDigit = i;  // its last press is the winning one
                        break;
                    }
                    TapObject(up(i));
                }
            }
            if (lastDigit < 0 || game->m_bComplete) break;
            f.last = [up, lastDigit] { TapObject(up(lastDigit)); };
            f.ready = true;
            break;
        }
        case EuSmallGameType::eu_password_lock: {
            auto* game = static_cast<ElectricalPasswordLock*>(base);
            for (char c : game->_strTargetData) TapObject(ChildIn(game, std::string("Key") + c));
            f.last = [game] { TapObject(ChildIn(game, "KeyEnter")); };
            f.ready = true;
            break;
        }
    }
    return f;
}

void LevelEndOverGamesTest::PlayCase(EuSmallGameType type, GameState state, Cause cause, Outcome outcome) {
    NewPlayer(type, state == GameState::lesson);
    StartLevel(type);
    BaseSmallGame* game = OpenGame(type);
    ASSERT_NE(game, nullptr);
    const engine::Handle<BaseSmallGame> held(game);

    switch (state) {
        case GameState::open:
            Seconds(0.5f);
            break;
        case GameState::lesson:
            ASSERT_TRUE(Until([game] { return game->m_bActiveTutorial; }, 15));
            ASSERT_TRUE(cellblock_test::TutorialOverlayOpen());
            break;
        case GameState::winOnItsWay: {
            Finisher f = PlayToLastMove(type, game);
            ASSERT_TRUE(f.ready);
            // The winning move comes in the clock's last second, which ends on the display's next tick.
            if (cause == Cause::clock && type != EuSmallGameType::eu_needle_unlock) {
                AfterAClockTick();
                Seconds(0.4f);
            }
            f.last();
            auto pending = [game, type] {
                if (type == EuSmallGameType::eu_puzzle_game)
                    return static_cast<PuzzleGame*>(game)->IsSuccessful();
                if (type == EuSmallGameType::eu_needle_unlock)
                    return game->m_bComplete || game->IsInvoking("HitChipComplete");
                return game->m_bComplete;
            };
            ASSERT_TRUE(Until(pending, 1));
            ASSERT_FALSE(game->m_bWon) << "won before the level's end";
            break;
        }
        case GameState::lossOnItsWay: {
            // Three wrong codes: the loss goes back to its task two seconds later.
            auto* lock = static_cast<ElectricalPasswordLock*>(game);
            const std::string wrong = lock->_strTargetData == "1111" ? "2222" : "1111";
            for (int i = 0; i < 3; ++i) {
                for (char c : wrong) TapObject(ChildIn(lock, std::string("Key") + c));
                TapObject(ChildIn(lock, "KeyEnter"));
            }
            ASSERT_TRUE(game->IsDecided());
            break;
        }
    }

    // The level's end: the offer lies on top of a closed game and its lesson, and answers.
    if (cause == Cause::clock)
        RunTheClockOut();
    else
        Kill();
    ASSERT_TRUE(Until([] { return Top() == EuUIType::eu_revive_ui; }, 1.2f));
    if (state == GameState::winOnItsWay) {
        // A win already on its way lands under the offer and closes it, as every win does: the level
        // is won without a revive, the game counted once.
        EXPECT_TRUE(game->gameObject()->activeInHierarchy());
        ASSERT_TRUE(Until([] { return Top() == EuUIType::eu_success_ui; }, 5));
        EXPECT_FALSE(Active(EuUIType::eu_revive_ui));
        EXPECT_TRUE(game->m_bWon);
        EXPECT_EQ(WinsCounted(type), type == EuSmallGameType::eu_puzzle_game ? 0 : 1);
        EXPECT_EQ(GameDataMgr::GetInstance()->GetGoldBar(), 100);
        EXPECT_EQ(GameDataMgr::GetInstance()->m_arrLevelSuccessTimes[0], 1);
        TakeACardAndQuit();
        return;
    }
    EXPECT_FALSE(game->gameObject()->activeInHierarchy());
    EXPECT_FALSE(cellblock_test::TutorialOverlayOpen());
    EXPECT_FALSE(game->m_bWon);
    if (state != GameState::lossOnItsWay) {
        EXPECT_FALSE(game->m_bDecided);
    }
    BackKey();
    EXPECT_EQ(Top(), EuUIType::eu_revive_ui);
    // Past the win's last second and a loss's hand-back: the game decides nothing under the offer,
    // and nothing lets the player walk away from it.
    PressEveryKey("the offer");
    Seconds(0.8f);
    EXPECT_EQ(Top(), EuUIType::eu_revive_ui);
    EXPECT_FALSE(Active(EuUIType::eu_success_ui));
    EXPECT_FALSE(game->m_bWon);
    if (state != GameState::lossOnItsWay) {
        EXPECT_FALSE(game->m_bDecided);
    }
    EXPECT_TRUE(PlayerMgr::GetInstance()->IsSuspendMove());
    EXPECT_EQ(WinsCounted(type), 0);

    if (outcome == Outcome::revive) {
        Tap("UIRoot/RevivePanel(Clone)/SpriteBtnRevive");
        EXPECT_EQ(GameDataMgr::GetInstance()->GetGoldBar(), 90);
        // Won at once, counted once, and the level is won with it.
        EXPECT_TRUE(game->m_bWon);
        EXPECT_EQ(WinsCounted(type), type == EuSmallGameType::eu_puzzle_game ? 0 : 1);
        ASSERT_TRUE(Until([] { return Top() == EuUIType::eu_success_ui; }, 5));
        Seconds(2);
        EXPECT_EQ(WinsCounted(type), type == EuSmallGameType::eu_puzzle_game ? 0 : 1);
        EXPECT_EQ(GameDataMgr::GetInstance()->m_arrLevelSuccessTimes[0], 1);
        TakeACardAndQuit();
        return;
    }
    // The offer runs out: the failed screen, the game never decided, no win anywhere.
    ASSERT_TRUE(Until([] { return Top() == EuUIType::eu_failed_ui; }, 3));
    Seconds(2.5f);
    EXPECT_EQ(Top(), EuUIType::eu_failed_ui);
    EXPECT_FALSE(Active(EuUIType::eu_success_ui));
    EXPECT_EQ(WinsCounted(type), 0);
    EXPECT_EQ(GameDataMgr::GetInstance()->m_arrLevelSuccessTimes[0], 0);
    EXPECT_TRUE(PlayerMgr::GetInstance()->IsSuspendMove()) << "the ended level stays held";
    PressEveryKey("the failed screen");
    BackKey();
    EXPECT_EQ(Top(), EuUIType::eu_failed_ui);
    if (outcome == Outcome::restart) {
        Tap("UIRoot/FailedPanel(Clone)/SpriteBtnRestart");
        ASSERT_TRUE(Until(
            [] {
                GameMgr* mgr = GameMgr::GetInstance();
                return mgr && mgr->m_euGameState == EuGameState::eu_running && !LoadingUI::IsShown() &&
                       engine::Probes::Read("hud_action").value_or("") == "eu_act_smallgame";
            },
            10));
        EXPECT_GT(Level()->m_fLeftTime, 100);
        // The level's display answers again: its action opens the game afresh.
        Tap("UIRoot/ControlUI(Clone)/BtnAction");
        Frames(3);
        EXPECT_EQ(Top(), UIMgr::GetSmallGameUIType(type));
        return;
    }
    Tap("UIRoot/FailedPanel(Clone)/SpriteBtnQuit");
    EXPECT_TRUE(Until([] { return Top() == EuUIType::eu_first_ui; }, 8));
}

// One game a test, so the six run side by side.
class LevelEndOverEachGameTest : public LevelEndOverGamesTest,
                                 public ::testing::WithParamInterface<EuSmallGameType> {};

TEST_P(LevelEndOverEachGameTest, TheGameDecidesNothingOnceTheLevelIsEndingAndTheEndScreensAnswer) {
    const EuSmallGameType type = GetParam();
    for (GameState state :
         {GameState::open, GameState::lesson, GameState::winOnItsWay, GameState::lossOnItsWay}) {
        if (state == GameState::lesson && !HasLesson(type)) continue;
        // A loss of its own on its way back: the password lock's tries.
        if (state == GameState::lossOnItsWay && type != EuSmallGameType::eu_password_lock) continue;
        for (Cause cause : {Cause::clock, Cause::death})
            for (Outcome outcome : {Outcome::revive, Outcome::restart, Outcome::quit}) {
                // A win on its way decides the level before any answer to the offer.
                if (state == GameState::winOnItsWay && outcome != Outcome::revive) continue;
                SCOPED_TRACE(std::string(Name(state)) + ", " +
                             (cause == Cause::clock ? "clock out" : "death") + ", " +
                             (outcome == Outcome::revive    ? "revive"
                              : outcome == Outcome::restart ? "restart"
                                                            : "quit"));
                PlayCase(type, state, cause, outcome);
                if (HasFailure()) return;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, LevelEndOverEachGameTest,
    ::testing::Values(EuSmallGameType::eu_puzzle_game, EuSmallGameType::eu_trim_thread,
                      EuSmallGameType::eu_rotate_data_unlock, EuSmallGameType::eu_needle_unlock,
                      EuSmallGameType::eu_guess_data_game, EuSmallGameType::eu_password_lock),
    [](const ::testing::TestParamInfo<EuSmallGameType>& info) { return EnumToString(info.param); });

}  // namespace
