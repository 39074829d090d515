/*
 * Shows the achievement records through row widgets that are reused for different entries, and
 * handles taps on their claim buttons. Awake sorts the records, builds and fills the widgets, then
 * registers a callback that redraws a widget for another entry. Each redraw notes which entry the
 * widget holds, and a tap is traced through that note to the record to claim.
 */
#include "menus/rewards/AchievementUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/rewards/AchievementDataTable.h"
#include "menus/rewards/AchievementItemInfo.h"
#include "menus/rewards/AchievementProgress.h"
#include "menus/rewards/RewardRowList.h"
#include "menus/rewards/RewardUI.h"

void AchievementUI::Awake() {
    m_euUIType = EuUIType::eu_reward_ui;
    m_euBackUI = EuUIType::eu_reward_ui;
    RewardRowList::FindList(gameObject(), _oScrollView, _oUIGrid);
    m_oAchievementProgress = GameDataMgr::GetInstance()->m_oAchievementProgress.get();
    // Without the store no rows are made, and the redraw, refresh and tap handlers all return
    // early.
    if (!m_oAchievementProgress) return;
    m_oAchievementProgress->SortAchievementItems();
    const int entries = m_oAchievementProgress->GetDisplayCount();
    _iDisplayItemCount = RewardRowList::RowWidgetCount(entries);
    m_arrAchievementItemInfo = RewardRowList::MakeRows(*this, _oUIGrid.Get(), _oScrollView.Get(),
                                                       _iDisplayItemCount, ACHIEVEMENT_CLAIM_BEGIN_ID);
    // Sized by the rows really made rather than the number asked for, so it matches
    // GetRowWidgetCount.
    m_arrWrapIndexMapRealIndex.assign(m_arrAchievementItemInfo.size(), 0);
    for (int w = 0; w < GetRowWidgetCount(); ++w) UpdateAchieveItem(w, w);
    RewardRowList::ResetList(_oUIGrid.Get(), _oScrollView.Get());
    // The callback captures a handle instead of this and tests it on each call, so a call without
    // a live tab does nothing.
    engine::Handle<AchievementUI> self(this);
    RewardRowList::RecycleRows(_oUIGrid.Get(), GetRowWidgetCount(), entries,
                               [self](engine::GameObject* item, int wrapIndex, int realIndex) {
                                   if (AchievementUI* tab = self.Get())
                                       tab->OnInitializeItem(item, wrapIndex, realIndex);
                               });
}

AchievementItemInfo* AchievementUI::GetRowWidget(int wrapIndex) const {
    if (wrapIndex < 0 || wrapIndex >= GetRowWidgetCount()) return nullptr;
    return m_arrAchievementItemInfo[wrapIndex].Get();
}

// Returns before the map is written if the entry or the widget is missing, so the map names the
// last entry really drawn.
void AchievementUI::UpdateAchieveItem(int wrapIndex, int realIndex) {
    if (!m_oAchievementProgress) return;
    const QDX_DATA_TABLE::AchievementItem* row = m_oAchievementProgress->GetAchievementDisplayInfo(realIndex);
    const DisplayData* record = m_oAchievementProgress->GetAchievementDisplayData(realIndex);
    AchievementItemInfo* widget = GetRowWidget(wrapIndex);
    if (!row || !record || !widget) return;
    widget->Init(*record, row->m_strDescrible, row->m_iRewardCount, row->m_iRewardType);
    engine::UITools::MarkParentAsChanged(widget->gameObject());
    m_arrWrapIndexMapRealIndex[wrapIndex] = realIndex;
}

void AchievementUI::OnInitializeItem(engine::GameObject* /*item*/, int wrapIndex, int realIndex) {
    UpdateAchieveItem(wrapIndex, realIndex);
}

// Sorting can move any entry, so every widget is redrawn from the top of the list before the
// scroll position is reset.
void AchievementUI::Refresh() {
    if (!m_oAchievementProgress || m_arrAchievementItemInfo.empty()) return;
    m_oAchievementProgress->SortAchievementItems();
    for (int w = 0; w < GetRowWidgetCount(); ++w) UpdateAchieveItem(w, w);
    RewardRowList::ResetList(_oUIGrid.Get(), _oScrollView.Get());
}

void AchievementUI::OnBtnClick(BaseButton* obj) {
    // Button signs start at 1, so sign 3 means widget 2.
    const int w = obj->m_iSign - ACHIEVEMENT_CLAIM_BEGIN_ID;
    if (w < 0 || w >= GetRowWidgetCount() || !m_oAchievementProgress) return;
    // A recycled widget 2 may be showing entry 9, so the claim must use the noted entry, not the
    // widget number.
    const int r = m_arrWrapIndexMapRealIndex[w];
    const DisplayData* record = m_oAchievementProgress->GetAchievementDisplayData(r);
    if (!record || !record->m_bCanClaim || record->m_bEndClaim) return;
    // The icon flies before the claim, since the redraw below may already put the next link's
    // reward in this row.
    RewardRowList::FlyRewardIcon(m_oRewardUI.Get(), GetRowWidget(w));
    PlayAudio(EuAudioType::eu_get_reward);
    m_oAchievementProgress->ClaimReward(r);
    // Only this row is redrawn and nothing is sorted, so the other widgets' noted entries still
    // hold.
    UpdateAchieveItem(w, r);
    if (RewardUI* reward = m_oRewardUI.Get()) reward->UpdateHintFlag();
}

void AchievementUI::Register() {
    engine::TypeBuilder<AchievementUI>("AchievementUI").Base<UILogic>();
}
