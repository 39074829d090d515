// The player level rising with experience, its honor rewards, and the skill levels.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/UIAudio.h"
#include "foundation/tables/SkillInfoTable.h"

using engine::Prefs;

// Adds nothing to StoreTest; the tests below share no state of their own and reach the store
// through Store().
class PlayerLevelAndSkillTest : public StoreTest {};

TEST_F(PlayerLevelAndSkillTest, ExperienceRaisesOneLevelAtATimeAndPaysHonor) {
    GameDataMgr* store = Store();
    // Need and reward are read before any change, because both getters answer for the current
    // level and would give level 2's values after the level-up.
    const int need1 = store->GetUpExp();
    const int reward1 = store->UpRewardSkillPoint();
    ASSERT_GT(need1, 0);

    store->SetPlayerExp(need1);  // exactly the need: no level-up
    EXPECT_EQ(store->GetPlayerLevel(), 1);
    EXPECT_EQ(store->GetPlayerExp(), need1);

    store->SetPlayerExp(need1 + 1);  // one more: level 2 with a remainder of 1
    EXPECT_EQ(store->GetPlayerLevel(), 2);
    EXPECT_EQ(store->GetPlayerExp(), 1);
    EXPECT_EQ(store->GetPlayerHonor(), reward1);
    EXPECT_EQ(Prefs::GetInt("playerLevel"), 2);
    EXPECT_EQ(Prefs::GetInt("playerExp"), 1);
    EXPECT_EQ(Prefs::GetInt("playerHonor"), reward1);

    // Two levels' worth at once: one level, the rest kept until the next change.
    const int need2 = store->GetUpExp();
    const int reward2 = store->UpRewardSkillPoint();
    // Level 3's row is read from the table because GetUpExp still answers for level 2 here.
    const auto* row3 = store->m_oPlayerLevelDataTable->FindDataByLevelID(3);
    ASSERT_NE(row3, nullptr);
    store->SetPlayerExp(need2 + row3->m_iExpToLevel + 5);
    EXPECT_EQ(store->GetPlayerLevel(), 3);
    EXPECT_EQ(store->GetPlayerExp(), row3->m_iExpToLevel + 5);
    // Storing the same value again is enough to run the check once more. The stored need + 5 is
    // above level 3's need, so that need is taken off and 5 remain.
    store->SetPlayerExp(store->GetPlayerExp());  // the next change passes level 3's need
    EXPECT_EQ(store->GetPlayerLevel(), 4);
    EXPECT_EQ(store->GetPlayerExp(), 5);
    // Each level-up pays the reward of the level being left, so the sum covers levels 1, 2 and 3.
    EXPECT_EQ(store->GetPlayerHonor(), reward1 + reward2 + row3->m_iRewardSkillPoint);

    // At level 50 a passing value still takes the need and pays the reward; the level stays.
    store->SetPlayerLevel(50);
    // Honor has piled up from the earlier level-ups, so the last check compares against this value
    // and not against zero.
    const int honor = store->GetPlayerHonor();
    store->SetPlayerExp(store->GetUpExp() + 10);
    EXPECT_EQ(store->GetPlayerLevel(), 50);
    EXPECT_EQ(store->GetPlayerExp(), 10);
    EXPECT_EQ(store->GetPlayerHonor(), honor + store->UpRewardSkillPoint());
}

TEST_F(PlayerLevelAndSkillTest, ALevelUpPlaysItsSoundWhenTheSceneHasAnAudioRegistry) {
    GameDataMgr* store = Store();
    store->SetPlayerExp(store->GetUpExp() + 1);  // no registry: nothing to play, nothing fails
    engine::AudioModule::Install();
    engine::GameObject::Create("Audio")->AddComponent<UIAudio>();
    // Exactly the need raises no level, so the mixer stays empty. This ties the sound to the
    // level-up and not to every change of experience.
    store->SetPlayerExp(store->GetUpExp());
    EXPECT_EQ(engine::AudioMixer::Describe(), "");
    store->SetPlayerExp(store->GetUpExp() + 1);
    EXPECT_EQ(engine::AudioMixer::Describe(), "level_up@1.00");
}

