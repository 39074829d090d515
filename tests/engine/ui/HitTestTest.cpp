// Which widget a touch hits: panel depth, then widget depth, the enabled flag, alpha, clipping.
#include "UIFixture.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEventSystem.h"

using namespace engine;

TEST_F(UITest, TopmostByPanelDepthThenWidgetDepth) {
    auto* low = UITools::AddEmptyChild(root, "LowPanel");
    low->AddComponent<UIPanel>()->SetDepth(1);
    auto* high = UITools::AddEmptyChild(root, "HighPanel");
    high->AddComponent<UIPanel>()->SetDepth(2);
    // A high widget depth in a low panel still lies below anything in a higher panel.
    Sprite(low, "Deep", 0, 0, 100, 100, 50);
    Sprite(high, "Shallow", 0, 0, 100, 100, 1);
    Sprite(high, "Shallower", 20, 0, 100, 100, 2);

    auto names = [](const std::vector<GameObject*>& hits) {
        std::string s;
        for (auto* g : hits) s += g->name() + " ";
        return s;
    };
    EXPECT_EQ(names(UIEventSystem::HitAll(Screen({0, 0}))), "Shallower Shallow Deep ");
    EXPECT_EQ(names(UIEventSystem::HitAll(Screen({-45, 0}))), "Shallow Deep ");
    EXPECT_TRUE(UIEventSystem::HitAll(Screen({200, 0})).empty());

    // Panel depth changes at run time reorder hits and drawing alike.
    low->GetComponent<UIPanel>()->SetDepth(3);
    EXPECT_EQ(names(UIEventSystem::HitAll(Screen({0, 0}))), "Deep Shallower Shallow ");
    const auto& items = UIDrawList::Build().items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.back().widget->name(), "Deep");
    EXPECT_EQ(items.front().widget->name(), "Shallow");
}

TEST_F(UITest, DisabledOrInvisibleWidgetsAreNotHitAndTouchesFallThrough) {
    auto* under = Sprite(root, "Under", 0, 0, 200, 200, 1);
    auto* cover = Sprite(root, "Cover", 0, 0, 200, 200, 5);
    Listen(under->gameObject());
    Listen(cover->gameObject());

    Tap({0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"Cover.press", "Cover.release", "Cover.click"}));

    struct Case {
        const char* what;
        void (*hide)(UISprite*);
        void (*show)(UISprite*);
    };
    const Case cases[] = {
        {"disabled widget", [](UISprite* s) { s->SetEnabled(false); },
         [](UISprite* s) { s->SetEnabled(true); }},
        {"alpha 0", [](UISprite* s) { s->SetAlpha(0); }, [](UISprite* s) { s->SetAlpha(1); }},
        {"collider off", [](UISprite* s) { s->GetComponent<UITouchCollider>()->SetEnabled(false); },
         [](UISprite* s) { s->GetComponent<UITouchCollider>()->SetEnabled(true); }},
        {"parent alpha 0",
         [](UISprite* s) { s->transform()->parent()->gameObject()->GetComponent<UIPanel>()->SetAlpha(0); },
         [](UISprite* s) { s->transform()->parent()->gameObject()->GetComponent<UIPanel>()->SetAlpha(1); }},
    };
    for (const Case& c : cases) {
        events.clear();
        c.hide(cover);
        Tap({0, 0});
        std::vector<std::string> expected{"Under.press", "Under.release", "Under.click"};
        if (std::string(c.what) == "parent alpha 0") expected.clear();  // the whole tree is invisible
        EXPECT_EQ(events, expected) << c.what;
        c.show(cover);
    }
}

TEST_F(UITest, ClippingPanelStopsTouchesOutsideItsRegionAndFollowsTheOffset) {
    auto* view = UITools::AddEmptyChild(root, "View");
    auto* panel = view->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 200, 100});
    // A long strip inside a 200 x 100 window.
    auto* strip = Sprite(view, "Strip", 0, 0, 600, 50, 1);
    (void)strip;
    EXPECT_EQ(UIEventSystem::HitTop(Screen({90, 0})), strip->gameObject());
    EXPECT_EQ(UIEventSystem::HitTop(Screen({150, 0})), nullptr);  // outside the window

    // The offset moves the window over the content: (200, 0) shows x 100..300.
    panel->SetClipOffset({200, 0});
    EXPECT_EQ(UIEventSystem::HitTop(Screen({90, 0})), nullptr);
    EXPECT_EQ(UIEventSystem::HitTop(Screen({250, 0})), strip->gameObject());
    auto c = panel->worldCorners();
    EXPECT_FLOAT_EQ(c[0].x, 100);
    EXPECT_FLOAT_EQ(c[2].x, 300);
    EXPECT_FLOAT_EQ(c[2].y, 50);

    // The draw list carries the clip in screen pixels (0.625 units a pixel, centre at 640).
    const auto& list = UIDrawList::Build();
    ASSERT_EQ(list.items().size(), 1u);
    ASSERT_EQ(list.items()[0].clip, 0);
    EXPECT_FLOAT_EQ(list.clips()[0].screenCorners[0].x, 640 + 100 / 0.625f);
}
