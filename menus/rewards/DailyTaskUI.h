#pragma once
// The daily-task tab of the reward centre: today's tasks in a scroll list, complete ones first, each
// claimed once a day.
#include <vector>

#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class GameObject;
class UIGrid;
class UIScrollView;
}  // namespace engine

class AchievementItemInfo;
class DailyTaskProgressMgr;
class RewardUI;

class DailyTaskUI : public UILogic {
  public:
    static constexpr int ACHIEVEMENT_CLAIM_BEGIN_ID = 1;

    void Refresh();
    void OnBtnClick(BaseButton* obj) override;
    // Draws row widget `wrapIndex` with the task shown at `realIndex`.
    void UpdateAchieveItem(int wrapIndex, int realIndex);
    void OnInitializeItem(engine::GameObject* item, int wrapIndex, int realIndex);

    int GetRowWidgetCount() const { return static_cast<int>(m_arrItemInfo.size()); }
    AchievementItemInfo* GetRowWidget(int wrapIndex) const;

    void Awake() override;
    // The reward centre hands the top screen back, not its tabs.
    void OnDisable() override {}

    static void Register();

    engine::Handle<RewardUI> m_oRewardUI;

  private:
    int _iDisplayItemCount = 0;
    engine::Handle<engine::UIScrollView> _oScrollView;
    engine::Handle<engine::UIGrid> _oUIGrid;
    std::vector<engine::Handle<AchievementItemInfo>> m_arrItemInfo;
    std::vector<int> m_arrWrapIndexMapRealIndex;
    DailyTaskProgressMgr* m_oDailyTaskMgr = nullptr;
};
