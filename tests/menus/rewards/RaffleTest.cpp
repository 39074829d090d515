// The raffle tab: weighted prizes, the lucky value, the free dollar draw and the payment, driven by
// taps on a table whose weights leave no doubt about the winner.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/rewards/RaffleSubItem.h"
#include "menus/rewards/RaffleUI.h"
#include "menus/rewards/RewardFixture.h"

namespace {

constexpr int BIG = 1000000;  // a weight against which an r of 0 never comes up under the fixed seed

// Dollar sets: paid draws win slot 3 (the baton, then 7 gold bars once it is owned), the free draw
// wins slot 6 (50 experience), slot 9 is the top prize (9 honor). Gold-bar sets: slot 8 (4444
// dollars) and no top prize.
std::string RaffleRows() {
    std::string rows;
    int id = 1;
    for (int group = 1; group <= 6; ++group) {
        for (int slot = 0; slot < 10; ++slot) {
            const bool dollar = group <= 3;
            std::string level = dollar && slot == 9 ? "S" : "A";
            int pay = 0, free = 0;
            std::string pairs = "1>1>>>";
            if (dollar && slot == 3) {
                pay = BIG;
                pairs = "102>1>2>7>>";
            } else if (dollar && slot == 6) {
                free = BIG;
                pairs = "3>50>>>";
            } else if (dollar && slot == 9) {
                pairs = "4>9>>>";
            } else if (!dollar && slot == 8) {
                pay = BIG;
                pairs = "1>4444>>>";
            }
            rows += std::to_string(id++) + ">" + std::to_string(group) + ">" + level + ">1>" +
                    std::to_string(pay) + ">" + std::to_string(free) + ">" + pairs + "\n";
        }
    }
    return rows;
}

class RaffleTest : public RewardTest {
  protected:
    void SetUp() override {
        RewardTest::SetUp();
        UseTables({{"RaffleTable", RaffleRows()}});
        engine::Random::InitState(20270105);
    }
    RaffleUI* OpenRaffle() {
        RewardUI* reward = OpenRewardCentre();
        TapTab("SpriteLuckyDraw");
        return reward->GetRaffleUI();
    }
    static std::string Widget(const char* child) {
        return std::string(PANEL) + "/ContainerDown/RaffleWidget/" + child;
    }
    static std::string Price() {
        return Find(Widget("SpriteStart/LabelCount"))->GetComponent<engine::UILabel>()->text();
    }
    static std::string Lucky() {
        return Find(Widget("LabelLuckvalue"))->GetComponent<engine::UILabel>()->text();
    }
    // The whole spin of any slot with its prize display.
    static void WaitForSpin() { Seconds(7); }
};

TEST_F(RaffleTest, TheFreeDrawThenAPaidDrawEachPayTheirWeightedPrizeAtThePress) {
    GameDataMgr* data = Data();
    ASSERT_EQ(data->GetUseDollarFreeRaffleTimes(), 1) << "a new day's start refills the free draw";
    RaffleUI* raffle = OpenRaffle();
    RewardUI* reward = RewardUI::GetInstance();
    EXPECT_TRUE(HintShown(reward, RewardUI::EuTabType::eu_luckydraw));
    EXPECT_EQ(Price(), "FREE");

    const int dollars = data->GetDollar();
    const int exp = data->GetPlayerExp();
    Tap(Widget("SpriteStart"));
    EXPECT_TRUE(raffle->IsRaffling());
    EXPECT_EQ(raffle->GetLastTarget(), 6) << "the free draw's weights";
    EXPECT_EQ(data->GetPlayerExp(), exp + 50) << "granted at the press, before the spin shows it";
    EXPECT_EQ(data->GetDollar(), dollars) << "free";
    EXPECT_EQ(engine::Prefs::GetInt("dollarRaffleLuckyValue"), 1);
    EXPECT_EQ(data->GetUseDollarFreeRaffleTimes(), 0);
    EXPECT_FALSE(HintShown(reward, RewardUI::EuTabType::eu_luckydraw));
    EXPECT_FALSE(engine::Prefs::dirty()) << "payment, lucky value and prize reach the disk together";

    // Nothing reacts during the spin: not the mode buttons, not the back key.
    Tap(Widget("SpriteDiamond"));
    EXPECT_TRUE(raffle->IsInDollarRaffle());
    BackKey();
    Seconds(0.5f);
    EXPECT_TRUE(Find(PANEL)->activeInHierarchy());
    WaitForSpin();
    EXPECT_FALSE(raffle->IsRaffling());
    EXPECT_EQ(Price(), "x1000");
    EXPECT_EQ(Lucky(), "Lucky value:[FFD400]1[-]/10");

    // The paid draw takes 1000 dollars and wins the baton; once owned the slot offers its next pair.
    ASSERT_EQ(raffle->GetSlot(3)->GetCountLabel()->text(), "x1");
    Tap(Widget("SpriteStart"));
    EXPECT_EQ(raffle->GetLastTarget(), 3);
    EXPECT_EQ(data->GetDollar(), dollars - 1000);
    EXPECT_TRUE(data->IsUnlockEquip(data->m_oEquipInfoDataTable->FindEquipmentIndex(BATON)));
    WaitForSpin();
    EXPECT_EQ(raffle->GetSlot(3)->GetCountLabel()->text(), "x7");
    EXPECT_EQ(raffle->GetSlot(3)->GetValidTypeIndex(), 1);
}

TEST_F(RaffleTest, TheTenthDrawOfAModeWinsItsTopPrize) {
    GameDataMgr* data = Data();
    data->SetUseDollarFreeRaffleTimes(0);
    data->SetDollarRaffleLuckyValue(9);
    data->SetDiamondRaffleLuckyValue(9);
    data->SetGoldBar(100);
    RaffleUI* raffle = OpenRaffle();
    const int honor = data->GetPlayerHonor();
    Tap(Widget("SpriteStart"));
    EXPECT_EQ(raffle->GetLastTarget(), 9) << "the set's S slot";
    EXPECT_EQ(data->GetPlayerHonor(), honor + 9);
    EXPECT_EQ(data->GetDollarRaffleLuckyValue(), 0);
    WaitForSpin();
    EXPECT_EQ(Lucky(), "Lucky value:[FFD400]0[-]/10");

    // The gold-bar sets have no S slot: the weighted prize stands and the value still starts again.
    Tap(Widget("SpriteDiamond"));
    EXPECT_EQ(Price(), "x50");
    const int dollars = data->GetDollar();
    Tap(Widget("SpriteStart"));
    EXPECT_EQ(raffle->GetLastTarget(), 8);
    EXPECT_EQ(data->GetGoldBar(), 50);
    EXPECT_EQ(data->GetDollar(), dollars + 4444);
    EXPECT_EQ(data->GetDiamondRaffleLuckyValue(), 0);
}

TEST_F(RaffleTest, WithoutWeightsTheFirstSlotWins) {
    std::string rows;
    for (int group = 1; group <= 6; ++group)
        for (int slot = 0; slot < 10; ++slot)
            rows += std::to_string(group * 10 + slot) + ">" + std::to_string(group) + ">A>1>0>0>1>" +
                    std::to_string(slot + 1) + ">>>\n";
    UseTables({{"RaffleTable", rows}});
    Data()->SetUseDollarFreeRaffleTimes(0);
    RaffleUI* raffle = OpenRaffle();
    const int dollars = Data()->GetDollar();
    Tap(Widget("SpriteStart"));
    EXPECT_EQ(raffle->GetLastTarget(), 0);
    EXPECT_EQ(Data()->GetDollar(), dollars - 1000 + 1);
}

TEST_F(RaffleTest, TooLittleMoneyOpensTheShopBoxAndTakesNothing) {
    struct Case {
        bool dollarMode;
        int dollars;
        int gold;
    };
    for (Case c : {Case{true, 999, 0}, Case{false, 5000, 49}}) {
        GameDataMgr* data = Data();
        data->SetUseDollarFreeRaffleTimes(0);
        data->SetDollar(c.dollars);
        data->SetGoldBar(c.gold);
        RaffleUI* raffle = OpenRaffle();
        if (!c.dollarMode) Tap(Widget("SpriteDiamond"));
        Tap(Widget("SpriteStart"));
        EXPECT_FALSE(raffle->IsRaffling()) << c.dollarMode;
        EXPECT_EQ(TopScreen(), "eu_hint_ui") << c.dollarMode;
        EXPECT_EQ(data->GetDollar(), c.dollars);
        EXPECT_EQ(data->GetGoldBar(), c.gold);
        EXPECT_EQ(data->GetDollarRaffleLuckyValue() + data->GetDiamondRaffleLuckyValue(), 0);
        Mgr()->InactiveHintUI();
        Mgr()->InactiveRewardUI();
    }
}

}  // namespace

