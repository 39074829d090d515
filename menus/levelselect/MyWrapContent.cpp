/*
 * Shows a long list with a few recycled child widgets. The first run finds the scroll panel above,
 * lays the children out in steps of itemSize and fills them; afterwards a move of the panel's clip
 * runs WrapContent, which shifts items that left the view by the whole item span and refills them
 * through onInitializeItem. An item's entry is not stored but read back from its local position,
 * so code that moves items must keep them on itemSize steps and refill them. The spring methods
 * work out how far the scroll view may travel for the entry range.
 */
#include "menus/levelselect/MyWrapContent.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouch.h"

void MyWrapContent::Start() {
    FirstRun();
}

// Runs once, from Start or from an earlier WrapChildPosWithRealIndex. onInitializeItem should be
// set by then; set later, it takes effect at the next refill.
void MyWrapContent::FirstRun() {
    if (isStart) return;
    isStart = true;
    SortBasedOnScrollMovement();
    WrapContent();
    if (engine::UIScrollView* scroll = mScroll.Get()) {
        engine::Handle<MyWrapContent> self(this);
        if (engine::UIPanel* panel = mPanel.Get()) {
            // The callback holds a handle, so a panel that outlives this list calls it without
            // effect.
            panel->onClipMove = [self](engine::UIPanel* p) {
                if (MyWrapContent* s = self.Get()) s->OnMove(p);
            };
        }
        // The items are fewer than the entries, so the widgets' bounds cannot hold the list in
        // place: a released drag springs back inside the entries' range instead.
        if (minIndex != maxIndex) {
            scroll->restrictWithinPanel = false;
            scroll->onDragFinished.Subscribe(this, [self] {
                MyWrapContent* s = self.Get();
                engine::UIScrollView* view = s ? s->mScroll.Get() : nullptr;
                if (!view) return;
                const engine::Vector3 p = view->transform()->localPosition();
                // Leftover momentum would carry the view on past the limit it is being put back
                // to.
                view->SetCurrentMomentum({0, 0, 0});
                view->MoveRelative(s->RoundSpringLimit(p) - p);
            });
        }
    }
    // From here on WrapContent refills just the items that jump.
    mFirstTime = false;
    adjustWrapPos();
}

void MyWrapContent::OnMove(engine::UIPanel* /*panel*/) {
    WrapContent();
}

// Walks up from the parent to the nearest object with a panel; the scroll view has to sit on that
// same object. On false there is no usable scroll axis, and the sort methods leave the items as
// they are.
bool MyWrapContent::CacheScrollView() {
    mTrans = transform();
    engine::UIPanel* panel = nullptr;
    for (engine::Transform* t = mTrans->parent(); t && !panel; t = t->parent())
        panel = t->gameObject()->GetComponent<engine::UIPanel>();
    mPanel = panel;
    engine::UIScrollView* scroll =
        panel ? panel->gameObject()->GetComponent<engine::UIScrollView>() : nullptr;
    mScroll = scroll;
    if (!scroll) return false;
    if (scroll->movement == engine::UIScrollView::Movement::Horizontal) {
        mHorizontal = true;
    } else if (scroll->movement == engine::UIScrollView::Movement::Vertical) {
        mHorizontal = false;
    } else {
        return false;
    }
    return true;
}

// With hideInactive set, children that are off at this moment are left out, and that includes
// items switched off by culling or by the entry range.
void MyWrapContent::CacheChild() {
    mChildren.clear();
    for (engine::Transform* child : transform()->children())
        if (!hideInactive || child->gameObject()->activeSelf()) mChildren.emplace_back(child);
}

void MyWrapContent::SortBasedOnScrollMovement() {
    if (!CacheScrollView()) return;
    CacheChild();
    ResetChildPositions();
}

// Vertical lists run downward: with itemSize 100, items 0, 1 and 2 stand at y 0, -100 and -200.
// The position is set before UpdateItem because the entry is derived from it.
void MyWrapContent::ResetChildPositions() {
    for (int i = 0; i < static_cast<int>(mChildren.size()); ++i) {
        engine::Transform* t = mChildren[i].Get();
        if (!t) continue;
        const engine::Vector3 p = t->localPosition();
        t->SetLocalPosition(mHorizontal ? engine::Vector3(static_cast<float>(i * itemSize), p.y, 0)
                                        : engine::Vector3(p.x, static_cast<float>(-i * itemSize), 0));
        UpdateItem(t, i);
    }
}

