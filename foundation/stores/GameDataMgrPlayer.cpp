// The progress store's device class, data tables, player level and skills.
#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/common/Saturating.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EnemyDataTable.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "foundation/tables/SkillDataTable.h"
#include "foundation/tables/SkillInfoTable.h"
#include "menus/rewards/AchievementProgress.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "menus/rewards/RaffleDataTable.h"
#include "menus/rewards/SignInTable.h"

using engine::Prefs;

// Both limits have to be met: 100 of graphics memory with 499 of system memory still gives the
// small-phone class. The result goes into the static field inherited from GameDataStatics, so code
// that doesn't include the store can read it.
void GameDataMgr::ClassifyDevice() {
    // Medium is never chosen.
    const bool normal =
        engine::SystemInfo::graphicsMemorySize() >= 100 && engine::SystemInfo::systemMemorySize() >= 500;
    g_euPhoneConfig =
        normal ? EuPhoneConfiguration::eu_config_normal : EuPhoneConfiguration::eu_config_smallphone;
}

// The order matters: the reward check needs the equipment, sign-in and raffle tables, and the
// skill levels need the skill info table for their count and ranges. A second call replaces the
// tables, so row pointers taken earlier, such as one from GetCurLevelDataOfPlayer, dangle
// afterwards.
void GameDataMgr::LoadDataTable() {
    m_oPlayerLevelDataTable = std::make_unique<PlayerDataTable>();
    m_oEnemyDataTable = std::make_unique<QDX_DATA_TABLE::EnemyDataTable>();
    m_oEquipInfoDataTable = std::make_unique<QDX_DATA_TABLE::EquipInfoTable>();
    m_oEquipAttackDataTable = std::make_unique<QDX_DATA_TABLE::EquipDataTable>();
    m_oSignInDataTable = std::make_unique<SignInTable>();
    // On a first load this table receives the store before the skill info table and the skill
    // levels are filled, so its constructor can't rely on them.
    m_oSkillDataTable = std::make_unique<QDX_DATA_TABLE::SkillDataTable>(this);
    m_oSkillInfoTable = std::make_unique<QDX_DATA_TABLE::SkillInfoTable>();
    m_iSkillCount = m_oSkillInfoTable->GetSkillCount();
    m_oLevelInfoTable = std::make_unique<QDX_DATA_TABLE::LevelInfoDataTable>();
    m_oRaffleDataTable = std::make_unique<RaffleDataTable>();
    m_oAchievementProgress = std::make_unique<AchievementProgress>();
    m_oDailyTaskMgr = std::make_unique<DailyTaskProgressMgr>();

    TellRewardsNamingNothing();

    // Sizes both arrays to the skill count, so one index fits the level, its key and its table
    // row. Levels left from an earlier load are dropped before the stored ones are read.
    m_arrSkillLevel.assign(m_iSkillCount, 0);
    m_arrSkillKey.assign(m_iSkillCount, {});
    for (int i = 0; i < m_iSkillCount; ++i) {
        m_arrSkillKey[i] = std::string(SKILL_KEY) + std::to_string(i);
        const auto* row = m_oSkillInfoTable->Item(i);
        // A skill's level indexes its price row: 0 to the row's maximum.
        const StoredInt range{SKILL_KEY, 0, std::max(row->m_iMaxLevel, row->m_iBeginLevel)};
        // A skill with no stored level starts at its begin level. With a begin level of 1 and a
        // maximum of 10, a stored 14 is read as 10 and written back under the same key.
        m_arrSkillLevel[i] = range.ReadKey(m_arrSkillKey[i], row->m_iBeginLevel);
    }
}

const GameDataMgr::LevelDataOfPlayerPerLevel* GameDataMgr::GetCurLevelDataOfPlayer() const {
    return m_oPlayerLevelDataTable ? m_oPlayerLevelDataTable->RowForLevel(m_iPlayerLevel) : nullptr;
}

// Gives 0 when the table isn't loaded or has no row for the current level; SetPlayerExp likewise
// levels nobody up without a row.
int GameDataMgr::GetUpExp() const {
    const LevelDataOfPlayerPerLevel* row = GetCurLevelDataOfPlayer();
    return row ? row->m_iExpToLevel : 0;
}

int GameDataMgr::UpRewardSkillPoint() const {
    const LevelDataOfPlayerPerLevel* row = GetCurLevelDataOfPlayer();
    return row ? row->m_iRewardSkillPoint : 0;
}

