// The tables the game ships, checked against the rules the code relies on, so an edit of the data
// cannot break the game silently.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "TestStore.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/common/EuBullet.h"
#include "foundation/common/EuProp.h"
#include "foundation/common/EuWeaponType.h"
#include "foundation/tables/DiceGameDataTable.h"
#include "foundation/tables/EnemyDataTable.h"
#include "foundation/tables/EquipDataTable.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "foundation/tables/PlayerDataTable.h"
#include "foundation/tables/SkillDataTable.h"
#include "foundation/tables/SkillInfoTable.h"

using namespace QDX_DATA_TABLE;

namespace {

// Constructing this loads the tables, so one instance serves the whole suite. The tests only read
// it, which keeps them independent of their order.
struct Tables {
    PlayerDataTable player;
    EnemyDataTable enemy;
    EquipDataTable equip;
    EquipInfoTable equipInfo;
    LevelInfoDataTable levelInfo;
    SkillInfoTable skillInfo;
    // Has no store behind it, so it serves for reading rows. The test that applies skill effects
    // builds its own SkillDataTable over a store.
    SkillDataTable skillData{nullptr};
    DiceGameDataTable dice;
};

// Resource names, one for each member of Tables. They don't all equal the class names:
// LevelInfoDataTable is loaded from "LevelInfoTable". A new table needs an entry here as well as a
// member above.
const char* const kTableNames[] = {"PlayerDataTable", "EnemyDataTable",   "EquipDataTable",
                                   "EquipInfoTable",  "LevelInfoTable",   "SkillInfoTable",
                                   "SkillDataTable",  "DiceGameDataTable"};

// Sprite names the icon sizing tables of the equipment and skills screens know.
const std::set<std::string> kEquipIcons = {"Assault SMG",
                                           "Assault2 SMG",
                                           "Balaclava",
                                           "Ballistic Vest",
                                           "Baton",
                                           "Bullets-A1",
                                           "Bullets-A2",
                                           "Bullets-B1",
                                           "Bullets-B2",
                                           "Bullets-C",
                                           "Cap",
                                           "Combat SMG",
                                           "Combat2 SMG",
                                           "Crossbow",
                                           "EMP",
                                           "Fedora",
                                           "Fire Axe",
                                           "Grenade",
                                           "Grenade2",
                                           "Healthpack",
                                           "Heavy Pistol",
                                           "Inmate Outfit",
                                           "Military Knife",
                                           "Modified Pistol",
                                           "Molotov Cocktail",
                                           "Parkour Shoes",
                                           "Parkour Shoes2",
                                           "Parkour Shoes3",
                                           "Parkour Shoes4",
                                           "Pipe Wrench",
                                           "Pistol",
                                           "Plated Inmate Outfit",
                                           "Riot Gear",
                                           "Self-Made Pistol",
                                           "Self-Made Shotgun",
                                           "Sunglasses"};
// Membership is an exact, case-sensitive match, so a skill row with a new icon fails the skill
// test until the name is added here.
const std::set<std::string> kSkillIcons = {"jinBiJiaCheng",
                                           "huJiaZhi",
                                           "jiQiangJiaQiang",
                                           "daoJuLengQue",
                                           "ranShaoJiaQiang",
                                           "jingYanJiaCheng",
                                           "mingZhongLv",
                                           "yiDongJiaSu",
                                           "benPaoJianCD",
                                           "zhuangBeiShengMingTiSheng",
                                           "poJiaZhi",
                                           "shengMingZhi",
                                           "sanDanLianNuJianQiang",
                                           "shanBiLv",
                                           "shouLeiJiaQiang",
                                           "jinZhanGongJi",
                                           "dunQiJiaQiang",
                                           "liQiJiaQiang",
                                           "baoJiShangHai",
                                           "rongYuJiaCheng",
                                           "shouQiangJiaQiang",
                                           "jiGuanShiJian",
                                           "jingZhanGongSu",
                                           "guoGuanShiJian",
                                           "yuanChengGongJi",
                                           "yuanChengGongSu",
                                           "zhiLiaoJiaQiang",
                                           "baoJiLv",
                                           "zhuangBeiHuJiaTiSheng"};
// The names an equipment row may use in m_arrCapacityBar. Spaces and capitals count.
const std::set<std::string> kCapacityBars = {"Attack",        "Health",      "Defense", "Accuracy",
                                             "Critical Rate", "Penetration", "Dodge",   "Attack Speed",
                                             "CD SPD",        "Healing"};

// Loads the tables once for the suite and keeps what was logged meanwhile, so that a test can
// report it. Echo is switched off around each test and back on afterwards.
class ShippedTablesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::Log::SetEcho(false);
        // The root has to be set before Tables is built, since the tables are read through
        // Resources. The capture also has to be open by then, or messages from loading would be
        // missed.
        engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
        engine::LogCapture log;
        tables_ = std::make_unique<Tables>();
        loadLog_ = log.Lines();
        engine::Log::SetEcho(true);
    }
    static void TearDownTestSuite() { tables_.reset(); }
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Valid only between SetUpTestSuite and TearDownTestSuite, while tables_ holds an object. The
    // const reference keeps a test from changing what the next one reads.
    static const Tables& T() { return *tables_; }
    // An item is levelled when its top level is above 0. An id missing from the catalogue gives
    // false, not a crash.
    static bool IsLevelledItem(int itemId) {
        const EquipInfo* info = T().equipInfo.FindEquipInfo(itemId);
        return info && info->m_iMaxLevel > 0;
    }

    static inline std::unique_ptr<Tables> tables_;
    static inline std::vector<std::pair<engine::LogLevel, std::string>> loadLog_;
};

}  // namespace

