#include "foundation/tables/PlayerDataTable.h"

#include "engine/core/Log.h"
#include "foundation/tables/TextTable.h"

using QDX_DATA_TABLE::TextTable;

PlayerDataTable::PlayerDataTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        LevelDataOfPlayerPerLevel r;
        namespace B = engine::Ranges;
        constexpr engine::NumberRange kPercent{0, 100};
        constexpr engine::NumberRange kAmount{0, 1000000};
        bool ok =
            row.Need(14) && row.Int(0, r.m_iLevelID) && row.Int(1, r.m_iExpToLevel, B::kTablePositive) &&
            row.Int(2, r.m_iRewardSkillPoint, kAmount) && row.Float(3, r.m_fExtraDamageOfGrenade, kAmount) &&
            row.Float(4, r.m_fExtraDamgeOfMolotov, kAmount) && row.Float(5, r.m_fExtraBuffOfHeal, kAmount) &&
            row.Float(6, r.m_fHP, B::kTablePositive) && row.Float(7, r.m_fDefend, kAmount) &&
            row.Int(8, r.m_iMeleeHitPercent, kPercent) && row.Int(9, r.m_iRangedHitPercent, kPercent) &&
            row.Int(10, r.m_iAvoidPercent, kPercent) && row.Int(11, r.m_iCriticalHitPercent, kPercent) &&
            row.Float(12, r.m_fCriticalDamage, kAmount) && row.Float(13, r.m_fSunder, kAmount);
        if (ok) m_listLevelData.push_back(r);
        return ok;
    });
}

const PlayerDataTable::LevelDataOfPlayerPerLevel* PlayerDataTable::FindDataByLevelID(int playerLevel) const {
    for (const auto& row : m_listLevelData)
        if (row.m_iLevelID == playerLevel) return &row;
    engine::Log::Error("NOT FIND player id ");
    return nullptr;
}

const PlayerDataTable::LevelDataOfPlayerPerLevel* PlayerDataTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_listLevelData[index];
}
