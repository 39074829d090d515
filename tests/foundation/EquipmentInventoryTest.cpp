// Owned equipment, buying and upgrading, props and bullets, and the loadout with its slot rules.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "foundation/tables/EquipInfoTable.h"

using engine::Prefs;

// Runs a store on empty preferences through purchases, use and restarts. Most store methods here
// take a row index of the item table, while the saved keys are built from item ids.
class EquipmentInventoryTest : public StoreTest {
  protected:
    // Turns an item id into its row index. It asks for Store() on each call, so it also works
    // after a restart has replaced the store.
    static int Row(int tableId) { return Store()->m_oEquipInfoDataTable->FindEquipmentIndex(tableId); }
};

TEST_F(EquipmentInventoryTest, FirstStartOwnsGrenadesAndMedkitsOnly) {
    GameDataMgr* store = Store();
    EXPECT_EQ(store->GetPropCount(EuProp::eu_grenade), 3);
    EXPECT_EQ(store->GetPropCount(EuProp::eu_health_pack_1), 3);
    EXPECT_EQ(store->GetPropCount(EuProp::eu_molotov_cocktail), 0);
    EXPECT_EQ(store->GetPropCount(EuProp::eu_null), -1);
    EXPECT_EQ(store->GetBulletsCount(EuBullet::eu_pistol_1), 0);
    EXPECT_EQ(store->GetBulletsCount(EuBullet::eu_null), 0);
    for (int i = 0; i < store->m_oEquipInfoDataTable->GetCount(); ++i) {
        const auto* row = store->m_oEquipInfoDataTable->Item(i);
        // A maximum level of 0 marks items kept by count, such as props and bullets: they are
        // unlocked from the start and have no level. For the others a level of -1 means not owned.
        if (row->m_iMaxLevel == 0) {
            EXPECT_TRUE(store->IsUnlockEquip(i)) << row->m_iID;
            EXPECT_EQ(store->GetEquipLevel(i), -1) << row->m_iID;
        } else {
            EXPECT_FALSE(store->IsUnlockEquip(i)) << row->m_iID;
            EXPECT_EQ(store->GetEquipLevel(i), -1) << row->m_iID;
            EXPECT_EQ(store->GetEquipItemCount(i), -1) << row->m_iID;
        }
    }
    EXPECT_EQ(store->GetSelectedItemsIndex(), (std::array<int, 3>{Row(501), Row(521), -1}));
    EXPECT_EQ(store->GetSelectedWeaponIndex(), (std::array<int, 3>{-1, -1, -1}));
    // Equipment ids are item * 10 + level, so 1000 is item 100 at level 0 and 5010 is grenade 501
    // at level 0.
    EXPECT_EQ(store->GetMeleeEquipData()->m_iID, 1000);  // bare hands
    EXPECT_EQ(store->GetRangedEquipData(), nullptr);
    EXPECT_EQ(store->GetPropEquipData()[0]->m_iID, 5010);
    EXPECT_EQ(store->GetPropEquipData()[2], nullptr);
}

TEST_F(EquipmentInventoryTest, UsingPropsCountsDownAndFlushes) {
    GameDataMgr* store = Store();
    store->SetPropCount(EuProp::eu_health_pack_1, 1);
    store->SetDollar(1);  // written, waiting for a flush
    // Slot 1 holds the medkit by default. The dollar write before this leaves the preferences
    // dirty, so a clean flag afterwards shows that using a prop flushes.
    EXPECT_EQ(store->UseProp(1), EuProp::eu_health_pack_1);
    EXPECT_EQ(store->GetPropCount(EuProp::eu_health_pack_1), 0);
    EXPECT_FALSE(Prefs::dirty());
    EXPECT_EQ(store->UseProp(1), EuProp::eu_null);
    EXPECT_EQ(store->UseProp(2), EuProp::eu_null);  // empty slot
    // There are three slots, 0 to 2, so 3 and -1 lie just outside and must give eu_null instead of
    // reading past the array.
    EXPECT_EQ(store->UseProp(3), EuProp::eu_null);
    EXPECT_EQ(store->UseProp(-1), EuProp::eu_null);

    store->AddPickEquipCount(301, 2);  // two boxes of 30
    EXPECT_EQ(store->GetBulletsCount(EuBullet::eu_pistol_1), 60);
    store->SetBulletsCount(EuBullet::eu_pistol_1, 17);
    // Counts are saved under the same key prefix as levels, so the value of EquipItemLevel301 is a
    // number of bullets.
    EXPECT_EQ(Prefs::GetInt("EquipItemLevel301"), 17);
    store->SetBulletsCount(EuBullet::eu_null, 5);  // no such item: ignored
    EXPECT_FALSE(Prefs::HasKey("EquipItemLevel0"));
}