TEST_F(ShippedTablesTest, EveryTableLoadsCleanly) {
    // Each line captured during loading becomes a failure of its own, whatever its log level, so a
    // mere warning also fails the test.
    for (const auto& [level, line] : loadLog_) ADD_FAILURE() << line;
    for (const char* name : kTableNames) {
        auto asset = engine::Resources::LoadText(std::string("Data/QDX_TableData/") + name);
        ASSERT_NE(asset, nullptr) << name;
        EXPECT_EQ(asset->text.find('\r'), std::string::npos) << name << " has carriage returns";
        EXPECT_EQ(asset->text.back(), '\n') << name;
    }
}

TEST_F(ShippedTablesTest, PlayerLevelsOneToFiftyRiseSmoothly) {
    // Stops the test at once on a wrong count, before the loop looks for levels 1 to 50.
    ASSERT_EQ(T().player.GetCount(), 50);
    const PlayerDataTable::LevelDataOfPlayerPerLevel* previous = nullptr;
    for (int level = 1; level <= 50; ++level) {
        const auto* row = T().player.FindDataByLevelID(level);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_GT(row->m_iRewardSkillPoint, 0) << level;
        // Level 1 has no predecessor, so comparisons start at level 2. Experience, health and
        // defence must rise strictly, while hit percent and critical damage may stay level. The
        // cap on experience uses integer arithmetic and adds 100 as slack for small values: after
        // 300, at most 300 * 4 / 3 + 100 = 500 is allowed.
        if (previous) {
            EXPECT_GT(row->m_iExpToLevel, previous->m_iExpToLevel) << level;
            EXPECT_GT(row->m_fHP, previous->m_fHP) << level;
            EXPECT_GT(row->m_fDefend, previous->m_fDefend) << level;
            EXPECT_GE(row->m_iMeleeHitPercent, previous->m_iMeleeHitPercent) << level;
            EXPECT_GE(row->m_fCriticalDamage, previous->m_fCriticalDamage) << level;
            // No jump of more than a third from one level to the next.
            EXPECT_LE(row->m_iExpToLevel, previous->m_iExpToLevel * 4 / 3 + 100) << level;
        }
        EXPECT_LE(row->m_iMeleeHitPercent, 100);
        EXPECT_LE(row->m_iAvoidPercent, 50);
        previous = row;
    }
}