TEST_F(PlayerLevelAndSkillTest, UpdateSkillPaysAndWritesOnlyOnSuccess) {
    GameDataMgr* store = Store();
    const auto* row = store->m_oSkillInfoTable->Item(0);
    // Entry 0 of both price lists is the cost of going from level 0 to level 1.
    const int points = row->m_arrUpToMaxLevelSkillPointCount[0];
    const int dollars = row->m_arrUpToMaxLevelCurrencyCount[0];

    // Dollars match the price exactly, so honor alone can cause the refusal, and a paid upgrade
    // must leave 0.
    store->SetDollar(dollars);
    store->SetPlayerHonor(points - 1);  // one honor short: refused, nothing changes
    EXPECT_FALSE(store->UpdateSkill(0));
    EXPECT_EQ(store->GetSkillLevel(0), 0);
    // The missing key shows that a refusal writes nothing at all, not even an unchanged level.
    EXPECT_FALSE(Prefs::HasKey("skillkey_0"));
    EXPECT_EQ(store->GetDollar(), dollars);
    EXPECT_FALSE(store->IsUnlockSkill(0));

    store->SetPlayerHonor(points);
    EXPECT_TRUE(store->UpdateSkill(0));
    EXPECT_EQ(store->GetSkillLevel(0), 1);
    EXPECT_EQ(Prefs::GetInt("skillkey_0"), 1);
    EXPECT_EQ(store->GetDollar(), 0);
    EXPECT_EQ(store->GetPlayerHonor(), 0);
    EXPECT_TRUE(store->IsUnlockSkill(0));

    engine::LogCapture log;
    // Valid indexes run from 0 to m_iSkillCount - 1, so the count itself is the first one out of
    // range. It gives -1 and a log line ending in the index.
    EXPECT_EQ(store->GetSkillLevel(store->m_iSkillCount), -1);
    EXPECT_TRUE(log.Contains("indexoutofbrounds" + std::to_string(store->m_iSkillCount)));
    EXPECT_FALSE(store->IsUnlockSkill(-1));
}

TEST_F(PlayerLevelAndSkillTest, UpgradableSkillNeedsMaxLevelTenUnlockHonorAndDollars) {
    // Skill 201 stops at level 5 and is affordable from the start, so it would show up if it
    // counted. Skill 202 has ten prices: 3 honor and 300 dollars, then nine times 1 and 1.
    UseTables({{"PlayerDataTable",
                "1>100>3>0>0>0>500>20>90>85>5>5>10>0\n"
                "2>164>3>0>0>0>600>36>90>85>5>5>14>2\n"},
               {"SkillInfoTable",
                "201>Five>a>d>1>0>5>1:100>1:100>1:100>1:100>1:100\n"
                "202>Ten>b>d>2>0>10>3:300>1:1>1:1>1:1>1:1>1:1>1:1>1:1>1:1>1:1\n"}});
    GameDataMgr* store = Store();
    store->SetDollar(1000);
    store->SetPlayerHonor(10);
    EXPECT_FALSE(store->IsExistCanUpgradeSkillItem());  // the level-5 skill never counts; 202 needs level 2
    // Level 1 needs 100, so 101 is the smallest value that reaches level 2.
    store->SetPlayerExp(101);
    ASSERT_EQ(store->GetPlayerLevel(), 2);
    EXPECT_TRUE(store->IsExistCanUpgradeSkillItem());
    store->SetDollar(299);
    EXPECT_FALSE(store->IsExistCanUpgradeSkillItem());
    // The whole way to level 10 costs 300 + 9 = 309 dollars and 3 + 9 = 12 honor. Ending at zero
    // in both shows that each step charged its own price.
    store->SetDollar(309);
    store->SetPlayerHonor(12);
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(store->UpdateSkill(1)) << level;
    EXPECT_EQ(store->GetSkillLevel(1), 10);
    EXPECT_EQ(store->GetDollar(), 0);
    EXPECT_EQ(store->GetPlayerHonor(), 0);
    // Both currencies are filled again so that only the reached maximum can be the reason for the
    // refusal.
    store->SetDollar(1000);
    store->SetPlayerHonor(100);
    EXPECT_FALSE(store->IsExistCanUpgradeSkillItem());  // at its maximum
}
