/*
 * Loads the level rows and turns their eight reward cells into optional lists of type and count
 * pairs. The constructor reads the plain numbers first, then hands each cell to SplitRaffleData,
 * whose null result can mean an empty cell or a bad one; the ok flag tells them apart. One bad
 * cell rejects the whole row, so later rows move up a position in Item.
 */
#include "foundation/tables/LevelInfoDataTable.h"

#include "engine/math/Mathf.h"
#include "foundation/tables/TextTable.h"

namespace QDX_DATA_TABLE {

std::unique_ptr<LevelInfoDataTable::SubRaffleData> LevelInfoDataTable::SplitRaffleData(
    std::string_view strData, bool* ok) {
    if (ok) *ok = true;
    if (strData.empty()) return nullptr;
    std::vector<std::string_view> pieces;
    for (std::string_view pair : TextTable::Split(strData, ','))
        for (std::string_view piece : TextTable::Split(pair, ':')) pieces.push_back(piece);
    auto cell = std::make_unique<SubRaffleData>();
    // "1:20,5:3" gives four pieces and so two pairs, types 1 and 5 with counts 20 and 3. The whole
    // division leaves an unpaired last piece out.
    size_t count = pieces.size() / 2;
    cell->m_arrType.resize(count);
    cell->m_arrCount.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (!engine::Mathf::ParseInt(pieces[2 * i], cell->m_arrType[i]) ||
            !engine::Mathf::ParseInt(pieces[2 * i + 1], cell->m_arrCount[i])) {
            if (ok) *ok = false;
            return nullptr;
        }
    }
    return cell;
}

LevelInfoDataTable::LevelInfoDataTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        LevelData r;
        bool ok =
            row.Need(16) && row.Int(0, r.m_iID) && row.Int(1, r.m_iLimitTime) && row.Int(2, r.m_iSceneCount);
        if (!ok) return false;
        // The word "null" has to be tested before Int, which would otherwise be asked to read it
        // as a number.
        if (row.View(3) != "null" && !row.Int(3, r.m_iSceneTextureId)) return false;
        ok = row.Int(4, r.m_iFirstWinRewardBanknoteCount) && row.Int(5, r.m_iFirstWinRewardExp) &&
             row.Int(6, r.m_iRepeatRewardBanknoteCount) && row.Int(7, r.m_iRepeatRewardExp);
        if (!ok) return false;
        // First-win cells are columns 8 to 11 and repeat-win cells 12 to 15, so card k takes
        // columns 8 + k and 12 + k.
        for (int k = 0; k < 4; ++k) {
            bool cellOk = true;
            r.m_arrFirstWinRaffleData[k] = SplitRaffleData(row.View(8 + k), &cellOk);
            if (!cellOk)
                return row.Fail(8 + k, "\"" + row.Text(8 + k) + "\" is not a list of type:count pairs");
            r.m_arrRepeatWinRaffleData[k] = SplitRaffleData(row.View(12 + k), &cellOk);
            if (!cellOk)
                return row.Fail(12 + k, "\"" + row.Text(12 + k) + "\" is not a list of type:count pairs");
        }
        // The row has to be moved: its unique_ptr cells cannot be copied.
        _listLevelData.push_back(std::move(r));
        return true;
    });
}

const LevelInfoDataTable::LevelData* LevelInfoDataTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &_listLevelData[index];
}

}  // namespace QDX_DATA_TABLE
