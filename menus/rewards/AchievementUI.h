#pragma once
// The achievement tab of the reward centre: one link of each chain in a scroll list, complete ones
// first; claiming a link shows the next one in its place.
#include <vector>

#include "engine/core/Handle.h"
#include "foundation/screens/UILogic.h"

namespace engine {
class GameObject;
class UIGrid;
class UIScrollView;
}  // namespace engine

class AchievementItemInfo;
class AchievementProgress;
class RewardUI;

class AchievementUI : public UILogic {
  public:
    static constexpr int ACHIEVEMENT_CLAIM_BEGIN_ID = 1;

    void Refresh();
    void OnBtnClick(BaseButton* obj) override;
    void UpdateAchieveItem(int wrapIndex, int realIndex);
    void OnInitializeItem(engine::GameObject* item, int wrapIndex, int realIndex);

    int GetRowWidgetCount() const { return static_cast<int>(m_arrAchievementItemInfo.size()); }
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
    std::vector<engine::Handle<AchievementItemInfo>> m_arrAchievementItemInfo;
    std::vector<int> m_arrWrapIndexMapRealIndex;
    AchievementProgress* m_oAchievementProgress = nullptr;
};
