/*
 * Fills a scroll list with a limited set of row widgets and lets the player claim a finished task
 * from its row. Awake builds the rows and hands the grid a callback; the callback, Awake and
 * Refresh draw through UpdateAchieveItem, which records the entry each widget shows. OnBtnClick
 * reads that record to turn a pressed widget back into an entry, so a row drawn by another path
 * would claim the wrong task.
 */
#include "menus/rewards/DailyTaskUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "foundation/screens/BaseButton.h"
#include "foundation/stores/GameDataMgr.h"
#include "menus/rewards/AchievementItemInfo.h"
#include "menus/rewards/DailyTaskDataTable.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "menus/rewards/RewardRowList.h"
#include "menus/rewards/RewardUI.h"

void DailyTaskUI::Awake() {
    m_euUIType = EuUIType::eu_reward_ui;
    m_euBackUI = EuUIType::eu_reward_ui;
    RewardRowList::FindList(gameObject(), _oScrollView, _oUIGrid);
    // A borrowed pointer: GameDataMgr keeps ownership. Without a manager Awake stops here, which
    // is why the later methods test it for null again.
    m_oDailyTaskMgr = GameDataMgr::GetInstance()->m_oDailyTaskMgr.get();
    if (!m_oDailyTaskMgr) return;
    m_oDailyTaskMgr->SortItems();
    const int entries = m_oDailyTaskMgr->GetDisplayCount();
    _iDisplayItemCount = RewardRowList::RowWidgetCount(entries);
    m_arrItemInfo = RewardRowList::MakeRows(*this, _oUIGrid.Get(), _oScrollView.Get(), _iDisplayItemCount,
                                            ACHIEVEMENT_CLAIM_BEGIN_ID);
    // The map needs its full size before the loop below, because UpdateAchieveItem writes to it by
    // index.
    m_arrWrapIndexMapRealIndex.assign(m_arrItemInfo.size(), 0);
    for (int w = 0; w < GetRowWidgetCount(); ++w) UpdateAchieveItem(w, w);
    RewardRowList::ResetList(_oUIGrid.Get(), _oScrollView.Get());
    // The callback can run long after Awake, so it captures a handle instead of a bare pointer and
    // does nothing once the tab is gone.
    engine::Handle<DailyTaskUI> self(this);
    RewardRowList::RecycleRows(_oUIGrid.Get(), GetRowWidgetCount(), entries,
                               [self](engine::GameObject* item, int wrapIndex, int realIndex) {
                                   if (DailyTaskUI* tab = self.Get())
                                       tab->OnInitializeItem(item, wrapIndex, realIndex);
                               });
}

AchievementItemInfo* DailyTaskUI::GetRowWidget(int wrapIndex) const {
    if (wrapIndex < 0 || wrapIndex >= GetRowWidgetCount()) return nullptr;
    return m_arrItemInfo[wrapIndex].Get();
}

void DailyTaskUI::UpdateAchieveItem(int wrapIndex, int realIndex) {
    if (!m_oDailyTaskMgr) return;
    const DailyTaskItem* row = m_oDailyTaskMgr->GetDisplayItemInfo(realIndex);
    const DisplayData* record = m_oDailyTaskMgr->GetDisplayData(realIndex);
    AchievementItemInfo* widget = GetRowWidget(wrapIndex);
    if (!row || !record || !widget) return;
    // An equipment reward passes the item's own id in place of the category, so Init gets a single
    // number for the reward.
    const int type = row->m_iRewardType == DailyTaskDataTable::REWARD_TYPE_EQUIP ? row->m_iRewardEquipId
                                                                                 : row->m_iRewardType;
    widget->Init(*record, row->m_strDescrible, row->m_iRewardCount, type);
    // Written only after a successful draw: if a lookup above fails, the widget keeps its old task
    // and the map still matches it.
    m_arrWrapIndexMapRealIndex[wrapIndex] = realIndex;
}

void DailyTaskUI::OnInitializeItem(engine::GameObject* /*item*/, int wrapIndex, int realIndex) {
    UpdateAchieveItem(wrapIndex, realIndex);
}

void DailyTaskUI::Refresh() {
    if (!m_oDailyTaskMgr || m_arrItemInfo.empty()) return;
    m_oDailyTaskMgr->SortItems();
    for (int w = 0; w < GetRowWidgetCount(); ++w) UpdateAchieveItem(w, w);
    RewardRowList::ResetList(_oUIGrid.Get(), _oScrollView.Get());
}

void DailyTaskUI::OnBtnClick(BaseButton* obj) {
    const int w = obj->m_iSign - ACHIEVEMENT_CLAIM_BEGIN_ID;
    if (w < 0 || w >= GetRowWidgetCount() || !m_oDailyTaskMgr) return;
    // In a scrolled list widget 2 (sign 3) may show entry 9, and the claim must go to 9.
    const int r = m_arrWrapIndexMapRealIndex[w];
    const DisplayData* record = m_oDailyTaskMgr->GetDisplayData(r);
    if (!record || !record->m_bCanClaim || record->m_bEndClaim) return;
    RewardRowList::FlyRewardIcon(m_oRewardUI.Get(), GetRowWidget(w));
    PlayAudio(EuAudioType::eu_get_reward);
    m_oDailyTaskMgr->ClaimReward(r);
    UpdateAchieveItem(w, r);
    if (RewardUI* reward = m_oRewardUI.Get()) reward->UpdateHintFlag();
}

void DailyTaskUI::Register() {
    engine::TypeBuilder<DailyTaskUI>("DailyTaskUI").Base<UILogic>();
}
