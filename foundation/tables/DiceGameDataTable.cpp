/*
 * Loads the dice game's levels from a text table and hands out one by difficulty or by index. A
 * row holds a difficulty, a tile count and then that many tile values.
 */
#include "foundation/tables/DiceGameDataTable.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "foundation/tables/TextTable.h"

namespace QDX_DATA_TABLE {
namespace {
constexpr int MAX_TILES = 10000;
}  // namespace

DiceGameDataTable::DiceGameDataTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        DataPerLevel r;
        if (!(row.Need(2) && row.Int(0, r.m_iDifficulty) && row.Int(1, r.m_iDiceCount))) return false;
        if (r.m_iDiceCount < 0) return row.Fail(1, "negative tile count");
        // Bounded before the two leading fields are added to it, which could overflow.
        if (r.m_iDiceCount > MAX_TILES)
            return row.Fail(1, "tile count " + std::to_string(r.m_iDiceCount) + " is out of range");
        // The row length depends on its own second field: fields 3, 2, 7, 9 mean difficulty 3 with
        // two tiles, 7 and 9, and need four fields.
        if (!row.Need(2 + r.m_iDiceCount)) return false;
        r.m_arrDataPerDice.resize(r.m_iDiceCount);
        for (int i = 0; i < r.m_iDiceCount; ++i)
            if (!row.Int(2 + i, r.m_arrDataPerDice[i])) return false;
        // Added only after all fields have parsed, so a refused row leaves no partial level
        // behind.
        m_listLevelData.push_back(std::move(r));
        return true;
    });
}

// The draw is matched against m_iDifficulty, not used as an index, so it counts on difficulties
// numbered from 1 up to the row count. Other modes take difficulty 1. If rows share a difficulty
// the first one wins, and with no match the caller gets null.
const DiceGameDataTable::DataPerLevel* DiceGameDataTable::GetLevelData(bool isNormalLevle) const {
    int drawn = engine::Random::Range(1, GetCount() + 1);
    int difficulty = isNormalLevle ? drawn : 1;
    for (const auto& row : m_listLevelData)
        if (row.m_iDifficulty == difficulty) return &row;
    engine::Log::Error("DICE GAME : INVALID DIFFICULTY ID " + std::to_string(difficulty));
    return nullptr;
}

const DiceGameDataTable::DataPerLevel* DiceGameDataTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_listLevelData[index];
}

}  // namespace QDX_DATA_TABLE
