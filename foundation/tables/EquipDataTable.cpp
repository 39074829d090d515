/*
 * Loads the equipment stats once, row by row in the constructor's callback, and then answers
 * lookups by scanning the rows in table order. GetEquipData folds an item id and a level into one
 * row id and goes through FindEquipByID, so its misses are logged there, while HasEquip is the
 * silent way to ask. The pointers returned lead into the vector itself, so they last only while
 * the table lives and its rows stay put.
 */
#include "foundation/tables/EquipDataTable.h"

#include <climits>

#include "engine/core/Log.h"
#include "foundation/tables/TextTable.h"

namespace QDX_DATA_TABLE {

EquipDataTable::EquipDataTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        // A line that starts with '>' is a separator, skipped like an empty line.
        if (row.IsEmpty(0)) return true;
        EquipData r;
        bool ok = row.Need(13) && row.Int(0, r.m_iID) && row.Float(1, r.m_fMinATK) &&
                  row.Float(2, r.m_fMaxATK) && row.Float(3, r.m_fMinAttackInternal) &&
                  row.Float(4, r.m_fHP) && row.Float(5, r.m_fDefense) && row.Float(6, r.m_fExtraHitPercent) &&
                  row.Float(7, r.m_fExtraAvoidPercent) && row.Float(8, r.m_fExtraCriticalPercent) &&
                  row.Float(9, r.m_fExtraCriticalDamage) && row.Float(10, r.m_fSunder) &&
                  row.Int(11, r.m_iSkillID);
        if (!ok) return false;
        r.m_arrCapacityBar = row.TextList(12);
        _listEquipAttackData.push_back(std::move(r));
        return true;
    });
}

const EquipDataTable::EquipData* EquipDataTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) {
        engine::Log::Error("INVALID index");
        return nullptr;
    }
    return &_listEquipAttackData[index];
}

const EquipDataTable::EquipData* EquipDataTable::FindEquipByID(int equipID) const {
    for (const auto& row : _listEquipAttackData)
        if (row.m_iID == equipID) return &row;
    engine::Log::Info("invalid equip ID  " + std::to_string(equipID));
    return nullptr;
}

bool EquipDataTable::HasEquip(int equipID) const {
    for (const auto& row : _listEquipAttackData)
        if (row.m_iID == equipID) return true;
    return false;
}

const EquipDataTable::EquipData* EquipDataTable::GetEquipData(int equipID, int level) const {
    if (level < 0) level = 0;
    // The product is taken in long long because a large item id times 10 would overflow an int.
    // Item 1000 at level 3 gives row id 10003; the level has to stay one digit, or the sum runs
    // into the ids of the next item.
    const long long id = static_cast<long long>(equipID) * 10 + level;
    if (id < INT_MIN || id > INT_MAX) return nullptr;  // no row has such an id
    return FindEquipByID(static_cast<int>(id));
}

}  // namespace QDX_DATA_TABLE
