// A vertical scroll view over a grid of 50 cells: layout, drag, momentum, restriction to the panel.
#include "UIFixture.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"

using namespace engine;

class ScrollViewTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        view = UITools::AddEmptyChild(root, "View");
        panel = view->AddComponent<UIPanel>();
        panel->SetClipping(UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 200, 300});
        panel->SetClipSoftness({0, 0});
        scroll = view->AddComponent<UIScrollView>();
        scroll->movement = UIScrollView::Movement::Vertical;
        gridObject = UITools::AddEmptyChild(view, "Grid");
        gridObject->transform()->SetLocalPosition({0, 120, 0});  // first cell's top on the view's top edge
        grid = gridObject->AddComponent<UIGrid>();
        grid->maxPerLine = 1;
        grid->cellWidth = 200;
        grid->cellHeight = 60;
        grid->sorting = UIGrid::Sorting::Alphabetic;
        // Made out of order: the grid sorts them by name.
        for (int k = 0; k < 50; ++k) {
            int i = (k * 7) % 50;
            std::string name = std::string("Cell") + (i < 10 ? "0" : "") + std::to_string(i);
            auto* cell = Sprite(gridObject, name, 0, 0, 200, 60, 1);
            cell->gameObject()->AddComponent<UIDragScrollView>();
        }
        Frame();
    }
    float scrolled() const { return view->transform()->localPosition().y; }

    GameObject* view = nullptr;
    GameObject* gridObject = nullptr;
    UIPanel* panel = nullptr;
    UIScrollView* scroll = nullptr;
    UIGrid* grid = nullptr;
};

TEST_F(ScrollViewTest, GridLaysCellsOutByNameAndSkipsInactiveOnes) {
    auto at = [&](const char* name) { return gridObject->transform()->Find(name)->localPosition().y; };
    EXPECT_FLOAT_EQ(at("Cell00"), 0);
    EXPECT_FLOAT_EQ(at("Cell07"), -420);
    EXPECT_FLOAT_EQ(at("Cell49"), -2940);
    gridObject->transform()->Find("Cell03")->gameObject()->SetActive(false);
    grid->Reposition();
    EXPECT_FLOAT_EQ(at("Cell04"), -180);
    Bounds b = scroll->bounds();
    EXPECT_FLOAT_EQ(b.max().y, 150);
    EXPECT_FLOAT_EQ(b.min().y, 120 - 48 * 60 - 30);
}

TEST_F(ScrollViewTest, DraggingACellScrollsTheContentAndKeepsTheViewInPlace) {
    Down({0, 0});
    MoveTo({0, 40});
    MoveTo({0, 100});
    Frames(60);  // holding still: the momentum dies away
    Up({0, 100});
    EXPECT_NEAR(scrolled(), 100, 0.5f);
    EXPECT_NEAR(panel->clipOffset().y, -100, 0.5f);
    // On screen the clip region has not moved.
    EXPECT_NEAR(panel->worldCorners()[2].y, 150, 0.5f);
    // The cell under a fixed screen point is now a later one.
    EXPECT_EQ(UICamera::Raycast(Screen({0, 0}))->name(), "Cell04");
    Frames(60);
    EXPECT_NEAR(scrolled(), 100, 0.5f);
}

TEST_F(ScrollViewTest, AFlickGlidesOnWithMomentumAndComesToRest) {
    Down({0, 0});
    for (int i = 1; i <= 4; ++i) MoveTo({0, 30.0f * i});
    Up({0, 120});
    float atRelease = scrolled();
    Frames(10);
    float soon = scrolled();
    Frames(120);
    float later = scrolled();
    Frames(10);
    EXPECT_GT(soon, atRelease + 20);
    EXPECT_GT(later, soon);
    EXPECT_FLOAT_EQ(scrolled(), later);  // stopped
    EXPECT_EQ(scroll->currentMomentum(), Vector3::zero());
}

TEST_F(ScrollViewTest, PastTheEdgeTheContentFollowsAtHalfSpeedAndSpringsBack) {
    Down({0, 0});
    MoveTo({0, -40});
    MoveTo({0, -100});
    EXPECT_LT(scrolled(), -20);
    EXPECT_GT(scrolled(), -100);  // resisted
    Up({0, -100});
    Frames(90);
    EXPECT_NEAR(scrolled(), 0, 0.05f);
    EXPECT_NEAR(panel->clipOffset().y, 0, 0.05f);

    // Without the spring the content never leaves the panel.
    scroll->dragEffect = UIScrollView::DragEffect::Momentum;
    Down({0, 0});
    MoveTo({0, -40});
    MoveTo({0, -100});
    EXPECT_NEAR(scrolled(), 0, 0.05f);
    Up({0, -100});
}

TEST_F(ScrollViewTest, DragAmountAndResetPositionPlaceTheContent) {
    scroll->SetDragAmount(0, 1, false);
    // The last cell's bottom (-2850 in the panel) on the view's bottom (-150).
    EXPECT_NEAR(scrolled(), 2700, 0.01f);
    EXPECT_FALSE(scroll->RestrictWithinBounds(true));
    scroll->SetDragAmount(0, 0.5f, false);
    EXPECT_NEAR(scrolled(), 1350, 0.01f);
    scroll->ResetPosition();
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    EXPECT_NEAR(panel->clipOffset().y, 0, 0.01f);

    // The clip-move notification reports every move.
    int moves = 0;
    panel->onClipMove = [&](UIPanel*) { ++moves; };
    scroll->MoveRelative({0, 10, 0});
    EXPECT_EQ(moves, 1);
}