TEST_F(ShippedTablesTest, EnemiesHaveTheirLevelsWeaponsAndDrops) {
    // What an enemy may drop. Ids up to 4 are not catalogue items; the larger ones must also be
    // found in the equipment catalogue, which the drop loop below checks.
    const std::set<int> dropIds = {1, 2, 4, 301, 302, 303, 304, 305, 501, 502, 521};
    // Filled by the row loop and used again at the end, where the survival offsets are looked up
    // in it. That check needs the complete set, so it can't move into the first loop.
    std::set<int> ids;
    for (int i = 0; i < T().enemy.GetCount(); ++i) {
        const auto& row = *T().enemy.Item(i);
        SCOPED_TRACE("enemy " + std::to_string(row.m_iID));
        EXPECT_TRUE(ids.insert(row.m_iID).second) << "duplicate id";
        // The low digits carry the level, as the survival rebirth rewrites them.
        EXPECT_EQ(row.m_iID % 100, row.m_iLevelID);
        EXPECT_GE(row.m_iLevelID, 1);
        EXPECT_LE(row.m_iLevelID, 50);

        // Three forms are accepted: 0 for bare hands, -1 to -4 for improvised weapons and 101 to
        // 104 for catalogue weapons. Times ten they give the stats rows, so -2 reads row -20 and
        // 103 reads row 1030. Zero would give row 0, which is why it is mapped to 1000 instead.
        const int melee = row.m_iMeleeWeaponID;
        EXPECT_TRUE(melee == 0 || (melee >= -4 && melee <= -1) || (melee >= 101 && melee <= 104)) << melee;
        EXPECT_NE(EnumName(row.MeleeWeapon()), nullptr);
        // 0 means no ranged weapon, and the checks on ranged stats, power and interval are then
        // skipped. Otherwise 201 to 210 are valid, with stats rows 2010 to 2100.
        const int ranged = row.m_iRangedWeaponID;
        EXPECT_TRUE(ranged == 0 || (ranged >= 201 && ranged <= 210)) << ranged;
        // The fight logic reads the weapons' stats rows: melee id x 10 (bare hands 1000), ranged id x 10.
        EXPECT_NE(T().equip.FindEquipByID(melee == 0 ? 1000 : melee * 10), nullptr);
        if (ranged != 0) {
            EXPECT_NE(T().equip.FindEquipByID(ranged * 10), nullptr);
        }

        // A preference for the ranged weapon needs one, or the NPC would fight with no damage.
        for (const std::string& stage : {row.m_strStage1, row.m_strStage2, row.m_strStage3}) {
            EXPECT_TRUE(stage == "1" || stage == "2" || stage == "3" || stage == "4") << stage;
            // Without a ranged weapon, all three stages have to be "1"; the values "2" to "4" are
            // accepted only for an enemy that has one.
            if (ranged == 0) {
                EXPECT_EQ(stage, "1");
            }
        }
        EXPECT_GT(row.m_iHP, 0);
        EXPECT_GT(row.m_fMeleeAttackPower, 0);
        EXPECT_GT(row.m_fMeleeAttackInternal, 0);
        if (ranged != 0) {
            EXPECT_GT(row.m_fRangedAttackPower, 0);
            EXPECT_GT(row.m_fRangedAttackInternal, 0);
        }

        // The three drop arrays are parallel: index k gives the item, its count and its
        // percentage. They must therefore have equal lengths, and an enemy needs at least one
        // entry.
        ASSERT_FALSE(row.m_arrDropPercent.empty());
        EXPECT_EQ(row.m_arrDropConsumeItemID.size(), row.m_arrDropPercent.size());
        EXPECT_EQ(row.m_arrDropConsumeItemCount.size(), row.m_arrDropPercent.size());
        for (size_t k = 0; k < row.m_arrDropConsumeItemID.size(); ++k) {
            const int id = row.m_arrDropConsumeItemID[k];
            EXPECT_TRUE(dropIds.count(id)) << id;
            if (id > 4) {
                EXPECT_NE(T().equipInfo.FindEquipInfo(id), nullptr) << id;
            }
            EXPECT_GT(row.m_arrDropConsumeItemCount[k], 0);
            EXPECT_GE(row.m_arrDropPercent[k], 0);
            // Each percentage is bounded by itself. Their sum is not checked, so it need not be
            // 100.
            EXPECT_LE(row.m_arrDropPercent[k], 100);
        }
    }
    // Police reinforcements of levels 1 to 50.
    for (int level = 1; level <= 50; ++level) {
        // Police ids are 600 plus the level, from 601 to 650, without gaps.
        const auto* police = T().enemy.GetEnemyDataByID(600 + level);
        ASSERT_NE(police, nullptr) << level;
        EXPECT_EQ(police->m_iLevelID, level);
    }
    // A survival group that comes back rewrites the low digits with a level offset of 1 to 50;
    // from a row of level 1 to 9 every offset must land on a row.
    for (int id : ids) {
        // Rows of level 10 and up are skipped because a one-digit offset replaces just their last
        // digit: 612 with offset 5 gives 615. For levels 1 to 9 the tens digit is 0, so both
        // divisors below strip the same part: 601 gives 607 with offset 7 and 623 with offset 23.
        // Such a group therefore needs rows for all levels from 1 to 50.
        if (id % 100 >= 10) continue;
        for (int off = 1; off <= 50; ++off) {
            int digits = off < 10 ? 10 : 100;
            int target = id - id % digits + off;
            EXPECT_TRUE(ids.count(target)) << id << " with offset " << off << " gives " << target;
        }
    }
}

