/*
 * Builds a grid of rows with two cells each from one prefab, then hands the grid to a
 * MyWrapContent that reuses the rows for a longer range of indices. Without the grid or the prefab
 * nothing is built.
 */
#include "menus/debug/TestMultiWrap.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "menus/levelselect/MyWrapContent.h"

void TestMultiWrap::Awake() {
    engine::UIGrid* grid = _grid.Get();
    if (!grid) return;
    std::shared_ptr<engine::Prefab> item = engine::Prefab::Load("UI/EquipItemWidget");
    if (!item) return;
    const float half = grid->cellWidth / 2;
    for (int row = 0; row < ROW_COUNT; ++row) {
        engine::GameObject* rowObj = engine::UITools::AddEmptyChild(grid->gameObject());
        // The row's origin is its middle: a cell width of 200 puts the cells at -100 and 100.
        for (float x : {-half, half}) {
            engine::GameObject* cell = engine::UITools::AddChild(rowObj, *item);
            if (!cell) continue;
            cell->transform()->SetLocalPosition({x, 0, 0});
            engine::UIDragScrollView* drag = cell->GetComponent<engine::UIDragScrollView>();
            if (!drag) drag = cell->AddComponent<engine::UIDragScrollView>();
            // Ties the cell to the scroll view, so a drag that starts on it scrolls the list.
            drag->scrollView = _scrollivew;
        }
    }
    grid->maxPerLine = 4;
    // The rows need their places before the scroll view is reset, since its reset depends on where
    // the content lies.
    grid->Reposition();
    if (engine::UIScrollView* scroll = _scrollivew.Get()) scroll->ResetPosition();
    MyWrapContent* wrap = grid->gameObject()->AddComponent<MyWrapContent>();
    wrap->itemSize = static_cast<int>(grid->cellHeight);
    wrap->minIndex = 0;
    wrap->maxIndex = MAX_INDEX;
    // Only logs the two indices; the cells keep the prefab's content.
    wrap->onInitializeItem = [](engine::GameObject*, int wrapIndex, int realIndex) {
        engine::Log::Info("OnInitializeItem  " + std::to_string(wrapIndex) + "  " +
                          std::to_string(realIndex));
    };
}

void TestMultiWrap::Register() {
    engine::TypeBuilder<TestMultiWrap>("TestMultiWrap")
        .Attr("_grid", &TestMultiWrap::_grid)
        .Attr("_scrollivew", &TestMultiWrap::_scrollivew);
}