// Takes the new total, not an amount to add, and climbs at most one level per call. With a need of
// 100, a value of 250 gives one level and leaves 150, which is compared with the next need only on
// the next call. A value of exactly 100 doesn't level up, because the test is strict.
void GameDataMgr::SetPlayerExp(int value) {
    m_iPlayerExp = value;
    if (const LevelDataOfPlayerPerLevel* row = GetCurLevelDataOfPlayer()) {
        // Need and reward both come from the row of the level being left, not of the one reached,
        // so they are read before m_iPlayerLevel changes.
        const int need = row->m_iExpToLevel;
        const int reward = row->m_iRewardSkillPoint;
        // A need of nothing or less (a damaged row) levels nobody up, and value - need stays in an int.
        if (need > 0 && value > need) {
            m_iPlayerExp = value - need;
            // Level 50 is the cap. There the level stays put while the need is still subtracted
            // and the reward still paid.
            m_iPlayerLevel = m_iPlayerLevel + 1 > 50 ? 50 : m_iPlayerLevel + 1;
            Prefs::SetInt(PLAYER_LEVEL, m_iPlayerLevel);
            SetPlayerHonor(AddSaturating(m_iPlayerHonor, reward));
            RaiseCurrencyEvent(3);
            if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Play(EuAudioType::eu_level_up);
        }
    }
    // Written on both paths: the remainder after a level-up, otherwise the value as passed in.
    Prefs::SetInt(PLAYER_EXP, m_iPlayerExp);
}

// The table's UpdateSkill receives the whole store and decides whether the upgrade goes ahead. If
// it refuses, neither the level nor the preference changes here. Its true answer must also mean
// that skillIndex is valid, since the index is then used directly on both arrays.
bool GameDataMgr::UpdateSkill(int skillIndex) {
    if (!m_oSkillInfoTable || !m_oSkillInfoTable->UpdateSkill(skillIndex, *this)) return false;
    ++m_arrSkillLevel[skillIndex];
    Prefs::SetInt(m_arrSkillKey[skillIndex], m_arrSkillLevel[skillIndex]);
    return true;
}

// Compares with the array size as well as the count, because LoadDataTable sets m_iSkillCount
// before it sizes the level array.
bool GameDataMgr::IsUnlockSkill(int skillIndex) const {
    return skillIndex >= 0 && skillIndex < m_iSkillCount &&
           skillIndex < static_cast<int>(m_arrSkillLevel.size()) && m_arrSkillLevel[skillIndex] > 0;
}

int GameDataMgr::GetSkillLevel(int skillIndex, std::string_view from) const {
    if (skillIndex < 0 || skillIndex >= m_iSkillCount ||
        skillIndex >= static_cast<int>(m_arrSkillLevel.size())) {
        engine::Log::Error(
            "indexoutofbrounds" + std::to_string(skillIndex) +
            (from.empty() ? std::string() : ", a skill " + std::string(from) + " does not hold"));
        // -1 marks a bad index and stays distinct from 0, the level of a skill not yet unlocked.
        return -1;
    }
    return m_arrSkillLevel[skillIndex];
}

// Answers whether at least one skill can be upgraded now, stopping at the first match; it spends
// and changes nothing.
bool GameDataMgr::IsExistCanUpgradeSkillItem() const {
    if (!m_oSkillInfoTable) return false;
    for (int i = 0; i < m_iSkillCount && i < static_cast<int>(m_arrSkillLevel.size()); ++i) {
        const auto* row = m_oSkillInfoTable->Item(i);
        // Only skills with a maximum of exactly 10 are considered; the level 10 test below relies
        // on that.
        if (!row || row->m_iMaxLevel != 10) continue;
        const int level = m_arrSkillLevel[i];
        // A level without a price cell cannot be bought.
        if (level == 10 || level < 0 ||
            level >= static_cast<int>(row->m_arrUpToMaxLevelSkillPointCount.size()))
            continue;
        // The current level picks the price cell, so a skill at level 3 is checked against cell 3
        // of both arrays. Player level, honour and dollars must all suffice, and having exactly
        // the price is enough.
        if (m_iPlayerLevel >= row->m_iUnlockCondition &&
            m_iPlayerHonor >= row->m_arrUpToMaxLevelSkillPointCount[level] &&
            m_iDollar >= row->m_arrUpToMaxLevelCurrencyCount[level])
            return true;
    }
    return false;
}