TEST_F(ShippedTablesTest, EquipmentCoversEveryKindAndLevel) {
    // The ids the catalogue must have, gathered from the enums where there is one. A new enum
    // value therefore fails this test until the tables get a row for it. The range filter on
    // weapons leaves out values outside 101 to 210, such as bare hands and the improvised weapons.
    std::set<int> kinds;
    for (const auto& entry : EnumEntries(EuWeaponType{}))
        if (static_cast<int>(entry.value) >= 101 && static_cast<int>(entry.value) <= 210)
            kinds.insert(static_cast<int>(entry.value));
    for (const auto& entry : EnumEntries(EuProp{}))
        if (entry.value != EuProp::eu_null) kinds.insert(static_cast<int>(entry.value));
    for (const auto& entry : EnumEntries(EuBullet{}))
        if (entry.value != EuBullet::eu_null) kinds.insert(static_cast<int>(entry.value));
    // Armour ids are written out here: 401 to 404, 411 to 414 and 421 to 424, four for each of the
    // three slots.
    for (int base : {401, 411, 421})
        for (int k = 0; k < 4; ++k) kinds.insert(base + k);

    std::set<int> catalogue;
    for (int i = 0; i < T().equipInfo.GetCount(); ++i) catalogue.insert(T().equipInfo.Item(i)->m_iID);
    // Comparing sets finds missing and surplus ids alike, but a set swallows duplicates. The size
    // check that follows catches those.
    EXPECT_EQ(catalogue, kinds);
    EXPECT_EQ(catalogue.size(), static_cast<size_t>(T().equipInfo.GetCount())) << "duplicate catalogue ids";

    for (int i = 0; i < T().equipInfo.GetCount(); ++i) {
        const EquipInfo& info = *T().equipInfo.Item(i);
        SCOPED_TRACE("item " + std::to_string(info.m_iID));
        // Counted items, 301 to 305 and everything from 501 up, are held as an amount and have no
        // levels. The others are levelled, from 0 to 5.
        const bool counted = (info.m_iID >= 301 && info.m_iID <= 305) || info.m_iID >= 501;
        EXPECT_EQ(info.m_iMaxLevel, counted ? 0 : 5);
        // One cost per upgrade step: five entries for a levelled item and an empty array for a
        // counted one.
        EXPECT_EQ(static_cast<int>(info.m_arrUpgradeCost.size()), info.m_iMaxLevel);
        for (int level = 0; level <= info.m_iMaxLevel; ++level) {
            // A stats row is found by item id times ten plus level. Weapon 101 thus uses 1010 to
            // 1015, while the counted item 301 has just 3010.
            const auto* stats = T().equip.FindEquipByID(info.m_iID * 10 + level);
            ASSERT_NE(stats, nullptr) << "level " << level;
            EXPECT_LE(stats->m_arrCapacityBar.size(), 3u);
            EXPECT_FALSE(stats->m_arrCapacityBar.empty());
            for (const auto& bar : stats->m_arrCapacityBar) EXPECT_TRUE(kCapacityBars.count(bar)) << bar;
            // Only the full-star row names the full-star skill.
            EXPECT_EQ(stats->m_iSkillID, level == info.m_iMaxLevel && !counted ? info.m_iFullStarSkillID : 0);
        }
        // One past the top must find nothing, for example 1016 or 3011. A stray row there would
        // give stats to a level the item cannot have.
        EXPECT_EQ(T().equip.FindEquipByID(info.m_iID * 10 + info.m_iMaxLevel + 1), nullptr);
        for (int level = 1; level <= info.m_iMaxLevel; ++level) EXPECT_GT(info.GetUpgradeCost(level), 0);
        EXPECT_GT(info.m_iSellPrice, 0);
        // A grant adds count x per-buy to the stored value: for a levelled item that is a level each.
        EXPECT_EQ(info.m_iCountPerBuy >= 1, true);
        if (!counted) {
            EXPECT_EQ(info.m_iCountPerBuy, 1);
        }
        // Counted items have no full-star skill, marked by -1 here, whereas their stats row holds
        // 0 for the skill. Levelled items must name a skill from 101 to 111 that exists in the
        // skill table.
        if (counted) {
            EXPECT_EQ(info.m_iFullStarSkillID, -1);
        }
        if (!counted) {
            EXPECT_GE(info.m_iFullStarSkillID, 101);
            EXPECT_LE(info.m_iFullStarSkillID, 111);
            EXPECT_NE(T().skillInfo.GetSkillItemByID(info.m_iFullStarSkillID), nullptr);
        }
        EXPECT_TRUE(kEquipIcons.count(info.m_strIconName)) << info.m_strIconName;
        EXPECT_FALSE(info.m_strName.empty());
        EXPECT_FALSE(info.m_strDescrible.empty());
        EXPECT_GE(info.m_iEquipType, 1);
        EXPECT_LE(info.m_iEquipType, 3);
    }

    // Slots by tab: weapons (melee, gun, bullets), armour (helmet, body, boots), items (throwable, medkit).
    auto slotOf = [&](int id) {
        // Dereferenced without a check, so slotOf may only be given catalogue ids.
        const EquipInfo* info = T().equipInfo.FindEquipInfo(id);
        return std::make_pair(info->m_iEquipType, info->m_iTabID);
    };
    EXPECT_EQ(slotOf(101), std::make_pair(1, 1));
    EXPECT_EQ(slotOf(210), std::make_pair(1, 2));
    EXPECT_EQ(slotOf(305), std::make_pair(1, 3));
    EXPECT_EQ(slotOf(404), std::make_pair(2, 1));
    EXPECT_EQ(slotOf(414), std::make_pair(2, 2));
    EXPECT_EQ(slotOf(421), std::make_pair(2, 3));
    EXPECT_EQ(slotOf(511), std::make_pair(3, 1));
    EXPECT_EQ(slotOf(521), std::make_pair(3, 2));

    // Rows the code names: bare hands, the default prop slots, the NPCs' improvised weapons.
    for (int id : {1000, 5010, 5210, -10, -20, -30, -40})
        EXPECT_NE(T().equip.FindEquipByID(id), nullptr) << id;
    // The tutorial points at the first weapon (the knife) and buys row 19, the first armour.
    EXPECT_EQ(T().equipInfo.Item(0)->m_iID, 101);
    // Item takes a position counted from 0, not an id, so inserting a row before this one would
    // move the tutorial's target.
    EXPECT_EQ(T().equipInfo.Item(19)->m_iID, 401);
    // The free card of level 3 pays 3800, as the level test checks. The first armour must not cost
    // more than that, and must be priced in unit 1, or the player might be unable to follow the
    // tutorial.
    EXPECT_LE(T().equipInfo.Item(19)->m_iSellPrice, 3800);
    EXPECT_EQ(T().equipInfo.Item(19)->m_iSellUnit, 1);
}

