/*
 * Places child transforms in a grid of cells. Reposition gathers and sorts the children, passes
 * them to Layout, then restricts the scroll view if asked and calls onReposition. Start, AddChild
 * and a set repositionNow flag all go through it, while RemoveChild calls Layout directly and so
 * triggers neither the scroll view nor the callback.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list;
    for (Transform* t : transform()->children())
        if (!hideInactive || t->gameObject()->activeSelf()) list.push_back(t);
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            // The stable sort keeps children of equal name in sibling order.
            std::stable_sort(list.begin(), list.end(),
                             [](const Transform* a, const Transform* b) { return a->name() < b->name(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](const Transform* a, const Transform* b) {
                return a->localPosition().x < b->localPosition().x;
            });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(), [](const Transform* a, const Transform* b) {
                // The larger y comes first, because y grows upward and layout runs from the top
                // down.
                return a->localPosition().y > b->localPosition().y;
            });
            break;
        case Sorting::Custom:
            // Without a rule the children keep their sibling order. The rule must be a strict
            // ordering, returning false for equal items, as std::stable_sort requires.
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
    }
    return list;
}

void UIGrid::Layout(const std::vector<Transform*>& list) {
    // x counts cells along a line and y counts lines; the vertical arrangement swaps their axes.
    // With 3 per line, 200 unit cells and horizontal arrangement, the fifth child has x = 1 and y
    // = 1 and lands at (200, -200).
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (Transform* t : list) {
        float z = t->localPosition().z;
        Vector3 pos = arrangement == Arrangement::Horizontal ? Vector3(cellWidth * x, -cellHeight * y, z)
                                                             : Vector3(cellWidth * y, -cellHeight * x, z);
        t->SetLocalPosition(pos);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (maxPerLine > 0 && ++x >= maxPerLine) {
            x = 0;
            ++y;
        }
        if (maxPerLine <= 0) ++x;
    }
    if (pivot != UIWidget::Pivot::TopLeft && !list.empty()) {
        Vector2 po = UIWidget::PivotOffset(pivot);
        float spanX, spanY;
        // Spans run from the first cell's position to the last one's, so three columns of 200 span
        // 400. With two rows and a pivot offset of (0.5, 0.5) the shift is (200, -100), which
        // moves the first cell to (-200, 100).
        if (arrangement == Arrangement::Horizontal) {
            spanX = maxX * cellWidth;
            spanY = maxY * cellHeight;
        } else {
            spanX = maxY * cellWidth;
            spanY = maxX * cellHeight;
        }
        // Pivot (0, 1) is the top left cell; move the block so the pivot point lands on the origin.
        Vector3 shift(spanX * po.x, -spanY * (1 - po.y), 0);
        for (Transform* t : list) t->SetLocalPosition(t->localPosition() - shift);
    }
}

void UIGrid::Reposition() {
    // Cleared first, so a request made by the callback below survives for a later LateUpdate.
    repositionNow = false;
    Layout(GetChildList());
    if (keepWithinPanel)
        if (auto* sv = GetComponentInParent<UIScrollView>()) sv->RestrictWithinBounds(true);
    if (auto f = onReposition) f();
}

void UIGrid::AddChild(Transform* child) {
    if (!child) return;
    child->SetParent(transform(), false);
    Reposition();
}

bool UIGrid::RemoveChild(Transform* child) {
    auto list = GetChildList();
    auto it = std::find(list.begin(), list.end(), child);
    if (it == list.end()) return false;
    list.erase(it);
    Layout(list);
    return true;
}

void UIGrid::Start() {
    Reposition();
}

void UIGrid::LateUpdate() {
    if (repositionNow) Reposition();
}

void UIGrid::Register() {
    TypeBuilder<UIGrid>("UIGrid")
        .Attr("arrangement", &UIGrid::arrangement)
        .Attr("sorting", &UIGrid::sorting)
        .Attr("pivot", &UIGrid::pivot)
        .Attr("maxPerLine", &UIGrid::maxPerLine)
        .Attr("cellWidth", &UIGrid::cellWidth)
        .Attr("cellHeight", &UIGrid::cellHeight)
        .Attr("hideInactive", &UIGrid::hideInactive)
        .Attr("keepWithinPanel", &UIGrid::keepWithinPanel)
        .Method("Reposition", &UIGrid::Reposition);
}

}  // namespace engine
