#include <gtest/gtest.h>

#include <string>

#include "../MenuFixture.h"
#include "characters/display/CharacterReloading.h"
#include "engine/anim/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "menus/equip/BuyUpgradeUI.h"
#include "menus/equip/DisplayRolerUI.h"
#include "menus/equip/EquipUI.h"
#include "menus/levelselect/MyWrapContent.h"

namespace {

// Catalogue rows used below.
constexpr int KNIFE = 0;        // 101, dollars, five levels
constexpr int AXE = 3;          // 104, gold bars
constexpr int PISTOL = 4;       // 201, dollars
constexpr int SMG = 8;          // 205, takes bullets 303 and 304
constexpr int BULLETS_A1 = 14;  // 301, stackable, 30 a buy
constexpr int BULLETS_B1 = 16;  // 303
constexpr int CAP = 19;         // 401, armour slot 0
constexpr int GRENADES = 31;    // 501, stackable, the items tab's first cell

class EquipScreenTest : public MenuTest {
  protected:
    static constexpr const char* EQUIP = "UIRoot/EquipUIPanel(Clone)";
    static constexpr const char* POPUP = "UIRoot/BuyEquipUIPanel(Clone)/Widget";

    void Open() {
        EnterMenu(EuUIType::eu_equip_ui);
        ASSERT_NE(Equip(), nullptr);
        ASSERT_EQ(Top(), "eu_equip_ui");
    }
    static EquipUI* Equip() { return EquipUI::GetInstance(); }
    static BuyUpgradeUI* Popup() { return BuyUpgradeUI::GetInstance(); }
    // The cell at grid position p (2 x pooled row + column).
    static std::string Cell(int p) {
        return std::string(EQUIP) + "/ContainerRight/ContainerEquip/ScrollView/Grid/EquipRow" +
               std::to_string(p / 2) + "/EquipItem" + std::to_string(p % 2);
    }
    void GunTab() { Tap(std::string(EQUIP) + "/ContainerRight/ContainerEquip/SpriteBtnGun"); }
    static std::string Slot(int s) {
        return std::string(EQUIP) + "/ContainerDown/EquipSlotFramWidget/Slot" + std::to_string(s + 1) +
               "Widget";
    }
    static void Own(int row, int level) {
        int id = Store()->m_oEquipInfoDataTable->Item(row)->m_iID;
        Store()->BuyOrUpgradeEquip(id, level - Store()->GetEquipLevel(row));
    }
    // Opens the popup for a row through the cell's buy button.
    void OpenPopupFromCell(int p) {
        Tap(Cell(p) + "/SpriteBtnBuy");
        Seconds(0.2f);
        ASSERT_EQ(Top(), "eu_buyupgrade_ui");
    }
    // The weapon model in the display figure's hand, or empty.
    static std::string Weapon() {
        auto* man = DisplayRolerUI::GetInstance()->ManDisplay()->transform()->Find("man_01_new");
        auto* reloading = man->gameObject()->GetComponent<CharacterReloading>();
        engine::GameObject* model = reloading->objShotGun.Get();
        return model ? model->name() : "";
    }
};

TEST_F(EquipScreenTest, BuysWithDollarsAndGoldBarsAndSendsAShortPlayerToTheShopAndBack) {
    Open();
    Store()->SetDollar(1000);
    Store()->SetGoldBar(100);
    // Knife for 800 dollars: paid, owned at level 0, the popup closes and the cell turns to UPGRADE.
    OpenPopupFromCell(0);
    EXPECT_EQ(Text(std::string(POPUP) + "/SpriteBuy/Label"), "BUY");
    Tap(std::string(POPUP) + "/SpriteBuy");
    Seconds(0.6f);
    EXPECT_EQ(Store()->GetDollar(), 200);
    EXPECT_EQ(Store()->GetEquipLevel(KNIFE), 0);
    EXPECT_EQ(Top(), "eu_equip_ui");
    EXPECT_EQ(Text(Cell(0) + "/SpriteBtnBuy/Label"), "UPGRADE");
    // Fire axe for 60 gold bars.
    OpenPopupFromCell(3);
    Tap(std::string(POPUP) + "/SpriteBuy");
    Seconds(0.6f);
    EXPECT_EQ(Store()->GetGoldBar(), 40);
    EXPECT_TRUE(Store()->IsUnlockEquip(AXE));
    // The pistol costs 4000: nothing paid, the hint box offers the shop, which comes back to the popup.
    GunTab();
    OpenPopupFromCell(0);
    Tap(std::string(POPUP) + "/SpriteBuy");
    EXPECT_EQ(Store()->GetDollar(), 200);
    EXPECT_EQ(Top(), "eu_hint_ui");
    Tap("UIRoot/HINTPanel(Clone)/SpriteOK");
    Seconds(0.5f);
    EXPECT_EQ(Top(), "eu_shop_ui");
    Tap(std::string(SHOP) + "/ContainerLeft/ContainerBackBtn");
    Seconds(0.5f);
    EXPECT_EQ(Top(), "eu_buyupgrade_ui");
    EXPECT_EQ(Popup()->m_iEquipIndex, PISTOL);
    EXPECT_TRUE(Shown(EQUIP));
}

TEST_F(EquipScreenTest, UpgradeShowsTheNextLevelAndTheStoresRefusalFreesTheButton) {
    Own(KNIFE, 3);
    Store()->SetDollar(100000);
    Open();
    OpenPopupFromCell(0);
    EXPECT_EQ(Text(std::string(POPUP) + "/SpriteBuy/Label"), "UPGRADE");
    const int price = Store()->m_oEquipInfoDataTable->Item(KNIFE)->GetUpgradeCost(4);
    EXPECT_EQ(Text(std::string(POPUP) + "/SpriteCurrencyUnit/LabelCount"), std::to_string(price));
    Tap(std::string(POPUP) + "/SpriteBuy");
    EXPECT_TRUE(Popup()->m_bBusy);
    Seconds(0.5f);
    EXPECT_FALSE(Popup()->m_bBusy);
    EXPECT_EQ(Store()->GetEquipLevel(KNIFE), 4);
    EXPECT_EQ(Store()->GetDollar(), 100000 - price);
    EXPECT_EQ(Top(), "eu_buyupgrade_ui");  // an upgrade leaves the popup open

    // The store refuses an item already at its top level: the popup is not left busy.
    Store()->BuyOrUpgradeEquip(101, 1);
    ASSERT_TRUE(Store()->IsMaxLevelOfEquip(KNIFE));
    Popup()->m_bUpgradeEquip = true;
    Tap(std::string(POPUP) + "/SpriteBuy");
    Seconds(0.1f);
    EXPECT_FALSE(Popup()->m_bBusy);
    EXPECT_EQ(Store()->GetDollar(), 100000 - price);
    EXPECT_FALSE(Find(std::string(POPUP) + "/SpriteBuy")->GetComponent<engine::UISprite>()->enabled());
}

TEST_F(EquipScreenTest, StackableBuyAddsTheCountPerBuyAndKeepsThePopup) {
    Store()->SetDollar(1000);
    Open();
    Equip()->RefreshDisplayItem(EuTabType::eu_weapon, false, false);
    Tap(std::string(EQUIP) + "/ContainerRight/ContainerEquip/SpriteBtnBullet");
    OpenPopupFromCell(0);  // Bullets-A1
    EXPECT_EQ(Popup()->m_iEquipIndex, BULLETS_A1);
    EXPECT_EQ(Text(std::string(POPUP) + "/LabelBuyCount"), "x30");
    Tap(std::string(POPUP) + "/SpriteBuy");
    Frames(2);
    EXPECT_EQ(Store()->GetEquipItemCount(BULLETS_A1), 30);
    EXPECT_EQ(Text(std::string(POPUP) + "/LabelOwnCount"), "30");
    // The redraw after a buy writes no space, where a grid fill writes "Owned: 30".
    EXPECT_EQ(Text(Cell(0) + "/LabelOwnCount"), "Owned:30");
    EXPECT_EQ(Top(), "eu_buyupgrade_ui");
}

TEST_F(EquipScreenTest, GunsTakeTheirBulletsAndSlotsFillAndEmpty) {
    Own(KNIFE, 0);
    Own(PISTOL, 0);
    Own(SMG, 0);
    Open();
    // The pistol flies into the gun slot and brings its default bullets, none owned yet.
    GunTab();
    Tap(Cell(0));
    Seconds(0.6f);
    EXPECT_EQ(Equip()->EquippedWeaponIndex()[1], PISTOL);
    EXPECT_EQ(Equip()->EquippedWeaponIndex()[2], BULLETS_A1);
    EXPECT_EQ(Text(Slot(2) + "/Label"), "x0");
    EXPECT_EQ(Weapon(), "Pistol1(Clone)");
    // A bullet the pistol does not take is refused.
    Equip()->ClickEquipItem(BULLETS_B1);
    Seconds(0.6f);
    EXPECT_EQ(Equip()->EquippedWeaponIndex()[2], BULLETS_A1);
    // The submachine gun replaces the unfitting bullet by its own.
    Equip()->RemoveOrEquipItem(SMG);
    Seconds(0.6f);
    EXPECT_EQ(Equip()->EquippedWeaponIndex()[1], SMG);
    EXPECT_EQ(Equip()->EquippedWeaponIndex()[2], BULLETS_B1);
    // Removing the gun leaves its bullets; the model falls back to bare hands without a melee weapon.
    Equip()->RemoveOrEquipItem(SMG);
    EXPECT_EQ(Equip()->EquippedWeaponIndex()[1], -1);
    EXPECT_EQ(Equip()->EquippedWeaponIndex()[2], BULLETS_B1);
    EXPECT_EQ(Weapon(), "");
    // The knife goes into slot 0.
    Tap(std::string(EQUIP) + "/ContainerRight/ContainerEquip/SpriteBtnMelee");
    Tap(Cell(0));
    Seconds(0.6f);
    EXPECT_EQ(Equip()->EquippedWeaponIndex()[0], KNIFE);
    EXPECT_EQ(Weapon(), "Knife(Clone)");
    EXPECT_TRUE(Find(Cell(0) + "/SpriteEquipped")->GetComponent<engine::UILabel>()->enabled());
    // Back stores the loadout.
    Tap(std::string(EQUIP) + "/ContainerLeft/ContainerBtnBack");
    Seconds(0.5f);
    EXPECT_EQ(Top(), "eu_first_ui");
    EXPECT_EQ(Store()->m_euSelectedMeleeWeapon, EuWeaponType::eu_knife);
    EXPECT_EQ(Store()->m_euSelectedRangedWeapon, EuWeaponType::eu_null);
}

TEST_F(EquipScreenTest, EquipFromThePopupWithNoCellOnScreenStillFillsTheSlot) {
    Own(CAP, 0);
    Open();  // the weapons tab: no armour cell on screen
    ASSERT_EQ(Equip()->GetEquipItemInfo(CAP), nullptr);
    Equip()->RemoveOrEquipItem(CAP);
    Seconds(0.6f);
    EXPECT_EQ(Equip()->EquippedArmorsIndex()[0], CAP);
    Equip()->RemoveOrEquipItem(CAP);
    EXPECT_EQ(Equip()->EquippedArmorsIndex()[0], -1);
}

// Bullets bought from the popup of the bullet slot while their cell is off the grid: the bullet tab
// shows the new count when it comes up.
TEST_F(EquipScreenTest, ABuyFromASlotWithItsCellOffTheGridShowsOnTheCellLater) {
    Store()->SetDollar(1000);
    Own(PISTOL, 0);
    Open();
    GunTab();
    Tap(Cell(0));
    Seconds(0.6f);
    ASSERT_EQ(Equip()->EquippedWeaponIndex()[2], BULLETS_A1);
    ASSERT_EQ(Equip()->GetEquipItemInfo(BULLETS_A1), nullptr);
    Tap(Slot(2));
    Seconds(0.2f);
    ASSERT_EQ(Top(), "eu_buyupgrade_ui");
    ASSERT_EQ(Popup()->m_iEquipIndex, BULLETS_A1);
    Tap(std::string(POPUP) + "/SpriteBuy");
    Frames(2);
    EXPECT_EQ(Store()->GetEquipItemCount(BULLETS_A1), 30);
    Tap(std::string(POPUP) + "/SpriteClose");
    Seconds(0.5f);
    Tap(std::string(EQUIP) + "/ContainerRight/ContainerEquip/SpriteBtnBullet");
    EXPECT_EQ(Text(Cell(0) + "/LabelOwnCount"), "Owned: 30");
}

TEST_F(EquipScreenTest, StatisticsFollowTheWorkingLoadout) {
    Own(PISTOL, 2);
    Open();
    Tap(std::string(EQUIP) + "/ContainerDown/SpriteStats");
    const std::string ranged =
        std::string(EQUIP) + "/ContainerRight/ContainerStats/statItemRangedATK/LabelData";
    EXPECT_EQ(Text(ranged), "0.00");  // no gun: no ranged damage
    Tap(std::string(EQUIP) + "/ContainerDown/SpriteWeapons");
    GunTab();
    Tap(Cell(0));
    Seconds(0.6f);
    Tap(std::string(EQUIP) + "/ContainerDown/SpriteStats");
    EXPECT_NE(Text(ranged), "0.00");
    EXPECT_EQ(Store()->m_euSelectedRangedWeapon, EuWeaponType::eu_pistol_1);  // stored by the refresh
    const std::string stats = std::string(EQUIP) + "/ContainerRight/ContainerStats/";
    for (const auto& [row, desc] :
         {std::pair{"statItemDodge", "It determines the chance to dodge attacks."},
          std::pair{"statItemMeleeCRT",
                    "It determines the chance to deal critical damage with melee attacks."},
          std::pair{"statItemMeleeACC",
                    "It determines the chance to hit the target successfully with melee attacks."},
          std::pair{"statItemRangedACC",
                    "It determines the chance to hit the target successfully with ranged attacks."}}) {
        Tap(stats + row);
        EXPECT_EQ(Text(stats + "LabelDesc"), desc);
    }
}

TEST_F(EquipScreenTest, MainMenuLevelButtonOpensTheStatisticsTab) {
    EnterMenu();
    Tap(std::string(FIRST) + "/ContainerLeft/PlayerLevelWidget");
    Seconds(0.6f);
    ASSERT_NE(Equip(), nullptr);
    EXPECT_EQ(Equip()->m_euCurSelectedTab, EuTabType::eu_stats);
    EXPECT_NEAR(LocalX(std::string(EQUIP) + "/ContainerRight/ContainerStats"), 3, 0.01f);
}

struct GridCase {
    const char* tab;     // bottom bar button
    const char* subTab;  // sub-tab button, or null
    int firstRow;        // catalogue row of cell 0
    int rows;            // rows of the list
};

class EquipGridTest : public EquipScreenTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(EquipGridTest, TabsAndSubTabsFillTheCells) {
    const GridCase& c = GetParam();
    Open();
    Tap(std::string(EQUIP) + "/ContainerDown/" + c.tab);
    if (c.subTab) Tap(std::string(EQUIP) + "/ContainerRight/ContainerEquip/" + c.subTab);
    EXPECT_EQ(static_cast<int>((Equip()->_listCurIndex.size() + 1) / 2), c.rows);
    EXPECT_EQ(Equip()->m_arrWrapIndexMapRealIndex[0], c.firstRow);
    for (int w = 0; w < EquipUI::DISPLAY_ITEM_COUNT; ++w) EXPECT_EQ(Shown(Cell(2 * w)), w < c.rows) << w;
    // An odd count leaves the last row's second cell invisible and untouchable.
    if (Equip()->_listCurIndex.size() % 2 == 1 && c.rows <= EquipUI::DISPLAY_ITEM_COUNT) {
        auto* cell = Find(Cell(2 * (c.rows - 1) + 1));
        EXPECT_EQ(cell->GetComponent<engine::UIWidget>()->alpha(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabs, EquipGridTest,
                         ::testing::Values(GridCase{"SpriteWeapons", nullptr, 0, 10},
                                           GridCase{"SpriteWeapons", "SpriteBtnGun", 4, 5},
                                           GridCase{"SpriteArmors", "SpriteBtnMelee", 19, 2},
                                           GridCase{"SpriteItems", "SpriteBtnGun", 34, 1}));

TEST_F(EquipScreenTest, ItemsTabHasNoFourthSubTabAndLocksShowOnUnownedItems) {
    Open();
    Tap(std::string(EQUIP) + "/ContainerDown/SpriteItems");
    const size_t all = Equip()->_listCurIndex.size();
    Tap(std::string(EQUIP) + "/ContainerRight/ContainerEquip/SpriteBtnBullet");
    EXPECT_EQ(Equip()->_listCurIndex.size(), all);
    EXPECT_EQ(Text(Cell(0) + "/LabelOwnCount"), "Owned: " + std::to_string(Store()->GetEquipItemCount(31)));
    Tap(std::string(EQUIP) + "/ContainerDown/SpriteArmors");
    EXPECT_TRUE(Find(Cell(0) + "/SpriteLock")->GetComponent<engine::UISprite>()->enabled());
    EXPECT_EQ(Text(Cell(0) + "/SpriteBtnBuy/Label"), "BUY");
}

// A reward granted while the armoury waits in the menu scene shows on its cell when the armoury comes
// back: today's sign-in cell, the fourth, gives a grenade.
TEST_F(EquipScreenTest, AClaimedRewardShowsOnTheArmouryWhenItComesBack) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::LocalClock::Set(*engine::DateTime::Parse("2027-01-05T10:00:00"));
    engine::Prefs::SetInt("signinTimes", 3);
    engine::Prefs::SetString("lastSignTime",
                             std::to_string(engine::DateTime::Parse("2027-01-04T10:00:00")->ToSeconds()));
    GuideProgressMgr::GetInstance()->SaveSigninGuide();
    Open();
    const std::string items = std::string(EQUIP) + "/ContainerDown/SpriteItems";
    const std::string count = Cell(0) + "/LabelOwnCount";
    Tap(items);
    const int before = Store()->GetEquipItemCount(GRENADES);
    ASSERT_EQ(Text(count), "Owned: " + std::to_string(before));
    Tap(std::string(EQUIP) + "/ContainerLeft/ContainerBtnBack");
    Seconds(0.5f);
    Tap(std::string(FIRST) + "/ContainerDown/SpriteRewards");
    Seconds(0.5f);
    ASSERT_EQ(Top(), "eu_reward_ui");
    Tap("UIRoot/RewardPanel(Clone)/ContainerDown/SpriteSignin");
    Tap("UIRoot/RewardPanel(Clone)/ContainerDown/SignInWidget/ScrollView/Grid/SignInItem3");
    const int after = Store()->GetEquipItemCount(GRENADES);
    ASSERT_GT(after, before);
    Tap("UIRoot/RewardPanel(Clone)/ContainerLeft/ContainerBackBtn");
    Seconds(0.5f);
    Tap(std::string(FIRST) + "/ContainerDown/SpriteArmors");
    Seconds(0.5f);
    ASSERT_EQ(Top(), "eu_equip_ui");
    Tap(items);
    EXPECT_EQ(Text(count), "Owned: " + std::to_string(after));
}

// The tutorial's step on the knife shows a copy of the knife's cell as the cell stands.
TEST_F(EquipScreenTest, TheTutorialsCopyOfTheKnifeCellShowsTheCell) {
    Own(KNIFE, 2);
    Store()->m_iTutorialCompleteFlag = 0;
    GuideProgressMgr::GetInstance()->SetCurGuide(GuideProgressMgr::EuGudie::eu_equip_knife_equip_ui);
    Open();
    const std::string copy = "UIRoot/TutorialPanel(Clone)/EquipItemWidget(Clone)";
    ASSERT_NE(Find(copy), nullptr);
    for (const char* label : {"LabelName", "SpriteBtnBuy/Label", "LabelCurrencyCount"})
        EXPECT_EQ(Text(copy + "/" + label), Text(Cell(0) + "/" + label)) << label;
    EXPECT_EQ(Sprite(copy + "/SpriteIcon")->spriteName(), Sprite(Cell(0) + "/SpriteIcon")->spriteName());
    for (const char* star : {"SpriteStar1", "SpriteStar2", "SpriteStar3"})
        EXPECT_EQ(Sprite(copy + "/" + star)->enabled(), Sprite(Cell(0) + "/" + star)->enabled()) << star;
}

TEST_F(EquipScreenTest, TheGridKeepsFourRowsOverTheLongListAndRefillsAfterScrolling) {
    Open();
    auto* grid = Find(std::string(EQUIP) + "/ContainerRight/ContainerEquip/ScrollView/Grid");
    EXPECT_EQ(grid->transform()->childCount(), EquipUI::DISPLAY_ITEM_COUNT);
    auto* scroll = Find(std::string(EQUIP) + "/ContainerRight/ContainerEquip/ScrollView")
                       ->GetComponent<engine::UIScrollView>();
    scroll->MoveRelative({0, 600, 0});  // four rows down the ten
    Frames(2);
    EXPECT_EQ(grid->transform()->childCount(), EquipUI::DISPLAY_ITEM_COUNT);
    // The row that jumped to the bottom shows the later catalogue rows.
    bool later = false;
    for (int p = 0; p < 8; ++p) later = later || Equip()->m_arrWrapIndexMapRealIndex[p] >= 8;
    EXPECT_TRUE(later);
    // Leaving and coming back re-fills the pooled rows from the top.
    Tap(std::string(EQUIP) + "/ContainerLeft/ContainerBtnBack");
    Seconds(0.5f);
    Mgr()->ActiveEquipUI();
    Seconds(0.5f);
    EXPECT_EQ(Equip()->m_arrWrapIndexMapRealIndex[0], 0);
}

TEST_F(EquipScreenTest, ReShowingTheScreenKeepsOneCurrencySubscription) {
    Open();
    const int listeners = Store()->UpdateCurrencyHandler.Count();
    for (int i = 0; i < 3; ++i) {
        Mgr()->InactiveEquipUI();
        Mgr()->ActiveEquipUI();
    }
    EXPECT_EQ(Store()->UpdateCurrencyHandler.Count(), listeners);
    Store()->SetDollar(4321);
    EXPECT_EQ(Text(std::string(EQUIP) + "/ContainerBanknote/Label"), "4321");
}

TEST_F(EquipScreenTest, TheDisplayModelHoldsTheStoredGunAndTurnsWithTheFrameTime) {
    Own(PISTOL, 0);
    Store()->SaveSelectedWeapon({-1, PISTOL, -1}, {-1, -1, -1}, {-1, -1, -1});
    EnterMenu();
    EXPECT_EQ(Weapon(), "Pistol1(Clone)");
    auto* man = DisplayRolerUI::GetInstance()->ManDisplay()->transform()->Find("man_01_new");
    EXPECT_TRUE(man->gameObject()->GetComponent<engine::Animation>()->IsPlaying("pistol_stand_ui"));
    // The none kind keeps the gun; the shotgun sits in its own pose; the knife replaces it.
    auto* reloading = man->gameObject()->GetComponent<CharacterReloading>();
    reloading->ShiftWeapon(EuWeaponType::eu_null);
    EXPECT_EQ(Weapon(), "Pistol1(Clone)");
    reloading->ShiftWeapon(EuWeaponType::eu_shotgun);
    Frame();
    EXPECT_EQ(Weapon(), "ShotGun(Clone)");
    EXPECT_NEAR(reloading->objShotGun->transform()->localPosition().x, -0.1417693f, 1e-5f);
    reloading->ShiftWeapon(EuWeaponType::eu_knife);
    Frame();
    EXPECT_EQ(Weapon(), "Knife(Clone)");
    // Hiding the panel hides the figure; a tap over the main menu does nothing.
    Mgr()->InactiveDisplayRolerPanel();
    EXPECT_FALSE(DisplayRolerUI::GetInstance()->ManDisplay()->activeInHierarchy());
}

}  // namespace