TEST_F(ShippedTablesTest, LevelInfoHasSurvivalAndThirtyLevelsWithRewards) {
    // Row 0 is survival and rows 1 to 30 are the levels, so a row's position equals its id.
    ASSERT_EQ(T().levelInfo.GetCount(), 31);
    for (int n = 0; n <= 30; ++n) {
        const auto* row = T().levelInfo.Item(n);
        SCOPED_TRACE("level " + std::to_string(n));
        EXPECT_EQ(row->m_iID, n);
        // Survival is exempt from the time limit, texture and win reward rules, but the raffle
        // checks below apply to it too.
        if (n > 0) {
            EXPECT_GT(row->m_iLimitTime, 0);
            EXPECT_GE(row->m_iSceneTextureId, 1);
            EXPECT_LE(row->m_iSceneTextureId, 10);
            // Strictly greater, so replaying a level pays less than winning it for the first time,
            // both in banknotes and in experience.
            EXPECT_GT(row->m_iFirstWinRewardBanknoteCount, row->m_iRepeatRewardBanknoteCount);
            EXPECT_GT(row->m_iFirstWinRewardExp, row->m_iRepeatRewardExp);
        }
        for (bool firstWin : {true, false}) {
            const auto& cells = firstWin ? row->m_arrFirstWinRaffleData : row->m_arrRepeatWinRaffleData;
            for (int k = 0; k < 4; ++k) {
                // Four cells are needed for first and repeated wins alike. A null or empty one
                // ends the test here, before its arrays are read.
                ASSERT_NE(cells[k], nullptr) << "cell " << k;
                ASSERT_FALSE(cells[k]->m_arrType.empty()) << "cell " << k;
                for (size_t j = 0; j < cells[k]->m_arrType.size(); ++j) {
                    const int type = cells[k]->m_arrType[j];
                    EXPECT_GT(cells[k]->m_arrCount[j], 0);
                    // Types 1 to 4 are not equipment and have no catalogue row to look up. Their
                    // count has already been checked above.
                    if (type >= 1 && type <= 4) continue;
                    ASSERT_NE(T().equipInfo.FindEquipInfo(type), nullptr) << type;
                    // A repeated grant of a levelled item would push it past its top level.
                    if (IsLevelledItem(type)) {
                        EXPECT_TRUE(firstWin) << type;
                        EXPECT_EQ(cells[k]->m_arrCount[j], 1) << type;
                    }
                }
            }
        }
    }
    // What the success-screen tutorial promises on the free card of levels 2 and 3.
    const auto* knife = T().levelInfo.Item(2)->m_arrFirstWinRaffleData[0].get();
    // Cell 0 is the free card. Comparing whole vectors also demands that it holds a single reward,
    // so nothing else can turn up in its place.
    EXPECT_EQ(knife->m_arrType, (std::vector<int>{101}));
    const auto* cash = T().levelInfo.Item(3)->m_arrFirstWinRaffleData[0].get();
    EXPECT_EQ(cash->m_arrType, (std::vector<int>{1}));
    EXPECT_EQ(cash->m_arrCount, (std::vector<int>{3800}));
}

