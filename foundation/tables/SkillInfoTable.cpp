/*
 * Builds the skill catalogue from its text table in the constructor and afterwards only reads it.
 * Lookups go by row position or by skill id, and the row position is also what the store is asked
 * with for a skill's current level. Buying a level checks that level against the row, then takes
 * both currencies from the store; the catalogue itself does not change.
 */
#include "foundation/tables/SkillInfoTable.h"

#include "engine/core/Log.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/TextTable.h"

namespace QDX_DATA_TABLE {

namespace {
constexpr long long MAX_LEVEL_SPAN = 10000;
}  // namespace

SkillInfoTable::SkillInfoTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        SkillItemInfo r;
        bool ok = row.Need(7) && row.Int(0, r.m_iSkillID) && row.Int(4, r.m_iUnlockCondition) &&
                  row.Int(5, r.m_iBeginLevel) && row.Int(6, r.m_iMaxLevel);
        if (!ok) return false;
        // Widened before subtracting, because a huge max level less a negative begin level would
        // overflow an int.
        const long long span = static_cast<long long>(r.m_iMaxLevel) - r.m_iBeginLevel;
        if (span < 0) return row.Fail(6, "max level below the begin level");
        // One cost cell a level: a span no row can hold is refused before it is added to.
        if (span > MAX_LEVEL_SPAN)
            return row.Fail(6, "max level " + std::to_string(r.m_iMaxLevel) + " is out of range");
        const int cells = static_cast<int>(span);
        // The width of a row depends on its own levels: begin 0 and max 5 need 12 fields, with the
        // prices in fields 7 to 11. Equal levels need no price field.
        if (!row.Need(7 + cells)) return false;
        r.m_arrUpToMaxLevelSkillPointCount.resize(cells);
        r.m_arrUpToMaxLevelCurrencyCount.resize(cells);
        for (int k = 0; k < cells; ++k)
            if (!row.Pair(7 + k, r.m_arrUpToMaxLevelSkillPointCount[k], r.m_arrUpToMaxLevelCurrencyCount[k]))
                return false;
        r.m_strName = row.Text(1);
        r.m_strIcon = row.Text(2);
        r.m_strDesc = row.Text(3);
        // Stored only once every field has parsed. A refused line takes no position, so the rows
        // after it get lower indexes.
        _listSkillItems.push_back(std::move(r));
        return true;
    });
}

const SkillInfoTable::SkillItemInfo* SkillInfoTable::Item(int index) const {
    if (index < 0 || index >= GetSkillCount()) return nullptr;
    return &_listSkillItems[index];
}

// Searches in file order, so the first of two rows with the same id is the one found.
const SkillInfoTable::SkillItemInfo* SkillInfoTable::GetSkillItemByID(int skillId) const {
    for (const auto& row : _listSkillItems)
        if (row.m_iSkillID == skillId) return &row;
    return nullptr;
}

int SkillInfoTable::GetSkillIndexByID(int skillId) const {
    for (int i = 0; i < GetSkillCount(); ++i)
        if (_listSkillItems[i].m_iSkillID == skillId) return i;
    return -1;
}

bool SkillInfoTable::UpdateSkill(int skillIndex, GameDataMgr& oGameData) const {
    if (skillIndex < 0 || skillIndex >= GetSkillCount()) {
        engine::Log::Info("IndexOutOfBoundsExceptin " + std::to_string(skillIndex));
        return false;
    }
    const SkillItemInfo& item = _listSkillItems[skillIndex];
    int level = oGameData.GetSkillLevel(skillIndex);
    if (level >= item.m_iMaxLevel) {
        engine::Log::Info("skill level " + std::to_string(level) + " is more than mal level " +
                          std::to_string(item.m_iMaxLevel));
        return false;
    }
    // The price lists are indexed by the current level but hold MaxLevel - BeginLevel cells: a level
    // without a cell has no price to pay, so it cannot be bought.
    if (level < 0 || level >= static_cast<int>(item.m_arrUpToMaxLevelCurrencyCount.size())) {
        engine::Log::Warning("no price for skill " + std::to_string(item.m_iSkillID) + " at level " +
                             std::to_string(level));
        return false;
    }
    int dollars = item.m_arrUpToMaxLevelCurrencyCount[level];
    int points = item.m_arrUpToMaxLevelSkillPointCount[level];
    // Both balances are checked before either is reduced, so a refusal leaves the store untouched.
    if (oGameData.GetDollar() < dollars || oGameData.GetPlayerHonor() < points) return false;
    oGameData.SetDollar(oGameData.GetDollar() - dollars);
    oGameData.SetPlayerHonor(oGameData.GetPlayerHonor() - points);
    return true;
}

}  // namespace QDX_DATA_TABLE