namespace {

// A baton, wider at its listed size than a cell, shrinks into its frame, keeping its shape.
// Before the first draw the prize frame shows its mark instead of an empty frame; the spin puts the
// prize in its place, and the mark stays away while a prize is shown.
TEST_F(RaffleTest, ThePrizeFrameShowsItsMarkUntilADrawShowsAPrize) {
    OpenRaffle();
    auto shown = [](const char* child) { return Find(Widget(child))->activeInHierarchy(); };
    EXPECT_TRUE(shown("SpriteFrame/LabelMark"));
    EXPECT_FALSE(Find(Widget("SpriteIcon"))->activeSelf());
    Tap(Widget("SpriteStart"));
    Frame();
    EXPECT_FALSE(Find(Widget("SpriteFrame/LabelMark"))->activeSelf());
    EXPECT_TRUE(shown("SpriteIcon"));
    WaitForSpin();
    EXPECT_FALSE(Find(Widget("SpriteFrame/LabelMark"))->activeSelf());
    EXPECT_TRUE(shown("SpriteIcon"));
}

TEST_F(RaffleTest, ALongWeaponsPictureStaysInsideItsCell) {
    OpenRaffle();
    auto* slot = Find(Widget("RaffleSubItem3"))->GetComponent<RaffleSubItem>();
    engine::UISprite* icon = slot->GetIcon();
    ASSERT_EQ(icon->spriteName(),
              GameDataMgr::GetInstance()->m_oEquipInfoDataTable->FindEquipInfo(BATON)->m_strIconName);
    auto* frame = Find(Widget("RaffleSubItem3/SpriteBGFrame"))->GetComponent<engine::UISprite>();
    EXPECT_LE(icon->width(), frame->width());
    EXPECT_LE(icon->height(), frame->height());
    // The baton's shape, to the rounding of a few units high.
    EXPECT_NEAR(static_cast<float>(icon->width()) / icon->height(), 164.0f / 28.0f, 0.6f);
}

}  // namespace
