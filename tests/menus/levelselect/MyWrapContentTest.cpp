/*
 * Runs a recycled vertical list through real frames and checks which entry each of its five item
 * objects stands for. Build sets up the scroll view and list, and the list's fill callback writes
 * every item name and entry into a map. Scroll moves the view, after which the tests compare that
 * map with item positions, active states and the list's own index arithmetic. Build must come
 * first in each test, because it sets the scroll and list pointers the other helpers use.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "menus/levelselect/MyWrapContent.h"
#include "support/GameFixture.h"

namespace {

// A vertical list: a clipped 300-high view, five items of 100 under a grid with the recycled list.
class MyWrapContentTest : public GameTest {
  protected:
    void Build(int entries, bool circle = false) {
        engine::GameObject* root = MakeUIRoot();
        engine::GameObject* view = engine::UITools::AddEmptyChild(root, "ScrollView");
        auto* panel = view->AddComponent<engine::UIPanel>();
        panel->SetClipping(engine::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 300, 300});
        scroll = view->AddComponent<engine::UIScrollView>();
        scroll->movement = engine::UIScrollView::Movement::Vertical;
        engine::GameObject* grid = engine::UITools::AddEmptyChild(view, "Grid");
        for (int i = 0; i < 5; ++i)
            engine::UITools::AddWidget<engine::UIWidget>(grid, 1, "Item" + std::to_string(i))
                ->SetDimensions(280, 90);
        list = grid->AddComponent<MyWrapContent>();
        list->itemSize = 100;
        // A count, not the last index: with 40 the highest entry is 39.
        list->maxIndex = entries;
        list->wrapInCircle = circle;
        // Set before the frames below run, so the first fill is recorded too; a later fill of the
        // same item overwrites its entry.
        list->onInitializeItem = [this](engine::GameObject* item, int, int realIndex) {
            filled[item->name()] = realIndex;
        };
        Frames(2);
    }
    // The entries the active items show.
    std::set<int> Shown() const {
        std::set<int> out;
        // Hidden items keep their last entry in the map, so only active ones count; at() throws if
        // an active item was never filled.
        for (engine::Transform* t : list->transform()->children())
            if (t->gameObject()->activeSelf()) out.insert(filled.at(t->gameObject()->name()));
        return out;
    }
    void Scroll(float dy) {
        for (int i = 0; i < 10; ++i) scroll->MoveRelative({0, dy / 10, 0});
        Frame();
    }
    engine::UIScrollView* scroll = nullptr;
    MyWrapContent* list = nullptr;
    std::map<std::string, int> filled;
};

TEST_F(MyWrapContentTest, ATopItemJumpsToTheBottomForTheNextEntryAndStopsAtTheEnd) {
    Build(40);
    EXPECT_EQ(filled.at("Item0"), 0);
    Scroll(300);
    EXPECT_EQ(filled.at("Item0"), 5);
    // Five items of 100 make one jump 500 long, from y 0 to -500, which is the place of entry 5.
    EXPECT_NEAR(list->transform()->Find("Item0")->localPosition().y, -500, 0.01f);
    for (int i = 0; i < 40; ++i) Scroll(100);
    std::set<int> atEnd = Shown();
    ASSERT_FALSE(atEnd.empty());
    EXPECT_EQ(*atEnd.rbegin(), 39);
    for (const auto& [name, entry] : filled) EXPECT_LT(entry, 40) << name;
    EXPECT_TRUE(list->isInBottom());
    EXPECT_EQ(list->transform()->childCount(), 5);
}

TEST_F(MyWrapContentTest, NoEntriesHideEveryItem) {
    Build(0);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(MyWrapContentTest, AWrappingListShowsTheFirstEntryAgainAfterTheLast) {
    Build(10, true);
    for (int i = 0; i < 12; ++i) Scroll(100);
    bool pastTheEnd = false;
    for (engine::Transform* t : list->transform()->children()) {
        if (!t->gameObject()->activeSelf()) continue;
        // Adding 0.5 rounds to the nearest place: y -1200 gives 12, which must show entry 12 % 10
        // = 2.
        const int place = static_cast<int>(-t->localPosition().y / 100 + 0.5f);
        pastTheEnd = pastTheEnd || place >= 10;
        EXPECT_EQ(filled.at(t->gameObject()->name()), place % 10) << place;
    }
    EXPECT_TRUE(pastTheEnd);
}

TEST_F(MyWrapContentTest, AnEntryMapsToItsItemSlotAndPlace) {
    Build(40);
    // Five items share the entries, so entry 12 belongs to item 12 % 5 = 2.
    EXPECT_EQ(list->getIndexWithRealIndex(12), 2);
    EXPECT_NEAR(list->getRealShouldPos(12).y, -1200, 0.01f);
    EXPECT_NEAR(list->getRealIndexShouldSpringPOS(12).y, 1200, 0.01f);
    // Entry 60 would need 6000, but 40 entries of 100 less the 300-high view leave 3700 as the
    // furthest position.
    EXPECT_NEAR(list->getRealIndexShouldSpringPOS(60).y, 4000 - 300, 0.01f);  // held inside the list
    list->maxIndex = -1;
    list->OnValidate();
    EXPECT_EQ(list->maxIndex, 0);
}

}  // namespace
