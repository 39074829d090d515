/*
 * Keeps a claim state for each achievement row and one display record for each chain, and turns
 * them into the list a tab shows. The constructor loads the claims and creates the records; later
 * sorts refresh the records but reorder only a list of record numbers. A shown position is
 * resolved in two steps, first to a record through that sorted list, then to a table row. A claim
 * can point its record at the next row of the chain.
 */
#include "menus/rewards/AchievementProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/services/Platform.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/rewards/AchievementDataTable.h"
#include "menus/rewards/SignInUI.h"

using engine::Prefs;
using QDX_DATA_TABLE::AchievementItem;

// Claim states and keys are sized to the whole table before the loop, so IsEndClaim can already be
// asked while it runs and answers false for rows not read yet.
AchievementProgress::AchievementProgress()
    : m_oAchievementDataTable(std::make_unique<QDX_DATA_TABLE::AchievementDataTable>()) {
    const int n = m_oAchievementDataTable->GetCount();
    m_arrAchievementClaim.assign(n, -1);
    m_arrAchievementClaimKey.assign(n, {});
    for (int i = 0; i < n; ++i) {
        m_arrAchievementClaimKey[i] = std::string(ACHIEVEMENT_CLAIM_KEY) + std::to_string(i);
        m_arrAchievementClaim[i] = ACHIEVEMENT_CLAIM_KEY.ReadKey(m_arrAchievementClaimKey[i], -1);
        // The chain test of row i reads only rows up to i, already loaded.
        if (m_oAchievementDataTable->IsDisplayItem(i, *this)) {
            // The record number is the list's size before the row is pushed, so the first record
            // gets 0; swapping the two pushes would shift every number by one.
            m_listSortedDisplayIndex.push_back(static_cast<int>(m_listAchievementDisplayIndex.size()));
            m_listAchievementDisplayIndex.push_back(i);
            m_listDisplayAchievementData.emplace_back();
        }
    }
}

AchievementProgress::~AchievementProgress() = default;

bool AchievementProgress::IsEndClaim(int id) const {
    // Ids are 1 to n; any other (an int's limit too) names no row.
    if (id < 1 || id > static_cast<int>(m_arrAchievementClaim.size())) return false;
    // Claims are stored by row position, so id 1 reads element 0; this relies on ids running from
    // 1 in row order.
    return m_arrAchievementClaim[id - 1] == 0;
}

void AchievementProgress::UpdateRecord(int record) {
    const int row = m_listAchievementDisplayIndex[record];
    DisplayData& data = m_listDisplayAchievementData[record];
    data.m_bEndClaim = m_arrAchievementClaim[row] == 0;
    // Without a table row the record keeps its last progress text and claimable flag.
    if (const AchievementItem* item = m_oAchievementDataTable->Item(row))
        item->UpdateAchieveProgress(data.pregressDesc, data.m_bCanClaim);
}

void AchievementProgress::CheckProgress() {
    for (int p = 0; p < static_cast<int>(m_listDisplayAchievementData.size()); ++p) UpdateRecord(p);
}

// The three tests exclude each other and cover every record, so each lands in the list once. If
// records 0, 1 and 2 are in progress, claimed and complete, the order becomes 2, 0, 1.
void AchievementProgress::SortAchievementItems() {
    CheckProgress();
    m_listSortedDisplayIndex.clear();
    const int n = static_cast<int>(m_listDisplayAchievementData.size());
    auto pass = [&](auto keep) {
        for (int p = 0; p < n; ++p)
            if (keep(m_listDisplayAchievementData[p])) m_listSortedDisplayIndex.push_back(p);
    };
    pass([](const DisplayData& d) { return d.m_bCanClaim && !d.m_bEndClaim; });
    pass([](const DisplayData& d) { return !d.m_bCanClaim && !d.m_bEndClaim; });
    pass([](const DisplayData& d) { return d.m_bEndClaim; });
}

// Refreshes the records but not the sorted list, so entries on screen keep their positions.
bool AchievementProgress::IsCouldCaim() {
    CheckProgress();
    return std::any_of(m_listDisplayAchievementData.begin(), m_listDisplayAchievementData.end(),
                       [](const DisplayData& d) { return d.m_bCanClaim && !d.m_bEndClaim; });
}

// The pointer leads into the sorted list, so use it before the next SortAchievementItems rebuilds
// that list.
const int* AchievementProgress::SortedRecord(int displayIndex) const {
    if (displayIndex < 0 || displayIndex >= GetDisplayCount()) return nullptr;
    return &m_listSortedDisplayIndex[displayIndex];
}

const AchievementItem* AchievementProgress::GetAchievementDisplayInfo(int displayIndex) const {
    const int* p = SortedRecord(displayIndex);
    return p ? m_oAchievementDataTable->Item(m_listAchievementDisplayIndex[*p]) : nullptr;
}

const DisplayData* AchievementProgress::GetAchievementDisplayData(int displayIndex) const {
    const int* p = SortedRecord(displayIndex);
    return p ? &m_listDisplayAchievementData[*p] : nullptr;
}

bool AchievementProgress::ClaimReward(int displayIndex) {
    const int* p = SortedRecord(displayIndex);
    if (!p) return false;
    const int record = *p;
    const int r = m_listAchievementDisplayIndex[record];
    const AchievementItem* item = m_oAchievementDataTable->Item(r);
    if (!item) return false;
    DisplayData& data = m_listDisplayAchievementData[record];
    const int id = item->m_iID;
    if (id < 1 || id > static_cast<int>(m_arrAchievementClaim.size())) {
        engine::Log::Error("achievement id out of the table " + std::to_string(id));
        return false;
    }
    m_arrAchievementClaim[id - 1] = 0;
    Prefs::SetInt(m_arrAchievementClaimKey[id - 1], 0);
    SignInUI::SaveRewardData(item->m_iRewardType, item->m_iRewardCount, false);
    GameDataMgr* gameData = GameDataMgr::GetInstance();
    if (gameData->IsFirstClaimAchievement()) {
        gameData->SaveFirstClaimAchievement();
        Platform::FlurryFirstAchievementClaim();
    }
    Platform::FlurryAchievementClaim(id);
    // The chain goes on only if the very next row names this id as its predecessor: id 5 on row 4
    // is followed by row 5 when that row's previous id is 5. The record then changes its row but
    // keeps its number, so the sorted list still fits.
    const AchievementItem* next = m_oAchievementDataTable->Item(r + 1);
    if (next && next->m_iPreviousItemID == id) {
        m_listAchievementDisplayIndex[record] = r + 1;
        UpdateRecord(record);
        data.m_bEndClaim = false;
    } else {
        data.m_bEndClaim = true;
    }
    return true;
}
