/*
 * Turns the end of a level into a reward and keeps it until the success screen collects it.
 * WorkOut reads the mode, the level and the table row, Save writes the outcome to the player's
 * data, and one saved slot carries it over to Take, which empties the slot so that the next ending
 * works out its own.
 */
#include "hud/endscreens/LevelResult.h"

#include <optional>
#include <string>

#include "engine/core/Globals.h"
#include "engine/core/Log.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/common/Saturating.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "foundation/tables/TablePath.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "menus/levelselect/SelectLevelUI.h"

namespace {

std::optional<LevelResult> g_oSaved;  // saved at the level's end, not yet shown
RESET_WITH_ENGINE(g_oSaved);

// Must run before Save, because it asks whether this is a first win. Survival keeps levelIndex at
// -1 and so reads row 0.
LevelResult WorkOut() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    LevelResult r;
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_survive_level) {
        NormalModeLevel* level = data->m_oNormalModeLevel.get();
        // Without a level object the selected level's id stands in for it.
        const int levelId = level ? level->m_iLevelId : SelectLevelUI::g_iCurSelectedLevelId;
        r.levelIndex = levelId - 1;
        r.firstWin = data->IsFirstWin(r.levelIndex);
    } else {
        r.firstWin = data->IsFirstWinSurviveMode();
        if (GameMgr* mgr = GameMgr::GetInstance()) r.evil = mgr->GetEvilValue();
    }
    const QDX_DATA_TABLE::LevelInfoDataTable* table = data->m_oLevelInfoTable.get();
    if (const auto* row = table ? table->Item(r.rowIndex()) : nullptr) {
        r.exp = r.firstWin ? row->m_iFirstWinRewardExp : row->m_iRepeatRewardExp;
        r.dollar = r.firstWin ? row->m_iFirstWinRewardBanknoteCount : row->m_iRepeatRewardBanknoteCount;
    } else {
        engine::Log::Warning("no level information row " + std::to_string(r.rowIndex()) + " in " +
                             QDX_DATA_TABLE::TablePath(QDX_DATA_TABLE::LevelInfoDataTable::TABLE_NAME) +
                             "; the level pays no experience and no dollars");
    }
    // Survival replaces the row's amount with a tenth of the evil value, fraction dropped: 457
    // gives 45.
    if (r.levelIndex == -1) r.dollar = static_cast<int>(static_cast<float>(r.evil) * 0.1f);
    return r;
}

// The high score is only ever raised, and honor is added with saturation.
void Save(const LevelResult& r) {
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (r.levelIndex == -1) {
        if (data->GetSurviveModeHighScore() < r.evil) data->SetSurviveModeHighScore(r.evil);
        data->SetPlayerHonor(AddSaturating(data->GetPlayerHonor(), r.dollar));
    }
    data->SaveLevelData(r.levelIndex, r.exp, r.dollar);
}

}  // namespace

void LevelResult::SaveOnLevelEnd() {
    g_oSaved = WorkOut();
    Save(*g_oSaved);
}

LevelResult LevelResult::Take() {
    if (!g_oSaved) SaveOnLevelEnd();
    LevelResult r = *g_oSaved;
    g_oSaved.reset();
    return r;
}
