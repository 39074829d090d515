#include "foundation/tables/EnemyDataTable.h"

#include "engine/core/Log.h"
#include "foundation/pools/DropKind.h"
#include "foundation/tables/TablePath.h"
#include "foundation/tables/TextTable.h"

namespace QDX_DATA_TABLE {

EuWeaponType EnemyDataTable::EnemyData::RangedWeapon() const {
    int id = m_iRangedWeaponID;
    if ((id >= 201 && id <= 210) || (id >= 101 && id <= 104)) return static_cast<EuWeaponType>(id);
    return EuWeaponType::eu_null;
}

EnemyDataTable::EnemyDataTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        EnemyData r;
        int hp = 0;
        int defend = 0;
        // Percents, rewards and intervals are taken as written: the fight caps its chances at 100 and
        // adds rewards without overflow. Health must be above nothing, and a level or a defence below
        // nothing could cancel the armour formula's divisor.
        namespace B = engine::Ranges;
        bool ok = row.Need(25) && row.Int(0, r.m_iID) && row.Int(1, r.m_iLevelID, B::kTableAmount) &&
                  row.IntOr(3, -1, r.m_iMeleeWeaponID) && row.Int(4, r.m_iRangedWeaponID) &&
                  row.Int(5, r.m_iRewardExp) && row.Int(6, r.m_iRewardDollar) &&
                  row.PairList(7, r.m_arrDropConsumeItemID, r.m_arrDropConsumeItemCount) &&
                  row.IntList(8, r.m_arrDropPercent) && row.Float(9, r.m_fMeleeAttackPower) &&
                  row.Float(10, r.m_fMeleeAttackInternal) && row.Int(11, r.m_iMeleeFirePercent) &&
                  row.Int(12, r.m_iMeleeHitPercent) && row.Float(13, r.m_fRangedAttackPower) &&
                  row.Float(14, r.m_fRangedAttackInternal) && row.Int(15, r.m_iRangedFirePercent) &&
                  row.Int(16, r.m_iRangedHitPercent) && row.Int(17, hp, B::kTablePositive) &&
                  row.Int(18, defend, B::kTableAmount) && row.Int(19, r.m_iCriticalHitPercent) &&
                  row.Float(20, r.m_fCriticalDamage) && row.Int(21, r.m_iAvoidPercent);
        // The drop candidates and their percents are read pairwise by position.
        if (ok && r.m_arrDropPercent.size() != r.m_arrDropConsumeItemID.size())
            ok = row.Fail(8, std::to_string(r.m_arrDropPercent.size()) + " drop percents for " +
                                 std::to_string(r.m_arrDropConsumeItemID.size()) + " drop items");
        if (!ok) return false;
        // Kept: the level plays, and the enemy drops nothing when such an item comes up.
        for (int item : r.m_arrDropConsumeItemID)
            if (DropKindOf(item) == EuSpawnType::eu_null)
                row.Tell(7, "drop item " + std::to_string(item) +
                                " is none the game drops; nothing drops when it comes up");
        r.m_strName = row.Text(2);
        r.m_iHP = static_cast<float>(hp);
        r.m_fDefend = static_cast<float>(defend);
        r.m_strStage1 = row.Text(22);
        r.m_strStage2 = row.Text(23);
        r.m_strStage3 = row.Text(24);
        m_listEnemyData.push_back(std::move(r));
        return true;
    });
}

const EnemyDataTable::EnemyData* EnemyDataTable::GetEnemyDataByID(int id, std::string_view from) const {
    for (const auto& row : m_listEnemyData)
        if (row.m_iID == id) return &row;
    engine::Log::Error("NO EXIST ID " + std::to_string(id) + " in " + TablePath(TABLE_NAME) +
                       (from.empty() ? std::string() : ", named by " + std::string(from)));
    return nullptr;
}

const EnemyDataTable::EnemyData* EnemyDataTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_listEnemyData[index];
}

}  // namespace QDX_DATA_TABLE