TEST_F(EquipmentInventoryTest, BuyingNeedsTheWholePriceAndStopsAtTheMaximum) {
    GameDataMgr* store = Store();
    const int knife = Row(101);
    store->SetDollar(99);
    // The arguments are the currency unit, the price, the amount to add and the row index. One
    // dollar short, the purchase takes nothing and unlocks nothing.
    EXPECT_FALSE(store->IsBuyOrUpgradeEquipComplete(1, 100, 1, knife));
    EXPECT_EQ(store->GetDollar(), 99);
    EXPECT_FALSE(store->IsUnlockEquip(knife));

    store->SetDollar(100);
    ASSERT_TRUE(store->IsBuyOrUpgradeEquipComplete(1, 100, 1, knife));  // -1 + 1: owned at level 0
    EXPECT_EQ(store->GetDollar(), 0);
    EXPECT_TRUE(store->IsUnlockEquip(knife));
    EXPECT_EQ(store->GetEquipLevel(knife), 0);
    EXPECT_FALSE(Prefs::dirty());

    // Gold bars for any unit but 1.
    store->SetGoldBar(10);
    // Level 0 plus 5 reaches the maximum of 5 in one purchase, which is paid from the gold bars
    // alone.
    EXPECT_TRUE(store->IsBuyOrUpgradeEquipComplete(2, 10, 5, knife));
    EXPECT_EQ(store->GetGoldBar(), 0);
    EXPECT_TRUE(store->IsMaxLevelOfEquip(knife));
    EXPECT_EQ(store->GetLevelMoreThanNStarsEquipCount(5), 1);
    // At the maximum it is refused before any currency check.
    store->SetGoldBar(1000);
    EXPECT_FALSE(store->IsBuyOrUpgradeEquipComplete(2, 1, 1, knife));
    EXPECT_EQ(store->GetGoldBar(), 1000);

    // The level is read back through a new store, so it must come from the preferences and not
    // from memory.
    Restart();
    EXPECT_EQ(Store()->GetEquipLevel(knife), 5);
}

TEST_F(EquipmentInventoryTest, ALevelledItemStopsAtItsMaximumWhateverGrantsIt) {
    GameDataMgr* store = Store();
    const int knife = Row(101);
    // An unowned item starts at -1, so adding 6 gives level 5. The next grant would make 6, for
    // which there is no stats row, and is held at 5.
    store->BuyOrUpgradeEquip(101, 6);  // bought to 5
    store->BuyOrUpgradeEquip(101, 1);  // then won as a reward
    EXPECT_EQ(store->GetEquipLevel(knife), 5);
    EXPECT_EQ(Prefs::GetInt("EquipItemLevel101"), 5);
    ASSERT_NE(store->GetEquipData(knife), nullptr);
    EXPECT_EQ(store->GetEquipData(knife)->m_iID, 1015);
    store->BuyOrUpgradeEquip(501, 100);  // counts have no maximum
    EXPECT_EQ(store->GetPropCount(EuProp::eu_grenade), 103);

    // A level saved past the maximum before comes back at the maximum.
    Prefs::SetInt("EquipItemLevel101", 6);
    Prefs::Save();
    engine::LogCapture log;
    Restart();
    EXPECT_EQ(Store()->GetEquipLevel(knife), 5);
    EXPECT_TRUE(log.Contains("EquipItemLevel101"));
}

TEST_F(EquipmentInventoryTest, AMeleeWeaponWithoutAStatsRowFallsBackToBareHands) {
    Prefs::SetInt("equippedMeleeId", 1016);  // a knife past its maximum, saved by an older build
    Prefs::Save();
    Restart();
    // The lookup of 1016 finds no row, and callers still need melee stats, so item 100 takes its
    // place for this run. The saved id is left as it was.
    ASSERT_NE(Store()->GetMeleeEquipData(), nullptr);
    EXPECT_EQ(Store()->GetMeleeEquipData()->m_iID, 1000);
    EXPECT_EQ(Store()->m_euSelectedMeleeWeapon, EuWeaponType::eu_bare_handed);
    EXPECT_EQ(Prefs::GetInt("equippedMeleeId"), 1016) << "the saved loadout is kept";
}