TEST_F(ShippedTablesTest, SkillTablesAreAlignedAndPriced) {
    // The loop reads both tables at the same index, so equal counts are required first. The id
    // comparison inside then proves that row i means the same skill in both.
    ASSERT_EQ(T().skillInfo.GetSkillCount(), T().skillData.GetCount());
    int lastUnlock = 0;
    // Length of the current run of player skills with the same unlock level. Conditions 1, 1, 1, 4
    // give 1, 2, 3, 1. As the conditions never fall in valid data, equal ones are neighbours and
    // the run length is the number of cells in that row of the screen.
    int sameUnlock = 0;
    for (int i = 0; i < T().skillInfo.GetSkillCount(); ++i) {
        const auto& info = *T().skillInfo.Item(i);
        const auto& data = *T().skillData.Item(i);
        SCOPED_TRACE("skill " + std::to_string(info.m_iSkillID));
        EXPECT_EQ(info.m_iSkillID, data.m_iSkillID);
        EXPECT_TRUE(kSkillIcons.count(info.m_strIcon)) << info.m_strIcon;
        // The number of levels that can be bought, and so the length of both price arrays: 10 - 0
        // = 10 for a player skill, 1 - 1 = 0 for a full-star skill.
        const int cells = info.m_iMaxLevel - info.m_iBeginLevel;
        EXPECT_EQ(static_cast<int>(info.m_arrUpToMaxLevelCurrencyCount.size()), cells);
        EXPECT_EQ(static_cast<int>(info.m_arrUpToMaxLevelSkillPointCount.size()), cells);
        if (info.m_iSkillID >= 201) {
            // Player skills: bought from level 0, one price per current level.
            EXPECT_EQ(info.m_iBeginLevel, 0);
            EXPECT_EQ(info.m_iMaxLevel, 10);
            for (int k = 0; k < cells; ++k) {
                EXPECT_GT(info.m_arrUpToMaxLevelCurrencyCount[k], 0);
                EXPECT_GT(info.m_arrUpToMaxLevelSkillPointCount[k], 0);
            }
            // The skills screen builds one row per unlock level, in id order, five cells a row.
            EXPECT_GE(info.m_iUnlockCondition, lastUnlock);
            sameUnlock = info.m_iUnlockCondition == lastUnlock ? sameUnlock + 1 : 1;
            EXPECT_LE(sameUnlock, 5);
            lastUnlock = info.m_iUnlockCondition;
            // Opened afresh for each skill, so a message from GetSkillBuff is reported under the
            // trace of the skill that caused it.
            engine::LogCapture log;
            EXPECT_FALSE(data.GetSkillBuff(1).empty());
            EXPECT_TRUE(log.Lines().empty());
        } else {
            // Full-star skills are learned from the start and never bought.
            EXPECT_EQ(info.m_iBeginLevel, 1);
            EXPECT_EQ(info.m_iMaxLevel, 1);
        }
        // Skills that are not percentages need a single digit from 1 to 9 as their first
        // parameter, and a value in at least one of the other two.
        if (!SkillDataTable::IsPercentSkill(data.m_iSkillID)) {
            const auto& code = data.m_strParameter1;
            EXPECT_TRUE(code.size() == 1 && code[0] >= '1' && code[0] <= '9') << code;
            EXPECT_FALSE(data.m_strParameter2.empty() && data.m_strParameter3.empty());
        }
    }
    // The loop above sees only rows that exist. Looking up the full id ranges, 201 to 230 and 101
    // to 111, finds the gaps it would miss.
    for (int id = 201; id <= 230; ++id) EXPECT_NE(T().skillInfo.GetSkillItemByID(id), nullptr) << id;
    for (int id = 101; id <= 111; ++id) EXPECT_NE(T().skillInfo.GetSkillItemByID(id), nullptr) << id;

    // A fresh store takes each row's begin level: the full-star skills then apply, with no log.
    std::vector<int> levels;
    // The levels carry no ids, so they have to be pushed in table order to match the skills they
    // belong to.
    for (int i = 0; i < T().skillInfo.GetSkillCount(); ++i)
        levels.push_back(T().skillInfo.Item(i)->m_iBeginLevel);
    auto store = MakeStore(levels);
    // Holds a pointer to the store, so the store is declared first and outlives it.
    SkillDataTable effects(&store);
    engine::LogCapture log;
    // 1015 is weapon 101 at level 5, the row that names its full-star skill. The result must beat
    // the table's own row, which is looked up again for the comparison, so a change made to that
    // row in place would fail as well.
    auto knife = effects.WeaponSkillEnhance(EuWeaponType::eu_knife, T().equip.FindEquipByID(1015));
    EXPECT_GT(knife->m_fMinATK, T().equip.FindEquipByID(1015)->m_fMinATK);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ShippedTablesTest, DicePuzzlesAreNumberedAndSolvedAsWritten) {
    ASSERT_GE(T().dice.GetCount(), 3);
    for (int i = 0; i < T().dice.GetCount(); ++i) {
        const auto& row = *T().dice.Item(i);
        SCOPED_TRACE("puzzle " + std::to_string(row.m_iDifficulty));
        EXPECT_EQ(row.m_iDifficulty, i + 1);
        // The tile checks index 0 to 8 directly, so a wrong count or array size must stop the test
        // before them.
        ASSERT_EQ(row.m_iDiceCount, 9);
        ASSERT_EQ(row.m_arrDataPerDice.size(), 9u);
        auto digit = [&](int tile, int side) {  // sides: 0 top, 1 right, 2 bottom, 3 left
            static constexpr int kPlace[] = {1000, 100, 10, 1};
            // A tile packs its four sides into one number, read from the highest digit down. 4271
            // has 4 on top, 2 on the right, 7 at the bottom and 1 on the left.
            return row.m_arrDataPerDice[tile] / kPlace[side] % 10;
        };
        for (int tile = 0; tile < 9; ++tile) {
            EXPECT_GE(row.m_arrDataPerDice[tile], 1000);
            EXPECT_LE(row.m_arrDataPerDice[tile], 9999);
            // No side may be 0, so valid tiles have four non-zero digits.
            for (int side = 0; side < 4; ++side) EXPECT_NE(digit(tile, side), 0);
            // Tiles fill a 3 by 3 grid row by row, so tile 5 is row 1, column 2. Comparing each
            // tile just with its right and lower neighbour covers all 12 inner edges once. If tile
            // 0 is 4271, tile 1 must end in 2 and tile 3 must start with 7.
            const int r = tile / 3, c = tile % 3;
            if (c < 2) {
                EXPECT_EQ(digit(tile, 1), digit(tile + 1, 3)) << "tile " << tile << " right";
            }
            if (r < 2) {
                EXPECT_EQ(digit(tile, 2), digit(tile + 3, 0)) << "tile " << tile << " bottom";
            }
        }
    }
}