void MyWrapContent::RefreshChildData() {
    for (int i = 0; i < static_cast<int>(mChildren.size()); ++i)
        if (engine::Transform* t = mChildren[i].Get()) UpdateItem(t, i);
}

// With itemSize 100, x = 312 rounds to entry 3, and in a vertical list y = -200 is entry 2.
// itemSize must not be 0.
int MyWrapContent::getRealIndex(const engine::Vector3& position) const {
    int r = mHorizontal ? engine::Mathf::RoundToInt(position.x / static_cast<float>(itemSize))
                        : engine::Mathf::RoundToInt(-position.y / static_cast<float>(itemSize));
    if (wrapInCircle && maxIndex > minIndex) {
        const int span = maxIndex - minIndex;
        // A C++ remainder keeps the sign of r, so the span is added before the second remainder:
        // for minIndex 0 and maxIndex 5, r = -1 becomes -1 + 5 = 4.
        r = minIndex + ((r % span) + span) % span;
    }
    return r;
}

void MyWrapContent::UpdateItem(engine::Transform* item, int wrapIndex) {
    const int r = getRealIndex(item->localPosition());
    // Two negative bounds mean a list without limits. Equal bounds of 0 or more are an empty
    // range, which switches the item off.
    if ((minIndex < 0 && maxIndex < 0) || (r >= minIndex && r < maxIndex)) {
        engine::UITools::SetActiveRecursively(item->gameObject(), true);
        if (onInitializeItem) onInitializeItem(item->gameObject(), wrapIndex, r);
    } else {
        engine::UITools::SetActiveRecursively(item->gameObject(), false);
    }
}

// Keeps the items within half their total span of the view's centre. With 5 items of 100, an item
// 260 beyond the centre moves by 500 and lands 240 on the other side. An item jumps at most one
// span per call, so a far move has to shift the items first, as WrapChildPosWithRealIndex does.
void MyWrapContent::WrapContent() {
    engine::UIPanel* panel = mPanel.Get();
    if (!panel || mChildren.empty()) return;
    const float size = static_cast<float>(itemSize);
    const float extents = size * static_cast<float>(mChildren.size()) * 0.5f;
    const float span = extents * 2;
    std::array<engine::Vector3, 4> corners = panel->worldCorners();
    // Items are compared by local position, so the corners have to be in this object's space too.
    for (engine::Vector3& c : corners) c = mTrans->InverseTransformPoint(c);
    const float center = Axis((corners[0] + corners[2]) * 0.5f);
    const float lo = Axis(corners[0]);
    const float hi = Axis(corners[2]);
    for (int i = 0; i < static_cast<int>(mChildren.size()); ++i) {
        engine::Transform* t = mChildren[i].Get();
        if (!t) continue;
        const engine::Vector3 pos = t->localPosition();
        const int before = getRealIndex(pos);
        float d = Axis(pos) - center;
        if (d < -extents || d > extents) {
            const float jump = (d < -extents ? span : -span);
            engine::Vector3 moved = pos;
            (mHorizontal ? moved.x : moved.y) += jump;
            const int h = getRealIndex(moved);
            // A jump that would land outside the entries is not made, so the items stay put at
            // either end of the list.
            if (minIndex == maxIndex || (h >= minIndex && h < maxIndex)) {
                t->SetLocalPosition(moved);
                UpdateItem(t, i);
            }
            d = Axis(moved) - center;
        } else if (mFirstTime) {
            UpdateItem(t, i);
        }
        if (cullContent) {
            if (!IsPressed(t)) {
                const engine::Vector2 offset = panel->clipOffset();
                // Turns the distance from the centre back into a list coordinate, comparable with
                // lo and hi. The margin of one item size switches an item on before it comes into
                // view.
                d += (mHorizontal ? offset.x : offset.y) - Axis(mTrans->localPosition());
                t->gameObject()->SetActive(d > lo - size && d < hi + size);
            }
        } else {
            t->gameObject()->SetActive(true);
        }
        // Has to come last, as it overrides the switching on above: with 5 items for entries 0 to
        // 2, items 3 and 4 stay off.
        if (maxIndex >= 0 && (before < minIndex || before >= maxIndex)) t->gameObject()->SetActive(false);
    }
}

