#pragma once
// The equipment catalogue, one row per item kind.
#include <vector>

#include "foundation/tables/EquipInfo.h"

namespace QDX_DATA_TABLE {

class EquipInfoTable {
  public:
    static constexpr const char* TABLE_NAME = "EquipInfoTable";
    // Columns 16 to 18 sit at fixed places after the cost cells, so an item has at most five levels.
    static constexpr int MAX_UPGRADE_LEVEL = 5;

    EquipInfoTable();

    int GetCount() const { return static_cast<int>(_listEquipInfo.size()); }
    // The row at a position; outside the table logs "INVALID index" and gives null.
    const EquipInfo* Item(int index) const;
    // The row of an item id, or null.
    const EquipInfo* FindEquipInfo(int id) const;
    // The position of an item id, or -1.
    int FindEquipmentIndex(int id) const;

  private:
    std::vector<EquipInfo> _listEquipInfo;
};

}  // namespace QDX_DATA_TABLE
