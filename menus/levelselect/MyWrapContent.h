#pragma once
// A recycled scroll list: a handful of item widgets (the children of this object) stand for a long
// list of entries; an item leaving the visible area on one side jumps by the span of all items to the
// other side and is refilled for the entry it now stands for.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class UIPanel;
class UIScrollView;
}  // namespace engine

class MyWrapContent : public engine::Component {
  public:
    // The item, its slot among the items and the entry it shows.
    using OnInitializeItem = std::function<void(engine::GameObject* item, int wrapIndex, int realIndex)>;

    int itemSize = 100;  // distance between neighbouring items along the scroll axis, local units
    bool cullContent = true;
    int minIndex = 0;  // entries shown: minIndex <= r < maxIndex
    int maxIndex = 0;
    bool hideInactive = false;
    bool wrapInCircle = false;
    OnInitializeItem onInitializeItem;

    void Start() override;
    void OnMove(engine::UIPanel* panel);
    bool CacheScrollView();
    void CacheChild();
    virtual void SortBasedOnScrollMovement();
    // As the scroll-movement sort, with the children taken in name order.
    virtual void SortAlphabetically();
    virtual void ResetChildPositions();
    void RefreshChildData();
    virtual void UpdateItem(engine::Transform* item, int wrapIndex);
    int getRealIndex(const engine::Vector3& position) const;
    virtual void WrapContent();
    void adjustWrapPos();
    // The item list, collected again when empty.
    const std::vector<engine::Handle<engine::Transform>>& MChildren();
    // The item slot that shows entry r (r itself without items).
    int getIndexWithRealIndex(int realIndex);
    int getIndexWithLocalPos(const engine::Vector3& position);
    // Where the item for entry r belongs, from item 0's place.
    engine::Vector3 getRealShouldPos(int realIndex);
    // Moves every item so that entry r's item stands where it belongs, then re-wraps and refills.
    void WrapChildPosWithRealIndex(int realIndex);
    // The scroll view's local position that shows entry r first, within the spring bounds.
    engine::Vector3 getRealIndexShouldSpringPOS(int realIndex) const;
    bool couldSpringBack() const;
    bool couldSpringForward() const;
    // The list is scrolled to its end.
    bool isInBottom() const;
    // Raises maxIndex to minIndex when it is smaller.
    void OnValidate();
    // Bounds of the scroll view's local position that keep the entries in view.
    engine::Vector2 getMinSpringPos() const;
    engine::Vector2 getMaxSpringPos() const;
    engine::Vector3 RoundSpringLimit(engine::Vector3 position) const;

    static void Register();

  private:
    void FirstRun();
    // An item held under the finger is not culled.
    static bool IsPressed(const engine::Transform* item);
    float Axis(const engine::Vector3& v) const { return mHorizontal ? v.x : v.y; }

    engine::Transform* mTrans = nullptr;
    engine::Handle<engine::UIPanel> mPanel;
    engine::Handle<engine::UIScrollView> mScroll;
    bool mHorizontal = false;
    bool mFirstTime = true;
    bool isStart = false;
    std::vector<engine::Handle<engine::Transform>> mChildren;
};
