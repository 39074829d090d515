/*
 * Checks the axis-aligned box, for ray hits, growth, containment, distance and overlap, and then
 * the 2D rectangle. Most expected values are small whole numbers compared exactly; ray distances
 * get a tolerance. The two shapes treat their borders differently: a box includes its whole
 * surface and counts touching as intersecting, while a rectangle leaves out its max edges.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

TEST(BoundsIntersectRay, ReportsHitsAndEntryDistance) {
    const Bounds box({0, 0, 0}, {2, 2, 2});  // spans [-1, 1] on every axis
    struct Case {
        const char* name;
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    // Distance is a length and not a multiple of the direction, so {0, 0, 10} still gives 4. The
    // diagonal ray enters at {-1, -1, 0}, sqrt(2² + 2²) = 2.828427 away. The corner miss reaches x
    // = -1 when z is already 4.
    const Case cases[] = {
        {"head on", {0, 0, -5}, {0, 0, 1}, true, 4},
        {"unnormalized direction", {0, 0, -5}, {0, 0, 10}, true, 4},
        {"diagonal", {-3, -3, 0}, {1, 1, 0}, true, 2.828427f},
        {"from inside", {0.5f, 0, 0}, {1, 0, 0}, true, 0},
        {"grazing an edge", {1, 1, -5}, {0, 0, 1}, true, 4},
        {"pointing away", {0, 0, -5}, {0, 0, -1}, false, 0},
        {"passing beside", {2, 0, -5}, {0, 0, 1}, false, 0},
        {"parallel outside", {0, 1.5f, -5}, {0, 0, 1}, false, 0},
        {"missing a corner", {-3, 0, 0}, {1, 0, 2}, false, 0},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(c.origin, c.direction, &distance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
    EXPECT_TRUE(Bounds({10, 0, 0}, {1, 1, 1}).IntersectRay({0, 0, 0}, Vector3::right()));
}

TEST(BoundsShape, GrowsAndMeasuresAroundPoints) {
    // The constructor takes centre and full size, so the corners lie at centre ± size / 2.
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));

    b.Encapsulate(Vector3(-1, 5, 3));
    EXPECT_EQ(b.min(), Vector3(-1, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 5, 6));
    // The added box spans {-1, -1, 9} to {1, 1, 11}, so it moves just min.y and max.z.
    b.Encapsulate(Bounds({0, 0, 10}, {2, 2, 2}));
    EXPECT_EQ(b.max(), Vector3(2, 5, 11));
    EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
    // Expand adds to the full size, so each face moves out by half of it, here 1.
    b.Expand(2);
    EXPECT_EQ(b.min(), Vector3(-2, -2, -1));
    EXPECT_EQ(b.max(), Vector3(3, 6, 12));

    const Bounds unit({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(unit.Contains({1, 1, 1}));  // surface counts
    EXPECT_FALSE(unit.Contains({1.01f, 0, 0}));
    EXPECT_EQ(unit.ClosestPoint({0.5f, 0.5f, 0.5f}), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(unit.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    // The nearest point is {1, 1, 0}, which gives 3² + 4² = 25.
    EXPECT_EQ(unit.SqrDistance({4, 5, 0}), 25);
    EXPECT_EQ(unit.SqrDistance({0, 0, 0}), 0);
    EXPECT_TRUE(unit.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(unit.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
}

TEST(RectContains, IncludesMinEdgesOnly) {
    // The arguments are x, y, width and height, so the max corner is (1 + 3, 2 + 4).
    const Rect r(1, 2, 3, 4);
    EXPECT_EQ(r.xMax(), 4);
    EXPECT_EQ(r.yMax(), 6);
    EXPECT_EQ(r.center(), Vector2(2.5f, 4));
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({4, 3}));
    EXPECT_FALSE(r.Contains({2, 6}));
    EXPECT_TRUE(r.Overlaps(Rect(3, 5, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(4, 2, 1, 1)));  // only touching
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), r);
}

}  // namespace
}  // namespace engine
