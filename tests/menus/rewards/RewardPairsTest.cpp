// One grant, one amount and one icon of a reward pair for every reward source.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/rewards/RaffleSubItem.h"
#include "menus/rewards/RewardFixture.h"
#include "menus/rewards/SignInUI.h"

namespace {

constexpr int GRENADE = 501;  // a count item, three per buy
constexpr int MISSING = 999;  // in no catalogue row

class RewardPairsTest : public RewardTest {
  protected:
    static int Row(int id) { return Data()->m_oEquipInfoDataTable->FindEquipmentIndex(id); }
    // Returns the level, and falls back to the item count when the level is -1, so one helper
    // serves both kinds of item. Level 0 is a real level here and is returned as it is.
    static int Stored(int id) {
        const int row = Row(id);
        return Data()->GetEquipLevel(row) != -1 ? Data()->GetEquipLevel(row) : Data()->GetEquipItemCount(row);
    }
};

TEST_F(RewardPairsTest, CurrencyPairsAddToTheirValueAndFlush) {
    struct Case {
        int type;
        int (GameDataMgr::*read)() const;
    };
    for (Case c : {Case{1, &GameDataMgr::GetDollar}, Case{2, &GameDataMgr::GetGoldBar},
                   Case{3, &GameDataMgr::GetPlayerExp}, Case{4, &GameDataMgr::GetPlayerHonor}}) {
        GameDataMgr* data = Data();
        const int before = (data->*c.read)();
        // Leaves a write pending, so dirty() can only turn false below if SaveRewardData flushes
        // by itself.
        engine::Prefs::SetInt("unflushed", 1);
        SignInUI::SaveRewardData(c.type, 7, false);
        EXPECT_EQ((data->*c.read)(), before + 7) << c.type;
        EXPECT_FALSE(engine::Prefs::dirty()) << c.type;
        // A currency amount is shown unscaled: 7 stays 7, while an item's count is multiplied by
        // its units per buy.
        EXPECT_EQ(SignInUI::GetTypeCount(c.type, 7), 7);
    }
}

TEST_F(RewardPairsTest, NothingAndAMissingItemGrantNothingButStillFlush) {
    GameDataMgr* data = Data();
    const int dollars = data->GetDollar();
    engine::LogCapture log;
    // Type 5 is the pair that grants nothing, and 999 is an id without a catalogue row. Both must
    // return without a grant, yet still flush what was pending.
    for (int type : {5, MISSING}) {
        engine::Prefs::SetInt("unflushed", 1);
        SignInUI::SaveRewardData(type, 3, false);
        EXPECT_FALSE(engine::Prefs::dirty()) << type;
    }
    EXPECT_EQ(data->GetDollar(), dollars);
    EXPECT_TRUE(log.Contains("not find this type 999"));
}

TEST_F(RewardPairsTest, ItemsCountInPerBuyUnitsAndLevelledOnesRiseALevel) {
    const int grenades = Stored(GRENADE);
    // Two buys of three units each make 6, and the grant below must add the same 6 that is
    // displayed.
    EXPECT_EQ(SignInUI::GetTypeCount(GRENADE, 2), 6);
    SignInUI::SaveRewardData(GRENADE, 2, true);
    EXPECT_EQ(Stored(GRENADE), grenades + 6);
    EXPECT_FALSE(Data()->IsSigninInCurMonth(GRENADE)) << "a count item records no sign time";

    ASSERT_FALSE(Data()->IsUnlockEquip(Row(BATON)));
    SignInUI::SaveRewardData(BATON, 1, false);
    EXPECT_EQ(Data()->GetEquipLevel(Row(BATON)), 0) << "owned at level 0";
    EXPECT_FALSE(Data()->IsSigninInCurMonth(BATON));
    // The first grant only unlocked the item at level 0, so two more raise it to 2. Passing true
    // marks a sign-in grant, which is what records the sign time for a levelled item.
    SignInUI::SaveRewardData(BATON, 2, true);
    EXPECT_EQ(Data()->GetEquipLevel(Row(BATON)), 2);
    EXPECT_TRUE(Data()->IsSigninInCurMonth(BATON)) << "a sign-in grant of a levelled item is recorded";
}

TEST_F(RewardPairsTest, TheIconOfAnOwnedLevelledItemIsRefused) {
    struct Case {
        int type;
        const char* sprite;
    };
    for (Case c : {Case{1, "huoBi_meiYuan"}, Case{2, "huoBi_zuanShi"}, Case{3, "huoBi_EXP"},
                   Case{4, "huoBi_rongYu"}, Case{5, ""}, Case{GRENADE, "Grenade"}, Case{BATON, "Baton"}}) {
        // A starting text that matches no expected sprite makes a call that leaves the name
        // untouched fail the comparison.
        std::string name = "before";
        RaffleSubItem::AtlasRef atlas;
        EXPECT_TRUE(RaffleSubItem::SetRewardSpriteName(c.type, name, atlas)) << c.type;
        EXPECT_EQ(name, c.sprite);
    }
    // One grant leaves the item at level 0, and owning it at that level is already enough for the
    // icon to be refused.
    SignInUI::SaveRewardData(BATON, 1, false);
    std::string name = "before";
    RaffleSubItem::AtlasRef atlas;
    EXPECT_FALSE(RaffleSubItem::SetRewardSpriteName(BATON, name, atlas));
    EXPECT_TRUE(RaffleSubItem::SetRewardSpriteName(GRENADE, name, atlas)) << "count items are always offered";
}

}  // namespace
