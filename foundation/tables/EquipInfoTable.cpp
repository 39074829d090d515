/*
 * Reads the equipment catalogue into a vector in table order and finds items by position or by id.
 * Each row is checked in steps, because the number of cost cells to read depends on the max level
 * read before them. A row that fails a step is left out of the vector. FindEquipInfo and
 * FindEquipmentIndex miss without logging, unlike Item.
 */
#include "foundation/tables/EquipInfoTable.h"

#include "engine/core/Log.h"
#include "foundation/tables/TextTable.h"

namespace QDX_DATA_TABLE {
namespace {
// With the highest level, 5, this id gives 999999995, which still fits a 32-bit int.
constexpr int MAX_EQUIP_ID = 99999999;
}  // namespace

EquipInfoTable::EquipInfoTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        EquipInfo r;
        bool ok = row.Need(19) && row.Int(0, r.m_iID) && row.Int(3, r.m_iEquipType) &&
                  row.Int(4, r.m_iTabID) && row.Int(5, r.m_iGainType) && row.Int(6, r.m_iWearLevel) &&
                  row.Int(7, r.m_iSellUnit) && row.Int(8, r.m_iSellPrice) && row.Int(9, r.m_iMaxLevel) &&
                  row.Int(10, r.m_iUpgradeUnit);
        if (!ok) return false;
        // The stores name a levelled item id x 10 + level, which must stay an int.
        if (r.m_iID < 0 || r.m_iID > MAX_EQUIP_ID)
            return row.Fail(
                0, "id " + std::to_string(r.m_iID) + " is outside 0 to " + std::to_string(MAX_EQUIP_ID));
        // More levels would run the cost cells into the fixed columns 16 to 18.
        if (r.m_iMaxLevel < 0 || r.m_iMaxLevel > MAX_UPGRADE_LEVEL)
            return row.Fail(9, "max level " + std::to_string(r.m_iMaxLevel) + " is outside 0 to 5");
        // The range check above has to come first: a negative level converted to a size would ask
        // for a huge vector.
        r.m_arrUpgradeCost.resize(r.m_iMaxLevel);
        // An item of max level 2 reads columns 11 and 12 only; what stands in 13 to 15 is not
        // looked at.
        for (int i = 0; i < r.m_iMaxLevel; ++i)
            if (!row.Int(11 + i, r.m_arrUpgradeCost[i])) return false;
        if (!(row.IntOr(16, -1, r.m_iFullStarSkillID) && row.Int(17, r.m_iCountPerBuy))) return false;
        r.m_strIconName = row.Text(1);
        r.m_strDescrible = row.Text(2);
        r.m_strName = row.Text(18);
        _listEquipInfo.push_back(std::move(r));
        return true;
    });
}

const EquipInfo* EquipInfoTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) {
        engine::Log::Error("INVALID index");
        return nullptr;
    }
    return &_listEquipInfo[index];
}

// Where two rows share an id, the first in table order is found, here and in FindEquipmentIndex
// alike.
const EquipInfo* EquipInfoTable::FindEquipInfo(int id) const {
    for (const auto& row : _listEquipInfo)
        if (row.m_iID == id) return &row;
    return nullptr;
}

int EquipInfoTable::FindEquipmentIndex(int id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (_listEquipInfo[i].m_iID == id) return i;
    return -1;
}

}  // namespace QDX_DATA_TABLE
