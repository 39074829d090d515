/*
 * Drives the skill screen by taps and checks the outcome both in the progress store and in the
 * labels, sprites and colliders the player sees. A test that needs a certain level, honor or
 * dollar balance puts it in the store first, then calls Open, taps a cell to select the skill and
 * taps the upgrade button in the info box. Refused upgrades are followed through the prompt or
 * hint on top and back to the skill screen. The price lookup is checked apart from the screen, on
 * a table row built by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "../MenuFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/UITouchCollider.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/SkillInfoTable.h"
#include "menus/skills/SkillUI.h"

namespace {

class SkillScreenTest : public MenuTest {
  protected:
    static constexpr const char* SKILL = "UIRoot/SkillPanel(Clone)";
    void Open() {
        EnterMenu(EuUIType::eu_skill_ui);
        // A failed ASSERT here returns from Open only; the calling test goes on.
        ASSERT_EQ(Top(), "eu_skill_ui");
    }
    static std::string Bar(int level) {
        return std::string(SKILL) + "/ContainerDown/ScrollView/Grid/SkillBar" + std::to_string(level);
    }
    static std::string Cell(int level, int id) { return Bar(level) + "/cell" + std::to_string(id); }
    static std::string Info(const std::string& child) { return std::string(SKILL) + "/CellInfo/" + child; }
    // The store keeps levels by table index, not by skill id, so the id is translated first.
    static int Level(int id) {
        return Store()->GetSkillLevel(Store()->m_oSkillInfoTable->GetSkillIndexByID(id));
    }
};

TEST_F(SkillScreenTest, RowsGroupTheSkillsByUnlockLevelAndCoverTheLockedOnes) {
    Open();
    for (int level : {1, 5, 10, 15, 20, 25}) {
        ASSERT_TRUE(Find(Bar(level))) << level;
        EXPECT_EQ(Text(Bar(level) + "/LabelUnlock"), "Need level " + std::to_string(level) + " to unlock");
        // The row of level 1 carries the text too, but its label stays disabled because nothing
        // there is locked.
        EXPECT_EQ(Find(Bar(level) + "/LabelUnlock")->GetComponent<engine::UILabel>()->enabled(), level > 1);
    }
    for (int id = SkillUI::beginId; id <= SkillUI::endId; ++id)
        EXPECT_NE(Find("cell" + std::to_string(id)), nullptr);
    // Five cells a row at -184 .. 184.
    EXPECT_NEAR(LocalX(Cell(5, 210)), 184, 0.01f);
    EXPECT_EQ(Sprite(Cell(1, 201) + "/SpriteSkillIcon")->spriteName(), "jinZhanGongJi");
}

TEST_F(SkillScreenTest, ASkillIsLearnedAndRaisedAtItsUnlockLevel) {
    // Level 5 is exactly the unlock level of this row, so the boundary itself must allow the
    // upgrade. The first raise costs 2 honor and 300 dollars, which leaves 8 and 500.
    Store()->SetPlayerLevel(5);
    Store()->SetPlayerHonor(10);
    Store()->SetDollar(800);
    Open();
    Tap(Cell(5, 206));
    EXPECT_EQ(Sprite(Cell(5, 206) + "/SpriteSkillBg")->spriteName(), "jiNengBeiJing_GaoLiang");
    EXPECT_EQ(Text(Info("LabelUpgradeSpendHonor")), "2");
    EXPECT_EQ(Text(Info("LabelUpgradeSpendDollar")), "300");
    Tap(Info("SpriteBtnUpgrade"));
    EXPECT_EQ(Level(206), 1);
    EXPECT_EQ(Store()->GetPlayerHonor(), 8);
    EXPECT_EQ(Store()->GetDollar(), 500);
    EXPECT_EQ(Sprite(Cell(5, 206) + "/SpriteLevel1")->spriteName(), "jiNengDianB");
    EXPECT_EQ(Text(std::string(SKILL) + "/ContainerTop/ContainerHonor/Label"), "8");
    // The next level costs 3 honor and 600 dollars: too few dollars now, and the highlight goes at once.
    EXPECT_EQ(Sprite(Cell(5, 206) + "/SpriteSkillBg")->spriteName(), "jiNengBeiJing");
}

TEST_F(SkillScreenTest, RefusalsTellThePlayerAndShortDollarsLeadToTheShop) {
    // Ample honor leaves dollars as the only shortage once a skill is unlocked. The player level
    // is not set, and the first refusal relies on it starting below 5.
    Store()->SetPlayerHonor(100);
    Store()->SetDollar(100);
    Open();
    // Below the unlock level.
    Tap(Cell(5, 207));
    Tap(Info("SpriteBtnUpgrade"));
    EXPECT_EQ(Top(), "eu_prompt_ui");
    EXPECT_EQ(Text("UIRoot/PromptPanel(Clone)/PromptBox/LabelContent"), "Level 5 unlock!");
    // The prompt has to be closed first, since the next taps are meant for the skill screen
    // beneath it.
    Tap("UIRoot/PromptPanel(Clone)/PromptBox/SpriteOK");
    ASSERT_EQ(Top(), "eu_skill_ui");
    // Enough honor, too few dollars: the hint box, whose confirm opens the shop's dollar page.
    Tap(Cell(1, 201));
    Tap(Info("SpriteBtnUpgrade"));
    EXPECT_EQ(Level(201), 0);
    EXPECT_EQ(Top(), "eu_hint_ui");
    Tap("UIRoot/HINTPanel(Clone)/SpriteOK");
    Seconds(0.5f);
    EXPECT_EQ(Top(), "eu_shop_ui");
    Tap(std::string(SHOP) + "/ContainerLeft/ContainerBackBtn");
    Seconds(0.5f);
    EXPECT_EQ(Top(), "eu_skill_ui");
}

TEST_F(SkillScreenTest, AtTheTopLevelTheButtonReadsMaxAndTakesNoTap) {
    const int index = Store()->m_oSkillInfoTable->GetSkillIndexByID(203);
    Store()->SetPlayerHonor(1000);
    Store()->SetDollar(100000);
    // Each raise must succeed, so that the skill is already at its top level when the screen
    // opens.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Store()->UpdateSkill(index));
    Open();
    Tap(Cell(1, 203));
    EXPECT_EQ(Text(Info("SpriteBtnUpgrade/Label")), "MAX");
    // The disabled collider is what keeps taps from reaching the button; the honor price is hidden
    // as well.
    EXPECT_FALSE(Find(Info("SpriteBtnUpgrade"))->GetComponent<engine::UITouchCollider>()->enabled());
    EXPECT_FALSE(Find(Info("LabelUpgradeSpendHonor"))->GetComponent<engine::UILabel>()->enabled());
}

// Price cells count from the begin level; a level past the last cell has no price and cannot be raised.
TEST(SkillCostIndexTest, CountsFromTheBeginLevelAndHasNoCellPastTheEnd) {
    // Levels 1 to 3 need two price cells, one for each raise: 1 to 2 and 2 to 3.
    QDX_DATA_TABLE::SkillInfoTable::SkillItemInfo row;
    row.m_iBeginLevel = 1;
    row.m_iMaxLevel = 3;
    row.m_arrUpToMaxLevelSkillPointCount = {2, 3};
    row.m_arrUpToMaxLevelCurrencyCount = {100, 200};
    // Level 0 lies before the begin level and has no cell. Level 1 gives 1 - 1 = 0 and level 2
    // gives 1, while level 3 would give 2, past the last cell, so it returns -1.
    EXPECT_EQ(SkillUI::CostIndex(row, 0), -1);
    EXPECT_EQ(SkillUI::CostIndex(row, 1), 0);
    EXPECT_EQ(SkillUI::CostIndex(row, 2), 1);
    EXPECT_EQ(SkillUI::CostIndex(row, 3), -1);
    row.m_arrUpToMaxLevelCurrencyCount = {100};  // a short dollar column bounds it too
    // Level 2 still maps to cell 1, which the honor column has, but the dollar column now ends at
    // cell 0.
    EXPECT_EQ(SkillUI::CostIndex(row, 2), -1);
}

}  // namespace
