// The rewards the sign-in days and the raffle's prizes name, checked once the tables are read.
#include <string>

#include "engine/core/Log.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/TablePath.h"
#include "menus/rewards/RaffleDataTable.h"
#include "menus/rewards/SignInTable.h"

namespace {

// 1 to 5 are the dollar, the gold bar, experience, honour and nothing; any other is an item's id.
bool NamesAReward(int type, const QDX_DATA_TABLE::EquipInfoTable* catalogue) {
    // Type 3 passes without a lookup, while type 6 passes only if the catalogue finds it. With no
    // catalogue, everything outside 1 to 5 counts as naming nothing.
    return (type >= 1 && type <= 5) || (catalogue && catalogue->FindEquipmentIndex(type) >= 0);
}

// The outcome text is the caller's, because the sign-in and the raffle treat an unknown reward
// differently. The message names both table paths, so whoever edits the data can compare them.
void Tell(const char* table, const std::string& record, int type, const char* outcome) {
    engine::Log::Warning(QDX_DATA_TABLE::TablePath(table) + ": " + record + " rewards " +
                         std::to_string(type) + ", which is no currency and no item of " +
                         QDX_DATA_TABLE::TablePath(QDX_DATA_TABLE::EquipInfoTable::TABLE_NAME) + "; " +
                         outcome);
}

}  // namespace

// Only logs; the table rows stay as they were read. LoadDataTable calls it after building the
// three tables used here, and a sign-in or raffle table that is absent is skipped.
void GameDataMgr::TellRewardsNamingNothing() const {
    const QDX_DATA_TABLE::EquipInfoTable* catalogue = m_oEquipInfoDataTable.get();
    if (m_oSignInDataTable)
        for (int i = 0; i < m_oSignInDataTable->GetCount(); ++i) {
            const SignInTable::SignDataItem* day = m_oSignInDataTable->Item(i);
            const std::string record = "day " + std::to_string(day->m_iId);
            // A main reward type of 0 is warned about, unlike a backup type of 0.
            if (!NamesAReward(day->m_iRewardType, catalogue))
                Tell(SignInTable::TABLE_NAME, record, day->m_iRewardType,
                     "signing in that day gives nothing of it");
            // 0 means the day has no backup reward. Main and backup are checked separately, so one
            // day can log two warnings.
            if (day->m_iBackupRewardType != 0 && !NamesAReward(day->m_iBackupRewardType, catalogue))
                Tell(SignInTable::TABLE_NAME, record, day->m_iBackupRewardType,
                     "signing in that day gives nothing of it");
        }
    if (m_oRaffleDataTable)
        for (int i = 0; i < m_oRaffleDataTable->GetCount(); ++i) {
            // Zero entries in the prize's type list are passed over as unused. The others are
            // checked one by one, so a prize can log several lines, identified by its id rather
            // than its index.
            const RaffleDataTable::RaffleItemData* prize = m_oRaffleDataTable->Item(i);
            for (int type : prize->m_arrRewardType)
                if (type != 0 && !NamesAReward(type, catalogue))
                    Tell(RaffleDataTable::TABLE_NAME, "prize " + std::to_string(prize->m_iId), type,
                         "the raffle does not offer it");
        }
}
