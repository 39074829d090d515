/*
 * Loads the player's stats per level and offers two lookups that differ in what a gap means.
 * FindDataByLevelID wants the exact level and logs every miss, while RowForLevel falls back to a
 * neighbouring row and logs each missing level once. The levels already told are remembered in a
 * mutable set, so even the const RowForLevel changes state and concurrent calls would need a lock.
 */
#include "foundation/tables/PlayerDataTable.h"

#include "engine/core/Log.h"
#include "foundation/tables/TablePath.h"
#include "foundation/tables/TextTable.h"

using QDX_DATA_TABLE::TextTable;

PlayerDataTable::PlayerDataTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        LevelDataOfPlayerPerLevel r;
        // As the enemy table: health above nothing, a defence of nothing or more, the rest as written.
        namespace B = engine::Ranges;
        bool ok = row.Need(14) && row.Int(0, r.m_iLevelID) && row.Int(1, r.m_iExpToLevel) &&
                  row.Int(2, r.m_iRewardSkillPoint) && row.Float(3, r.m_fExtraDamageOfGrenade) &&
                  row.Float(4, r.m_fExtraDamgeOfMolotov) && row.Float(5, r.m_fExtraBuffOfHeal) &&
                  row.Float(6, r.m_fHP, B::kTablePositive) && row.Float(7, r.m_fDefend, B::kTableAmount) &&
                  row.Int(8, r.m_iMeleeHitPercent) && row.Int(9, r.m_iRangedHitPercent) &&
                  row.Int(10, r.m_iAvoidPercent) && row.Int(11, r.m_iCriticalHitPercent) &&
                  row.Float(12, r.m_fCriticalDamage) && row.Float(13, r.m_fSunder);
        // A row is stored only when every cell was read, so no half-filled row can be found later.
        if (ok) m_listLevelData.push_back(r);
        return ok;
    });
}

const PlayerDataTable::LevelDataOfPlayerPerLevel* PlayerDataTable::FindDataByLevelID(int playerLevel) const {
    for (const auto& row : m_listLevelData)
        if (row.m_iLevelID == playerLevel) return &row;
    engine::Log::Error("NOT FIND player id " + std::to_string(playerLevel) + " in " +
                       QDX_DATA_TABLE::TablePath(TABLE_NAME));
    return nullptr;
}

const PlayerDataTable::LevelDataOfPlayerPerLevel* PlayerDataTable::RowForLevel(int playerLevel) const {
    // One pass keeps the highest level under the wanted one and the lowest level over it, so the
    // rows need not be sorted. With rows 1, 2 and 5, level 4 gets row 2 and level 0 gets row 1.
    const LevelDataOfPlayerPerLevel* below = nullptr;
    const LevelDataOfPlayerPerLevel* above = nullptr;
    for (const auto& row : m_listLevelData) {
        if (row.m_iLevelID == playerLevel) return &row;
        if (row.m_iLevelID < playerLevel && (!below || row.m_iLevelID > below->m_iLevelID)) below = &row;
        if (row.m_iLevelID > playerLevel && (!above || row.m_iLevelID < above->m_iLevelID)) above = &row;
    }
    const LevelDataOfPlayerPerLevel* nearest = below ? below : above;
    // insert().second is true only the first time a level is added, which limits the log to one
    // message per level. Testing nearest first keeps an empty table from being dereferenced in the
    // message and from marking the level as told.
    if (nearest && m_setToldMissing.insert(playerLevel).second)
        engine::Log::Error("NOT FIND player id " + std::to_string(playerLevel) + " in " +
                           QDX_DATA_TABLE::TablePath(TABLE_NAME) +
                           "; the player plays with the row of level " + std::to_string(nearest->m_iLevelID));
    return nearest;
}

const PlayerDataTable::LevelDataOfPlayerPerLevel* PlayerDataTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_listLevelData[index];
}
