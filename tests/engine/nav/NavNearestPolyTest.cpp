// Our nearest-polygon lookup against Detour's findNearestPoly on the same mesh: the polygon and the
// point on it must agree bit for bit, or a path would start from somewhere else.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "DetourMeshFixture.h"
#include "engine/nav/NavNearestPoly.h"

namespace {

class NavNearestPolyTest : public DetourMeshTest {
  protected:
    void TearDown() override {
        dtFreeNavMeshQuery(query_);
        DetourMeshTest::TearDown();
    }
    void Ready() {
        query_ = dtAllocNavMeshQuery();
        ASSERT_TRUE(dtStatusSucceed(query_->init(nav_, 64)));
        ASSERT_TRUE(ours_.Init(*nav_));
    }
    // Both from one centre in one box; counts what Detour found.
    void Check(const float* at, const float* box, const dtQueryFilter& filter, const std::string& what) {
        dtPolyRef want = 0;
        float wantAt[3] = {-7, -7, -7}, gotAt[3] = {-7, -7, -7};
        query_->findNearestPoly(at, box, &filter, &want, wantAt);
        const dtPolyRef got = ours_.Find(*query_, at, box, filter, gotAt);
        ASSERT_EQ(got, want) << what;
        ASSERT_EQ(std::memcmp(gotAt, wantAt, sizeof gotAt), 0)
            << what << ": " << gotAt[0] << " " << gotAt[1] << " " << gotAt[2] << " against " << wantAt[0]
            << " " << wantAt[1] << " " << wantAt[2];
        ++(want ? found_ : missed_);
    }
    // Random centres on, beside, above and below the mesh, and centres right on the polygons'
    // corners and edges, where neighbours are equally near and the order decides.
    void Compare(const dtQueryFilter& filter) {
        const float boxes[][3] = {{0.5f, 1, 0.5f},   {2, 2, 2}, {0, 0, 0},
                                  {0.05f, 4, 0.05f}, {7, 1, 3}, {30, 30, 30}};
        for (int i = 0; i < 2000; ++i) {
            const float at[3] = {Next() * 46 - 23, Next() * 5 - 1.5f, Next() * 46 - 23};
            for (const auto& box : boxes) {
                Check(at, box, filter, "random centre " + std::to_string(i));
                if (HasFatalFailure()) return;
            }
        }
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(nav_)->getTile(0);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* a = &tile->verts[poly.verts[v] * 3];
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                for (float lift : {0.0f, 0.3f, -0.45f, 1.2f}) {
                    const float corner[3] = {a[0], a[1] + lift, a[2]};
                    const float middle[3] = {(a[0] + b[0]) * 0.5f, a[1] + lift, (a[2] + b[2]) * 0.5f};
                    Check(corner, boxes[0], filter, "corner of polygon " + std::to_string(p));
                    Check(middle, boxes[0], filter, "edge of polygon " + std::to_string(p));
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
    // Every third polygon gets another flag, which the filter leaves out.
    void FlagSome() {
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(nav_)->getTile(0);
        const dtPolyRef base = nav_->getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; p += 3) nav_->setPolyFlags(base | p, 2);
    }

    dtNavMeshQuery* query_ = nullptr;
    engine::NavNearestPoly ours_;
    int found_ = 0, missed_ = 0;
};

TEST_F(NavNearestPolyTest, FindsDetoursPolygonsAmongScatteredBoxes) {
    Scattered();
    BuildMesh();
    Ready();
    dtQueryFilter all;
    Compare(all);
    FlagSome();
    dtQueryFilter some;
    some.setIncludeFlags(1);
    Compare(some);
    // Both outcomes came up.
    EXPECT_GT(found_, 0);
    EXPECT_GT(missed_, 0);
}

TEST_F(NavNearestPolyTest, FindsDetoursPolygonsBetweenEqualPillars) {
    Grid();
    BuildMesh();
    Ready();
    dtQueryFilter all;
    Compare(all);
}

TEST_F(NavNearestPolyTest, FindsNothingWhereDetourFindsNothing) {
    Grid();
    BuildMesh();
    Ready();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    dtQueryFilter all, none;
    none.setIncludeFlags(0);
    const float centre[3] = {1, 0, 1}, box[3] = {2, 2, 2};
    Check(centre, box, none, "a filter that lets nothing through");
    const float off[3] = {500, 0, 500}, lost[3] = {nan, 0, 0}, endless[3] = {inf, 1, 1};
    Check(off, box, all, "far off the mesh");
    Check(lost, box, all, "a centre that is not a number");
    Check(centre, endless, all, "an endless box");
    EXPECT_EQ(found_, 0);
}

}  // namespace
