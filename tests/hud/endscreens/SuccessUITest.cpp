/*
 * Wins story levels and survival runs by opening the success screen directly, then checks the
 * rewards paid, the price and content of the four cards, and the ways out through Next and Quit.
 * The order matters: PlayStory or PlaySurvival comes first, Win opens the screen and pays the win,
 * and only then can OfferOnly replace what the cards offer, before a card is tapped. Where a test
 * leaves the offers alone, a card may pay gold bars, so such tests set the balance again between
 * taps. Balances are read before Win when the win's own reward is under test, and after it when
 * only the cards are.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "hud/TutorialUI.h"
#include "hud/endscreens/EndScreenFixture.h"
#include "hud/endscreens/SuccessUI.h"
#include "levels/GameMgr.h"
#include "levels/cards/CardItem.h"
#include "support/ResourceCopy.h"
#include "support/TestFolder.h"

namespace {

using Cell = QDX_DATA_TABLE::LevelInfoDataTable::SubRaffleData;
constexpr const char* kSuccess = "UIRoot/SuccessPanel(Clone)";

std::string InSuccess(const char* child) {
    return std::string(kSuccess) + "/" + child;
}

std::string LabelText(const std::string& path) {
    std::string why;
    engine::GameObject* go = engine::ScriptHooks::FindByPath(path, &why);
    // A missing label gives a text that names its path, so the comparison fails with a readable
    // message instead of a null access.
    return go ? go->GetComponent<engine::UILabel>()->text() : "missing " + path;
}

// Whether the open-all button offers to open something: live look and a price.
bool OpenAllLive() {
    std::string why;
    engine::GameObject* button = engine::ScriptHooks::FindByPath(InSuccess("SpriteBtnOpenBox"), &why);
    engine::GameObject* price =
        engine::ScriptHooks::FindByPath(InSuccess("SpriteBtnOpenBox/LabelPrice"), &why);
    // AnNiuC is the dark look, the same one Next wears when it is refused. A missing button or
    // price counts as not live.
    return button && price && button->GetComponent<engine::UISprite>()->spriteName() != "AnNiuC" &&
           price->GetComponent<engine::UILabel>()->enabled();
}

// Types and counts belong together by position: MakeCell({1}, {700}) is one pair of type 1 that
// pays 700 dollars, and two empty lists make a cell that grants nothing.
std::unique_ptr<Cell> MakeCell(std::vector<int> types, std::vector<int> counts) {
    auto cell = std::make_unique<Cell>();
    cell->m_arrType = std::move(types);
    cell->m_arrCount = std::move(counts);
    return cell;
}

}  // namespace

class SuccessUITest : public EndScreenTest {
  protected:
    // The tutorial is finished in every test here, and again after each SetUp called from inside a
    // loop over cases.
    void SetUp() override {
        EndScreenTest::SetUp();
        FinishTutorial();
    }
    // Returns the live screen's component, which belongs to the scene: it must not be used after a
    // TearDown, so loops over cases call Win again. The two frames let the screen start before its
    // cards and prices are read.
    SuccessUI* Win() {
        level->m_euGameState = EuGameState::eu_end;
        mgr->ActiveSuccessUI();
        Frames(2);
        return mgr->GetUIInstance(EuUIType::eu_success_ui)->GetComponent<SuccessUI>();
    }
    // Level 5 won again (the win unlocks nothing new) and its card taken, so that Next is offered.
    void WinLevelFiveAgainAndTakeACard() {
        PlayStory(5);
        // Index 4 is level 5. Saving it before the screen opens makes the coming win a repeat.
        Data()->SaveLevelData(4, 0, 0);
        // Set after the save, so that 5 is surely the level from which Next counts on.
        SelectLevelUI::g_iCurSelectedLevelId = 5;
        TapCard(Win(), 0);
    }
    // Card i, 0 to 3, left to right.
    static engine::GameObject* Card(SuccessUI* ui, int i) { return ui->m_arrCardItem[i]->gameObject(); }
    // Cards are tapped as objects, since a path with the clone's name cannot say which of the four
    // is meant. The wait lets the turn end, so the finished flag and the reward can be checked
    // right after the call.
    static void TapCard(SuccessUI* ui, int i) {
        std::string why;
        ASSERT_TRUE(engine::ScriptHooks::Pointer(Card(ui, i), engine::PointerAction::Tap, {}, &why)) << why;
        Seconds(1);  // the turn
    }
    static const QDX_DATA_TABLE::LevelInfoDataTable::LevelData* Row(int id) {
        return Data()->m_oLevelInfoTable->Item(id);
    }
    // Every cell of the screen offers the one pair.
    std::vector<std::unique_ptr<Cell>> cells;
    void OfferOnly(SuccessUI* ui, int type, int count) {
        for (int i = 0; i < SuccessUI::CARD_COUNT; ++i) {
            // The fixture owns the cells and the screen gets bare pointers. Growth of the vector
            // moves the owners, not the cells, so earlier pointers stay valid, and the cells last
            // as long as the fixture.
            cells.push_back(MakeCell({type}, {count}));
            ui->arrRaffleItem[i] = cells.back().get();
        }
    }
};

TEST_F(SuccessUITest, FirstWinPaysTheFirstWinRewardAndSavesIt) {
    PlayStory(4);
    // Read before Win, because opening the screen is what pays the reward.
    int dollars = Data()->GetDollar();
    Win();
    // The labels run up to their value, so their final text can be compared only after this wait.
    Seconds(2);  // the count-up
    const auto* row = Row(4);
    EXPECT_EQ(LabelText(InSuccess("LabelDollar")), std::to_string(row->m_iFirstWinRewardBanknoteCount));
    EXPECT_EQ(LabelText(InSuccess("LabelExp")), std::to_string(row->m_iFirstWinRewardExp));
    EXPECT_EQ(Data()->GetDollar(), dollars + row->m_iFirstWinRewardBanknoteCount);
    // Level 4 is kept under index 3, both in this counter and in IsFirstWin.
    EXPECT_EQ(PrefInt("levelSuccessTimes3"), 1);
    EXPECT_EQ(Data()->GetUnlockLevelId(), 4);
    EXPECT_FALSE(Data()->IsFirstWin(3));
}

TEST_F(SuccessUITest, RepeatWinPaysTheRepeatReward) {
    PlayStory(4);
    // Level 4 now counts as won before the screen opens, which is what selects the repeat reward.
    Data()->SaveLevelData(3, 0, 0);
    int dollars = Data()->GetDollar();
    Win();
    Seconds(2);
    EXPECT_EQ(Data()->GetDollar(), dollars + Row(4)->m_iRepeatRewardBanknoteCount);
    EXPECT_EQ(LabelText(InSuccess("LabelExp")), std::to_string(Row(4)->m_iRepeatRewardExp));
}

// Story cards cost 0, 5, 10, 15 gold bars; open-all costs what the face-down cards still cost together.
TEST_F(SuccessUITest, CardPricesRiseByFive) {
    PlayStory(4);
    Data()->SetGoldBar(100);
    SuccessUI* ui = Win();
    EXPECT_EQ(ui->totalCoast, 30);
    EXPECT_EQ(LabelText(InSuccess("SpriteBtnOpenBox/LabelPrice")), "x30");
    EXPECT_EQ(LabelText(InSuccess("BoxCardItem(Clone)/Reverse/LabelReverseFree")), "FREE");
    // Traced by card: the free one leaves 100 and 30, the second takes 5 and leaves 95 and 25, the
    // third takes 10 and leaves 85 and 15.
    const int expectedGold[] = {100, 95, 85};
    const int expectedTotal[] = {30, 25, 15};
    for (int i = 0; i < 3; ++i) {
        TapCard(ui, i);
        EXPECT_TRUE(ui->m_arrCardItem[i]->GetIsFinishCard());
        EXPECT_EQ(ui->totalCoast, expectedTotal[i]) << i;
        EXPECT_EQ(LabelText(InSuccess("SpriteBtnOpenBox/LabelPrice")), "x" + std::to_string(expectedTotal[i]))
            << i;
        // This holds the price of the next card: 5, 10 and 15 after the first, second and third
        // turn.
        EXPECT_EQ(ui->m_iReverseCardCost, 5 * (i + 1));
        // A reward of type 2 pays gold bars into the same balance, which would hide the price, so
        // the balance is compared only for the other types.
        if (ui->m_arrCardItem[i]->GetRewardType() != 2) {
            EXPECT_EQ(Data()->GetGoldBar(), expectedGold[i]) << i;
        }
        Data()->SetGoldBar(expectedGold[i]);  // gems won by the card aside
    }
    // One card left at 15: open-all does nothing.
    Tap(InSuccess("SpriteBtnOpenBox"));
    // The balance is 85, so the refusal is not for want of gold bars; the last card is left to a
    // tap of its own.
    EXPECT_FALSE(ui->m_arrCardItem[3]->GetIsFinishCard());
    EXPECT_TRUE(OpenAllLive());
    TapCard(ui, 3);
    EXPECT_TRUE(ui->m_arrCardItem[3]->GetIsFinishCard());
    EXPECT_FALSE(OpenAllLive()) << "every card is turned";
}

TEST_F(SuccessUITest, TooFewGemsOpenThePromptAndChangeNothing) {
    PlayStory(4);
    Data()->SetGoldBar(4);
    SuccessUI* ui = Win();
    TapCard(ui, 0);
    // The first card was free but may have paid gold bars. Back at 4, the second card at 5 is just
    // out of reach.
    Data()->SetGoldBar(4);
    TapCard(ui, 1);
    EXPECT_FALSE(ui->m_arrCardItem[1]->GetIsFinishCard());
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_prompt_ui);
    EXPECT_EQ(Data()->GetGoldBar(), 4);
    // The prompt is closed first, so that finding it on top again shows that open-all opened it.
    mgr->InactivePromptUI();
    Frame();
    Tap(InSuccess("SpriteBtnOpenBox"));
    EXPECT_EQ(mgr->m_euTopUI, EuUIType::eu_prompt_ui);
    // Still the full 30: the turned card was free and took nothing off, and neither refused
    // purchase changed the total.
    EXPECT_EQ(ui->totalCoast, 30);
}

TEST_F(SuccessUITest, OpenAllDrawsEveryCardForThePriceOnce) {
    PlayStory(4);
    // Exactly the price of 0 + 5 + 10 + 15, so the purchase must succeed at the limit and leave 0.
    Data()->SetGoldBar(30);
    SuccessUI* ui = Win();
    OfferOnly(ui, 3, 10);  // experience: the gold bars show only the price
    EXPECT_TRUE(OpenAllLive());
    Tap(InSuccess("SpriteBtnOpenBox"));
    // Checked before the cards have finished turning: the button goes dark with the purchase, not
    // with the last turn.
    EXPECT_FALSE(OpenAllLive()) << "nothing is left to open";
    Seconds(1);
    for (int i = 0; i < SuccessUI::CARD_COUNT; ++i) EXPECT_TRUE(ui->m_arrCardItem[i]->GetIsFinishCard()) << i;
    EXPECT_EQ(Data()->GetGoldBar(), 0);
    EXPECT_EQ(ui->totalCoast, 0);
}

// Survival: free draws and open-all price follow the evil value; honor is the tenth of it.
TEST_F(SuccessUITest, SurvivalCardsFollowTheEvilValue) {
    struct Case {
        int evil;
        int freeDraws;
        int openAll;
    };
    // Free draws come first, then prices rise from 5: one free draw leaves 5 + 10 + 15 = 30, three
    // leave 5, four leave nothing to pay.
    const Case cases[] = {{25, 1, 30}, {650, 3, 5}, {800, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evil);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        PlaySurvival(c.evil);
        Data()->SetGoldBar(100);
        // Taken before Win, which grants the honor. The division drops the remainder: 25 gives 2,
        // 650 gives 65 and 800 gives 80.
        int honor = Data()->GetPlayerHonor();
        SuccessUI* ui = Win();
        // Experience only, so that an unchanged balance after the free draws can mean only that
        // they cost nothing.
        OfferOnly(ui, 3, 1);
        EXPECT_EQ(ui->totalCoast, c.openAll);
        EXPECT_EQ(LabelText(InSuccess("SpriteBtnOpenBox/LabelPrice")), "x" + std::to_string(c.openAll));
        EXPECT_EQ(Data()->GetPlayerHonor(), honor + c.evil / 10);
        EXPECT_FALSE(Find(InSuccess("LabelExp"))->activeSelf());
        EXPECT_EQ(Find(InSuccess("SpriteDollar"))->GetComponent<engine::UISprite>()->spriteName(),
                  "huoBi_rongYu");
        for (int i = 0; i < c.freeDraws; ++i) TapCard(ui, i);
        EXPECT_EQ(Data()->GetGoldBar(), 100);
        EXPECT_EQ(Data()->GetSurviveModeHighScore(), c.evil);
    }
}

// Quit and next come alive with the first turned card; next only in story levels below 30.
TEST_F(SuccessUITest, LeavingWaitsForTheFirstCard) {
    struct Case {
        int levelId;  // 0: survival
        bool next;
    };
    // Level 30 and survival must refuse Next even after a card is turned; level 5 must accept it.
    const Case cases[] = {{5, true}, {30, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelId);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        if (c.levelId)
            PlayStory(c.levelId);
        else
            PlaySurvival(25);
        SuccessUI* ui = Win();
        OfferOnly(ui, 1, 10);
        // No card is turned yet, so this tap must do nothing, and a full second is more than an
        // accepted choice needs to change the scene.
        Tap(InSuccess("SpriteBtnQuit"));
        Seconds(1);
        EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_outdoor);
        TapCard(ui, 0);
        EXPECT_EQ(Find(InSuccess("SpriteBtnNext"))->GetComponent<engine::UISprite>()->spriteName(),
                  c.next ? "AnNiuA" : "AnNiuC");
        int selected = SelectLevelUI::g_iCurSelectedLevelId;
        Tap(InSuccess("SpriteBtnNext"));
        Seconds(1);
        // Next adds one only while the selection still stands at the level just won. If the win
        // has already moved it from 5 to 6, it must stay at 6.
        EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId,
                  c.next ? selected + (selected == c.levelId) : selected);
        // The refused Next must not have used up the one leaving choice: Quit still works and
        // opens the level list, or the first screen after survival.
        if (!c.next) {
            Tap(InSuccess("SpriteBtnQuit"));
            Seconds(1);
            EXPECT_EQ(GameDataMgr::g_euInitShowUI,
                      c.levelId ? EuUIType::eu_select_level_ui : EuUIType::eu_first_ui);
            EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_ui);
        }
    }
}

TEST_F(SuccessUITest, NextEntersTheFollowingLevel) {
    WinLevelFiveAgainAndTakeACard();
    Tap(InSuccess("SpriteBtnNext"));
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, 6);
    EXPECT_EQ(Data()->m_oNormalModeLevel->m_iLevelId, 6);
    // The tap goes through eu_default first; the level's own scene replaces it within the next
    // half second.
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_default);
    Seconds(0.5f);
    EXPECT_EQ(LoadedScene::g_euCurScene, Data()->m_oNormalModeLevel->GetSceneType());
}

// As a card tap would: the next level's damaged files keep it shut with their line, Next goes dark
// and the game goes on, its Quit still leaving.
TEST_F(SuccessUITest, NextRefusesALevelWhoseFilesCannotBePlayed) {
    namespace fs = std::filesystem;
    const cellblock_test::ScratchFolder scratch{"cellblock_next"};
    const fs::path root = scratch.path();
    cellblock_test::LinkResourcesWithLevelFile(root, CELLBLOCK_RESOURCES, "Level_group_1_6.txt", "");
    // Set before the win, so everything from here on reads level 6 from the scratch folder, while
    // the other resources are linked from the shipped ones.
    engine::Resources::SetRoot(root);

    WinLevelFiveAgainAndTakeACard();
    // Capturing starts after the win, so the line found below comes from the tap on Next or what
    // follows it.
    engine::LogCapture log;
    Tap(InSuccess("SpriteBtnNext"));
    Seconds(1);
    EXPECT_TRUE(
        log.Contains("story level 6 cannot be played: Data/QDX_LevelData/Level_group_1_6.txt holds no "
                     "record this game can read"));
    // The refusal must leave no half-made change: selection, level object and scene all stay at
    // level 5.
    EXPECT_EQ(SelectLevelUI::g_iCurSelectedLevelId, 5);
    EXPECT_EQ(Data()->m_oNormalModeLevel->m_iLevelId, 5);
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_outdoor);
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_EQ(Find(InSuccess("SpriteBtnNext"))->GetComponent<engine::UISprite>()->spriteName(), "AnNiuC");
    Tap(InSuccess("SpriteBtnQuit"));
    Seconds(1);
    EXPECT_EQ(LoadedScene::g_euCurScene, EuScene::eu_ui);
    // The root is shared by the whole process, so later tests would otherwise go on reading the
    // changed level file.
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
}

// Next asks the next level's files without a word; the level it enters tells of its skipped record once.
TEST_F(SuccessUITest, NextTellsOfTheNextLevelsSkippedRecordOnce) {
    const cellblock_test::ScratchFolder scratch{"cellblock_next_once"};
    std::ifstream shipped(std::string(CELLBLOCK_RESOURCES) + "/Data/QDX_LevelData/Level_group_1_6.txt");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    // The shipped records stay in front, so the level can be played. The added one has the word
    // fast where a record such as prison>1>1.5>30 has a number, so it is skipped.
    cellblock_test::LinkResourcesWithLevelFile(scratch.path(), CELLBLOCK_RESOURCES, "Level_group_1_6.txt",
                                               bytes + "warehouse>9>fast>30>0>0>2>1>106\n");
    engine::Resources::SetRoot(scratch.path());

    WinLevelFiveAgainAndTakeACard();
    engine::LogCapture log;
    Tap(InSuccess("SpriteBtnNext"));
    Seconds(3);
    ASSERT_EQ(Data()->m_oNormalModeLevel->m_iLevelId, 6);
    EXPECT_EQ(LoadedScene::g_euCurScene, Data()->m_oNormalModeLevel->GetSceneType());
    // A count of 2 would mean that the check made by Next also reported the record, and 0 that
    // entering the level kept silent.
    EXPECT_EQ(log.Count("bad group line, skipped: warehouse>9>fast"), 1);
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
}

TEST_F(SuccessUITest, QuitAfterPickingUpAWeaponOpensItsUpgrade) {
    PlayStory(5);
    // Set by hand as a pick-up in the level would leave it. Without it, Quit from a story level
    // opens the level list.
    Data()->m_oNormalModeLevel->m_bPickedUpRangedWeapon = true;
    Data()->m_oNormalModeLevel->m_iRangedWeaponId = 202;
    SuccessUI* ui = Win();
    TapCard(ui, 0);
    Tap(InSuccess("SpriteBtnQuit"));
    EXPECT_EQ(GameDataMgr::g_euInitShowUI, EuUIType::eu_buyupgrade_ui);
    EXPECT_EQ(GameDataMgr::g_iUpgradeShowWeaponId, 202);
}

// Next and quit touched together: one scene change, the next level entered once.
TEST_F(SuccessUITest, TakesOneLeavingChoice) {
    PlayStory(5);
    SuccessUI* ui = Win();
    TapCard(ui, 0);
    // Level 6 is counted under index 5. The count is read after Win, so only the taps can raise
    // it.
    int entered = PrefInt("levelFirstEnter5");
    TapBoth(InSuccess("SpriteBtnNext"), InSuccess("SpriteBtnQuit"));
    // The same two touches again while the scene change is pending: neither may enter the level a
    // second time or turn the way out into Quit.
    TapBoth(InSuccess("SpriteBtnNext"), InSuccess("SpriteBtnQuit"));
    EXPECT_EQ(PrefInt("levelFirstEnter5"), entered + 1);
    EXPECT_EQ(GameDataMgr::g_euInitShowUI, EuUIType::eu_loading_ui);
}

// Each drawn pair is granted once; an equipment pair counts its buys; a cell without pairs shows and
// grants nothing.
TEST_F(SuccessUITest, DrawnRewardsAreGranted) {
    PlayStory(5);
    SuccessUI* ui = Win();
    // Read after Win, so the level's own reward is already in these numbers and only the cards can
    // change them.
    int dollars = Data()->GetDollar();
    int exp = Data()->GetPlayerExp();
    int honor = Data()->GetPlayerHonor();
    cells.push_back(MakeCell({1}, {700}));
    ui->arrRaffleItem[0] = cells.back().get();
    TapCard(ui, 0);
    EXPECT_EQ(Data()->GetDollar(), dollars + 700);
    // The second card costs 5, so the balance is fixed here to make that price visible below.
    Data()->SetGoldBar(100);
    cells.push_back(MakeCell({}, {}));
    ui->arrRaffleItem[1] = cells.back().get();
    TapCard(ui, 1);
    EXPECT_TRUE(ui->m_arrCardItem[1]->GetIsFinishCard());
    // A cell without pairs leaves the type at -1, yet the card still counts as finished.
    EXPECT_EQ(ui->m_arrCardItem[1]->GetRewardType(), -1);
    auto* icon1 =
        Card(ui, 1)->transform()->FindDeep("SpriteItem")->gameObject()->GetComponent<engine::UISprite>();
    EXPECT_FALSE(icon1->enabled());
    // The draw is paid for even though it grants nothing: 100 - 5 = 95.
    EXPECT_EQ(Data()->GetGoldBar(), 95);
    // Still one gain of 700: turning the second card did not grant the first one's reward again.
    EXPECT_EQ(Data()->GetDollar(), dollars + 700);
    EXPECT_EQ(Data()->GetPlayerExp(), exp);
    EXPECT_EQ(Data()->GetPlayerHonor(), honor);
}