// Puts the first item against the left or top edge of the view, inside the soft border. Clip
// centre 0, view width 600, half item width 50 and softness 10 give x = -300 + 50 + 10 = -240.
void MyWrapContent::adjustWrapPos() {
    if (!mScroll.Get()) CacheScrollView();
    engine::UIPanel* panel = mPanel.Get();
    engine::UIScrollView* scroll = mScroll.Get();
    engine::Transform* first = mChildren.empty() ? nullptr : mChildren[0].Get();
    if (!panel || !scroll || !first) return;
    const engine::Bounds b = engine::UITools::CalculateRelativeWidgetBounds(scroll->transform(), first, true);
    const engine::Vector2 view = panel->GetViewSize();
    const engine::Vector4 clip = panel->baseClipRegion();
    const engine::Vector2 soft = panel->clipSoftness();
    engine::Vector3 p = mTrans->localPosition();
    if (mHorizontal) {
        p.x = clip.x - view.x / 2 + b.extents.x + soft.x;
    } else {
        p.y = clip.y + view.y / 2 - b.extents.y - soft.y;
    }
    mTrans->SetLocalPosition(p);
}

// The scroll view moves against the list: entries 0 to 9 of size 100 in a view of 300 allow x from
// -(1000 - 300) = -700 to 0, or y from 0 to 700. The cross axis returns its current value, so
// clamping leaves it alone.
engine::Vector2 MyWrapContent::getMinSpringPos() const {
    const engine::UIScrollView* scroll = mScroll.Get();
    const engine::UIPanel* panel = mPanel.Get();
    if (!scroll || !panel) return {};
    const engine::Vector3 p = scroll->transform()->localPosition();
    const engine::Vector2 view = panel->GetViewSize();
    const float size = static_cast<float>(itemSize);
    if (mHorizontal)
        return minIndex != maxIndex ? engine::Vector2(-(maxIndex * size - view.x), p.y)
                                    : engine::Vector2(p.x - view.x, p.y);
    return minIndex != maxIndex ? engine::Vector2(p.x, minIndex * size) : engine::Vector2(p.x, p.y + view.y);
}

engine::Vector2 MyWrapContent::getMaxSpringPos() const {
    const engine::UIScrollView* scroll = mScroll.Get();
    const engine::UIPanel* panel = mPanel.Get();
    if (!scroll || !panel) return {};
    const engine::Vector3 p = scroll->transform()->localPosition();
    const engine::Vector2 view = panel->GetViewSize();
    const float size = static_cast<float>(itemSize);
    if (mHorizontal)
        return minIndex != maxIndex ? engine::Vector2(-minIndex * size, p.y)
                                    : engine::Vector2(p.x + view.x, p.y);
    return minIndex != maxIndex ? engine::Vector2(p.x, std::max(0.0f, maxIndex * size - view.y))
                                : engine::Vector2(p.x, p.y - view.y);
}

engine::Vector3 MyWrapContent::RoundSpringLimit(engine::Vector3 position) const {
    const engine::Vector2 lo = getMinSpringPos();
    const engine::Vector2 hi = getMaxSpringPos();
    // The upper bound is applied last and wins when the entries are shorter than the view: 2
    // entries of 100 in a width of 300 give lo 100 and hi 0, so x becomes 0.
    position.x = std::min(std::max(position.x, lo.x), hi.x);
    position.y = std::min(std::max(position.y, lo.y), hi.y);
    return position;
}

bool MyWrapContent::IsPressed(const engine::Transform* item) {
    const engine::UITouch* touch = engine::UICamera::currentTouch();
    const engine::GameObject* pressed = touch ? touch->pressed.Get() : nullptr;
    return pressed && (pressed->transform() == item || pressed->transform()->IsChildOf(item));
}

void MyWrapContent::SortAlphabetically() {
    if (!CacheScrollView()) return;
    CacheChild();
    // Names compare as text, so "Item10" comes before "Item2"; children with equal names keep
    // their order.
    std::stable_sort(
        mChildren.begin(), mChildren.end(),
        [](const engine::Handle<engine::Transform>& a, const engine::Handle<engine::Transform>& b) {
            return a.Get() && b.Get() && a->gameObject()->name() < b->gameObject()->name();
        });
    ResetChildPositions();
}

const std::vector<engine::Handle<engine::Transform>>& MyWrapContent::MChildren() {
    if (mChildren.empty()) CacheChild();
    return mChildren;
}

