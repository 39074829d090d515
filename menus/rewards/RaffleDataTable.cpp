/*
 * Reads the prize rows once, in the constructor, and hands them out in sets of ten. A set holds
 * pointers into the table's own vector, so it is valid only while the table lives and its rows are
 * left unchanged.
 */
#include "menus/rewards/RaffleDataTable.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "foundation/tables/TextTable.h"

using QDX_DATA_TABLE::TextTable;

RaffleDataTable::RaffleDataTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        RaffleItemData r;
        bool ok = row.Need(11) && row.Int(0, r.m_iId) && row.Int(1, r.m_iRaffleGroupId) &&
                  row.Int(3, r.m_iBGFrameType) && row.Int(4, r.m_iPayRaffleRate) &&
                  row.Int(5, r.m_iFreeRaffleRate) && row.Int(6, r.m_arrRewardType[0]) &&
                  row.Int(7, r.m_arrRewardCount[0]);
        if (!ok) return false;
        // The draw adds weights into a running total that must not fall, so a negative one rejects
        // the row.
        if (r.m_iPayRaffleRate < 0) return row.Fail(4, "negative weight");
        if (r.m_iFreeRaffleRate < 0) return row.Fail(5, "negative weight");
        for (int k = 1; k < 3; ++k) {
            // Pair 1 sits in fields 8 and 9, pair 2 in 10 and 11. The first check covers fields 0
            // to 10, so only the last count needs the further Need(12).
            const int typeField = 6 + 2 * k;
            if (row.IsEmpty(typeField)) continue;
            if (!row.Int(typeField, r.m_arrRewardType[k]) || !row.Need(typeField + 2) ||
                !row.Int(typeField + 1, r.m_arrRewardCount[k]))
                return false;
        }
        r.m_strRewardLevel = row.Text(2);
        _listRaffleData.push_back(std::move(r));
        return true;
    });
}

RaffleDataTable::Group RaffleDataTable::GetGroupItem(int groupId) const {
    Group group{};
    int filled = 0;
    for (const RaffleItemData& row : _listRaffleData) {
        if (row.m_iRaffleGroupId != groupId) continue;
        if (filled == GROUP_SIZE) {
            engine::Log::Error("raffle set " + std::to_string(groupId) + " has more than ten rows");
            break;
        }
        group[filled++] = &row;
    }
    if (filled < GROUP_SIZE)
        engine::Log::Error("raffle set " + std::to_string(groupId) + " has " + std::to_string(filled) +
                           " rows of ten");
    return group;
}

int RaffleDataTable::RandomDollarRaffleGroup() {
    // The upper bound is exclusive: this yields 1, 2 or 3.
    return engine::Random::Range(1, 4);
}

int RaffleDataTable::RandomDiamondRaffleGroupItem() {
    return engine::Random::Range(4, 7);
}
