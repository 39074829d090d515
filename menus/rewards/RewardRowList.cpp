/*
 * Builds and serves the scrolling row lists of a tab, and starts the flight of a claimed row's
 * reward icon. FindList supplies the grid and scroll view that the other functions take,
 * RowWidgetCount says how many rows MakeRows should create, and RecycleRows and ResetList then
 * work on the filled grid. No state is kept here: what is found or made goes back to the caller as
 * handles.
 */
#include "menus/rewards/RewardRowList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "foundation/screens/UILogic.h"
#include "foundation/screens/UIMgr.h"
#include "menus/levelselect/MyWrapContent.h"
#include "menus/rewards/AchievementItemInfo.h"
#include "menus/rewards/RewardUI.h"

namespace RewardRowList {

// Leaves a handle untouched when its object is not found, so callers may still hold an empty one
// afterwards.
void FindList(engine::GameObject* tab, engine::Handle<engine::UIScrollView>& scrollView,
              engine::Handle<engine::UIGrid>& grid) {
    engine::Transform* view = tab->transform()->Find("ScrollView");
    if (!view) return;
    scrollView = view->gameObject()->GetComponent<engine::UIScrollView>();
    if (engine::Transform* g = view->Find("Grid")) grid = g->gameObject()->GetComponent<engine::UIGrid>();
}

// The result can be shorter than `count`: it is empty without a grid or template, and stops at the
// first row that cannot be added.
std::vector<engine::Handle<AchievementItemInfo>> MakeRows(UILogic& screen, engine::UIGrid* grid,
                                                          engine::UIScrollView* scrollView, int count,
                                                          int beginSign) {
    std::vector<engine::Handle<AchievementItemInfo>> rows;
    std::shared_ptr<engine::Prefab> prefab = UIMgr::LoadUIPrefab(ROW_TEMPLATE);
    if (!grid || !prefab) {
        engine::Log::Error("a task list has no grid or no row template " + std::string(ROW_TEMPLATE));
        return rows;
    }
    for (int w = 0; w < count; ++w) {
        engine::GameObject* go = engine::UITools::AddChild(grid->gameObject(), *prefab);
        if (!go) break;
        // Names sort in creation order, and scripts can tap a row by name.
        go->SetName("Row" + std::string(w < 10 ? "0" : "") + std::to_string(w));
        auto* info = go->GetComponent<AchievementItemInfo>();
        // A row without the component still gets an entry, an empty handle, so that index w keeps
        // matching the row's name and button sign.
        if (info) info->FindChildren();
        rows.emplace_back(info);
        // The sign carries the row index: with beginSign 200, row 3 answers to 203. The caller
        // needs `count` free signs from beginSign on.
        if (info) screen.InitBtnObject(info->GetClaimButton(), beginSign + w, true);
        auto* drag = go->AddComponent<engine::UIDragScrollView>();
        drag->scrollView = scrollView;
    }
    return rows;
}

// With 4 entries the list gets 4 widgets, with 40 it gets 6.
int RowWidgetCount(int entries) {
    return entries < DISPLAY_ITEM_COUNT ? entries : DISPLAY_ITEM_COUNT;
}

void RecycleRows(engine::UIGrid* grid, int rows, int entries,
                 std::function<void(engine::GameObject*, int, int)> onInitializeItem) {
    // A list of 5 entries has a widget for each one, so it stays a plain grid without the wrap
    // component.
    if (!grid || entries < DISPLAY_ITEM_COUNT || rows == 0) return;
    auto* wrap = grid->gameObject()->AddComponent<MyWrapContent>();
    wrap->itemSize = static_cast<int>(grid->cellHeight);
    wrap->minIndex = 0;
    wrap->maxIndex = entries;
    wrap->onInitializeItem = std::move(onInitializeItem);
}

void ResetList(engine::UIGrid* grid, engine::UIScrollView* scrollView) {
    if (grid) grid->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

// Does nothing when the row, its icon or the reward centre is missing.
void FlyRewardIcon(RewardUI* reward, AchievementItemInfo* row) {
    engine::UISprite* icon = row ? row->GetRewardIcon() : nullptr;
    if (!reward || !icon) return;
    // The fly sprite lives in the reward centre's space; the row may sit anywhere in the scroll list.
    const engine::Vector3 local = reward->transform()->InverseTransformPoint(icon->transform()->position());
    reward->ExecuteReclaim(icon, local.x, local.y, local.z);
}

}  // namespace RewardRowList