TEST_F(EquipmentInventoryTest, LoadoutKeepsTheLevelItWasSavedAt) {
    GameDataMgr* store = Store();
    const int pistol = Row(201), bullets = Row(301), helmet = Row(401), knife = Row(101);
    store->BuyOrUpgradeEquip(101, 3);  // level 2
    store->BuyOrUpgradeEquip(201, 1);  // level 0
    store->BuyOrUpgradeEquip(401, 2);  // level 1
    // The lists hold row indices: melee, gun and bullets, then armour, then props, with -1 for an
    // empty slot. They are saved as equipment ids with the level owned now, so the knife at level
    // 2 becomes 1012 and the props, which have no level, end in 0.
    store->SaveSelectedWeapon({knife, pistol, bullets}, {helmet, -1, -1}, {Row(511), -1, Row(521)});
    EXPECT_FALSE(Prefs::dirty());
    EXPECT_EQ(Prefs::GetInt("equippedMeleeId"), 1012);
    EXPECT_EQ(Prefs::GetInt("equippedRangedId"), 2010);
    EXPECT_EQ(Prefs::GetInt("equippedBullets"), 3010);
    EXPECT_EQ(Prefs::GetInt("EquippedArmors_0"), 4011);
    EXPECT_EQ(Prefs::GetInt("EquippedArmors_1"), -1);
    EXPECT_EQ(Prefs::GetInt("EquippedProps_0"), 5110);
    EXPECT_EQ(Prefs::GetInt("EquippedProps_1"), -1);
    EXPECT_EQ(store->m_euSelectedMeleeWeapon, EuWeaponType::eu_knife);
    EXPECT_EQ(store->m_euSelectedRangedWeapon, EuWeaponType::eu_pistol_1);
    EXPECT_EQ(store->m_arrSelectedProp, (std::array<EuProp, 3>{EuProp::eu_molotov_cocktail, EuProp::eu_null,
                                                               EuProp::eu_health_pack_1}));
    EXPECT_EQ(store->GetCurSlotPropId(2), EuProp::eu_health_pack_1);
    EXPECT_EQ(store->GetSelectedWeaponIndex(), (std::array<int, 3>{knife, pistol, bullets}));
    EXPECT_EQ(store->GetSelectedArmorsIndex(), (std::array<int, 3>{helmet, -1, -1}));
    EXPECT_TRUE(store->IsEquipped(101));
    EXPECT_TRUE(store->IsEquippedByIndex(helmet));
    EXPECT_FALSE(store->IsEquipped(102));

    // An upgrade raises the owned level, not the equipped row, until the loadout is saved again.
    store->BuyOrUpgradeEquip(101, 1);
    // The owned level gives 1013 at once, but the loadout keeps the id it was saved with and goes
    // on using the stats of 1012.
    EXPECT_EQ(store->GetEquipData(knife)->m_iID, 1013);
    EXPECT_EQ(store->GetMeleeEquipData()->m_iID, 1012);

    // An empty loadout: bare hands, no gun, and a later start keeps the empty props slots.
    store->SaveSelectedWeapon({-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1});
    EXPECT_EQ(store->m_euSelectedMeleeWeapon, EuWeaponType::eu_bare_handed);
    EXPECT_EQ(store->m_euSelectedRangedWeapon, EuWeaponType::eu_null);
    // On loading, the first two prop slots read -1 and get their defaults, grenade 5010 and medkit
    // 5210. The third has no default and stays -1.
    Restart();
    EXPECT_EQ(Store()->m_arrEquippedPropsId, (std::array<int, 3>{5010, 5210, -1}));  // a -1 read is refilled
}

TEST_F(EquipmentInventoryTest, GunsTakeTheirOwnBullets) {
    struct Case {
        int gun, bullet;
        bool match;
    };
    // Several guns can share one kind of bullet, and the pairs include a gun with another gun's
    // bullets. Gun 210 matches none, so its default bullet id below is 0.
    for (Case c : {Case{201, 301, true}, Case{204, 302, true}, Case{205, 303, true}, Case{208, 304, true},
                   Case{209, 305, true}, Case{209, 301, false}, Case{204, 303, false}, Case{210, 305, false}})
        EXPECT_EQ(GameDataMgr::IsMatchOfGunAndBullet(c.gun, c.bullet), c.match) << c.gun << " " << c.bullet;
    EXPECT_EQ(GameDataMgr::GetDefaultBulletIdOfGun(203), 301);
    EXPECT_EQ(GameDataMgr::GetDefaultBulletIdOfGun(206), 303);
    EXPECT_EQ(GameDataMgr::GetDefaultBulletIdOfGun(209), 305);
    EXPECT_EQ(GameDataMgr::GetDefaultBulletIdOfGun(210), 0);
}
