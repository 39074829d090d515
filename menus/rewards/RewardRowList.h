#pragma once
// The part the daily-task and achievement tabs share: the row widgets made from the row template under
// the tab's "ScrollView"/"Grid", and the position of a row's reward icon for the reward fly.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class UIGrid;
class UIScrollView;
}  // namespace engine

class AchievementItemInfo;
class RewardUI;
class UILogic;

namespace RewardRowList {

constexpr int DISPLAY_ITEM_COUNT = 6;  // row widgets when the list recycles them
constexpr const char* ROW_TEMPLATE = "UI/ContainerAchievementItem";

// Finds the tab's scroll view and grid.
void FindList(engine::GameObject* tab, engine::Handle<engine::UIScrollView>& scrollView,
              engine::Handle<engine::UIGrid>& grid);
// Makes `count` row widgets in the grid, their claim buttons signed from `beginSign`.
std::vector<engine::Handle<AchievementItemInfo>> MakeRows(UILogic& screen, engine::UIGrid* grid,
                                                          engine::UIScrollView* scrollView, int count,
                                                          int beginSign);
// The row widgets a list of `entries` needs: all of them for a short list, else DISPLAY_ITEM_COUNT.
int RowWidgetCount(int entries);
// Recycles the rows over `entries` positions when the list is longer than its row widgets.
void RecycleRows(engine::UIGrid* grid, int rows, int entries,
                 std::function<void(engine::GameObject*, int, int)> onInitializeItem);
// The grid laid out again and the list scrolled back to its start.
void ResetList(engine::UIGrid* grid, engine::UIScrollView* scrollView);
// Starts the reward centre's fly of a claimed row's icon.
void FlyRewardIcon(RewardUI* reward, AchievementItemInfo* row);

}  // namespace RewardRowList