// With 5 items, entry 7 belongs to slot 2. A negative entry can give a negative slot, which the
// caller must check before indexing.
int MyWrapContent::getIndexWithRealIndex(int realIndex) {
    const int n = static_cast<int>(MChildren().size());
    return n == 0 ? realIndex : realIndex % n;
}

int MyWrapContent::getIndexWithLocalPos(const engine::Vector3& position) {
    return getIndexWithRealIndex(getRealIndex(position));
}

engine::Vector3 MyWrapContent::getRealShouldPos(int realIndex) {
    const auto& children = MChildren();
    engine::Transform* first = children.empty() ? nullptr : children[0].Get();
    if (!first) return {};
    engine::Vector3 p = first->localPosition();
    // If item 0 stands for entry 5 at x = 500, entry 7 belongs 2 x 100 further on, at x = 700.
    const float shift = static_cast<float>(itemSize * (realIndex - getRealIndex(p)));
    if (mHorizontal)
        p.x += shift;
    else
        p.y -= shift;
    return p;
}

void MyWrapContent::WrapChildPosWithRealIndex(int realIndex) {
    FirstRun();
    const auto& children = MChildren();
    const int slot = getIndexWithRealIndex(realIndex);
    if (slot >= 0 && slot < static_cast<int>(children.size()))
        if (engine::Transform* item = children[slot].Get()) {
            // Worked out once before the loop, because getRealShouldPos measures from item 0,
            // which the loop moves as well. One offset for the whole list keeps the spacing.
            const engine::Vector3 offset = getRealShouldPos(realIndex) - item->localPosition();
            for (const auto& child : children)
                if (engine::Transform* t = child.Get()) t->SetLocalPosition(t->localPosition() + offset);
        }
    WrapContent();
    // Items that were shifted without jumping still show their former entries, so the whole list
    // is refilled.
    RefreshChildData();
}

// Entry 4 at itemSize 100 needs x = -400 or y = 400; near the end of the list the spring limit
// holds the view back and the entry is not the first in view.
engine::Vector3 MyWrapContent::getRealIndexShouldSpringPOS(int realIndex) const {
    const engine::UIScrollView* scroll = mScroll.Get();
    if (!scroll) return {};
    engine::Vector3 p = scroll->transform()->localPosition();
    if (mHorizontal)
        p.x = static_cast<float>(-realIndex * itemSize);
    else
        p.y = static_cast<float>(realIndex * itemSize);
    return RoundSpringLimit(p);
}

bool MyWrapContent::couldSpringBack() const {
    const engine::UIScrollView* scroll = mScroll.Get();
    if (!scroll) return false;
    const engine::Vector3 p = scroll->transform()->localPosition();
    return mHorizontal ? p.x > getMinSpringPos().x : p.y > getMaxSpringPos().y;
}

bool MyWrapContent::couldSpringForward() const {
    const engine::UIScrollView* scroll = mScroll.Get();
    if (!scroll) return false;
    const engine::Vector3 p = scroll->transform()->localPosition();
    return mHorizontal ? p.x < getMaxSpringPos().x : p.y < getMinSpringPos().y;
}

// The clip offset runs opposite to the scroll position: 10 entries of 100 in a view of 300 are at
// the end from x = 700 or y = -700. A list shorter than the view counts as at its end unscrolled.
bool MyWrapContent::isInBottom() const {
    const engine::UIPanel* panel = mPanel.Get();
    if (!panel) return false;
    const engine::Vector2 view = panel->GetViewSize();
    const float span = static_cast<float>(itemSize * maxIndex);
    if (mHorizontal) return panel->clipOffset().x >= span - view.x;
    return panel->clipOffset().y <= -(span - view.y);
}

void MyWrapContent::OnValidate() {
    if (maxIndex < minIndex) maxIndex = minIndex;
}

// The fill callback is no attribute, so code has to set it on the component.
void MyWrapContent::Register() {
    engine::TypeBuilder<MyWrapContent>("MyWrapContent")
        .Attr("itemSize", &MyWrapContent::itemSize)
        .Attr("cullContent", &MyWrapContent::cullContent)
        .Attr("minIndex", &MyWrapContent::minIndex)
        .Attr("maxIndex", &MyWrapContent::maxIndex)
        .Attr("hideInactive", &MyWrapContent::hideInactive)
        .Attr("wrapInCircle", &MyWrapContent::wrapInCircle);
}
