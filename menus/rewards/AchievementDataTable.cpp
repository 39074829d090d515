/*
 * Reads the achievement table once at construction, decides which row of each chain is on show,
 * and turns lifetime counters into progress text and a claimable flag. The constructor fills the
 * row list and the other table methods only read it. Claim state is not kept here: it is passed in
 * as the progress store, while the counters come from the GameDataMgr singleton. Measuring
 * progress and choosing the visible row are therefore independent of each other.
 */
#include "menus/rewards/AchievementDataTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/TextTable.h"
#include "menus/rewards/AchievementProgress.h"

namespace QDX_DATA_TABLE {

AchievementDataTable::AchievementDataTable() {
    TextTable::Read(TABLE_NAME, [this](const TextTable::Row& row) {
        AchievementItem r;
        int type = 0;
        // Need(9) is tested first, so a row that fails it stops the chain before a numeric column
        // is read. Columns 2, 3 and 5 are text and are taken only after the numbers have parsed.
        bool ok = row.Need(9) && row.Int(0, r.m_iID) && row.Int(1, r.m_iPreviousItemID) && row.Int(4, type) &&
                  row.Int(6, r.m_iTargetCount) && row.Int(7, r.m_iRewardType) && row.Int(8, r.m_iRewardCount);
        if (!ok) return false;
        // The number is cast without a range check; a value with no matching case ends in the
        // default branch of UpdateAchieveProgress.
        r.m_euAchievementType = static_cast<EuAchievementType>(type);
        r.m_strTargetID = row.Text(5);
        // For this type the target text must be a number. The parsed value is dropped here,
        // because the row keeps the text and UpdateAchieveProgress parses it again.
        if (r.m_euAchievementType == EuAchievementType::eu_upgrade_stars_to_n) {
            int stars = 0;
            if (!row.Int(5, stars)) return false;
        }
        r.m_strName = row.Text(2);
        r.m_strDescrible = row.Text(3);
        _listItems.push_back(std::move(r));
        return true;
    });
}

const AchievementItem* AchievementDataTable::Item(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    // Points into the list itself, which only the constructor fills, so the pointer holds as long
    // as the table does.
    return &_listItems[index];
}

bool AchievementDataTable::IsExistSubItem(int id) const {
    // Scans the whole list, and IsDisplayItem calls it for each valid row it is asked about, so
    // testing all n rows costs n squared steps.
    return std::any_of(_listItems.begin(), _listItems.end(),
                       [id](const AchievementItem& r) { return r.m_iPreviousItemID == id; });
}

// Relies on links being claimed in order. With rows 1, 2, 3 in one chain and only 1 claimed: row 1
// is claimed but has a successor, so it hides; row 2 follows a claimed link, so it shows; row 3
// waits on row 2 and hides. Once all are claimed, only row 3 lacks a successor and stays.
bool AchievementDataTable::IsDisplayItem(int position, const AchievementProgress& store) const {
    const AchievementItem* item = Item(position);
    if (!item) return false;
    const bool hasNext = IsExistSubItem(item->m_iID);
    if (item->m_iPreviousItemID == -1 && !hasNext) return true;
    if (store.IsEndClaim(item->m_iID)) return !hasNext;
    return item->m_iPreviousItemID == -1 || store.IsEndClaim(item->m_iPreviousItemID);
}

void AchievementItem::UpdateAchieveProgress(std::string& progress, bool& canClaim) const {
    GameDataMgr* data = GameDataMgr::GetInstance();
    int value = 0;
    switch (m_euAchievementType) {
        case EuAchievementType::eu_complete_level:
            // The store supplies both the flag and the text, so this case returns past the shared
            // formatting below.
            canClaim = data->IsFinishLevel(m_strTargetID, m_iTargetCount, progress);
            return;
        case EuAchievementType::eu_kill_npc:
            value = data->GetKillNPCCount();
            break;
        case EuAchievementType::eu_kill_npc_with_melee_attack:
            value = data->GetKillNPCCountByMeleeAttack();
            break;
        case EuAchievementType::eu_kill_npc_by_pistol:
            value = data->GetKillNPCCountByPistol();
            break;
        case EuAchievementType::eu_kill_npc_by_ranged_attack:
            value = data->GetKillNPCCountByRangedAttack();
            break;
        case EuAchievementType::eu_kill_npc_by_molotov:
            value = data->GetKillNPCCountByMolotov();
            break;
        case EuAchievementType::eu_kill_npc_by_throw_item:
            value = data->GetKillNPCCountByThrowItems();
            break;
        case EuAchievementType::eu_kill_npc_by_sneak:
            value = data->GetKillNPCCountBySneaking();
            break;
        case EuAchievementType::eu_use_medikit_times:
            value = data->GetUseMedikitTimes();
            break;
        case EuAchievementType::eu_open_needleunlock_times:
            value = data->GetNeedleUnlockTimes();
            break;
        case EuAchievementType::eu_open_guessdata_times:
            value = data->GetGuessDataTimes();
            break;
        case EuAchievementType::eu_open_electrical_lock_times:
            value = data->GetInputPasswordUnlockTimes();
            break;
        case EuAchievementType::eu_successful_close_monitor_times:
            value = data->GetCloseMonitorTimes();
            break;
        case EuAchievementType::eu_successful_trim_thread_times:
            value = data->GetTrimThreadTimes();
            break;
        case EuAchievementType::eu_complete_rotate_data_game_times:
            value = data->GetRotateDataGameTimes();
            break;
        case EuAchievementType::eu_hero_uplevel_to_n:
            value = data->GetPlayerLevel();
            break;
        case EuAchievementType::eu_upgrade_stars_to_n: {
            int stars = 0;
            engine::Mathf::ParseInt(m_strTargetID, stars);
            value = data->GetLevelMoreThanNStarsEquipCount(stars);
            break;
        }
        case EuAchievementType::eu_upgrade_times:
            value = data->GetEquipUpgradeTimes();
            break;
        default:
            progress.clear();
            canClaim = false;
            return;
    }
    // Whether the reward was already taken is not considered, so the flag stays true after a claim
    // while the value holds. With target 25, a value of 12 gives "12/25" and false, and 37 gives
    // "25/25" and true.
    canClaim = value >= m_iTargetCount;
    progress = std::to_string(std::min(value, m_iTargetCount)) + "/" + std::to_string(m_iTargetCount);
}

}  // namespace QDX_DATA_TABLE
