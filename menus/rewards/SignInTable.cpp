/*
 * Loads the calendar rows once at construction and lends them out by list position.
 */
#include "menus/rewards/SignInTable.h"

#include "foundation/tables/TextTable.h"

using QDX_DATA_TABLE::TextTable;

SignInTable::SignInTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        SignDataItem r;
        bool ok = row.Need(5) && row.Int(0, r.m_iId) && row.Int(1, r.m_iBGFrameId) &&
                  row.Int(2, r.m_iRewardType) && row.Int(3, r.m_iRewardCount) &&
                  row.IntOr(4, 0, r.m_iBackupRewardType);
        if (!ok) return false;
        // A backup type needs its count beside it: a row with 8 in column 4 and no column 5 is
        // rejected, while one with column 4 empty passes with type 0.
        if (!row.IsEmpty(4) && !(row.Need(6) && row.Int(5, r.m_iBackupRewardCount))) return false;
        _listSignData.push_back(r);
        return true;
    });
}

const SignInTable::SignDataItem* SignInTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &_listSignData[index];
}
