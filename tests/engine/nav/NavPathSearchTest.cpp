// Our corridor search and string pulling against Detour's own findPath and findStraightPath on the
// same mesh: any difference would change the paths the game walks.
#include <string>
#include <vector>

#include "DetourMeshFixture.h"
#include "engine/nav/NavPathSearch.h"

namespace {

class NavPathSearchTest : public DetourMeshTest {
  protected:
    // A polygon under a random point, and the point on it.
    dtPolyRef Point(const dtNavMeshQuery& q, const dtQueryFilter& f, float* at) {
        const float ext[3] = {2, 2, 2};
        dtPolyRef ref = 0;
        while (!ref) {
            const float p[3] = {Next() * 40 - 20, 0, Next() * 40 - 20};
            q.findNearestPoly(p, ext, &f, &ref, at);
        }
        return ref;
    }
    // Both over many random ends: same corridors, same corners, same counts, same status.
    void Compare() {
        struct Case {
            int nodes;       // the search's node limit
            int maxPath;     // corridor room
            int maxCorners;  // corner room
            float areaCost;  // of the one area the mesh has: weighs the walked cost against the estimate
        };
        // Ample room; corridors and corners cut short; searches that run out of nodes; a dearer floor.
        for (const Case& c :
             {Case{4096, 512, 512, 1}, Case{4096, 7, 3, 1}, Case{40, 512, 512, 1}, Case{4096, 512, 512, 3}}) {
            SCOPED_TRACE("nodes " + std::to_string(c.nodes) + ", room " + std::to_string(c.maxPath) +
                         ", cost " + std::to_string(c.areaCost));
            dtNavMeshQuery* query = dtAllocNavMeshQuery();
            ASSERT_TRUE(dtStatusSucceed(query->init(nav_, c.nodes)));
            engine::NavPathSearch search;
            ASSERT_TRUE(search.Init(*nav_, c.nodes));
            dtQueryFilter filter;
            filter.setAreaCost(0, c.areaCost);
            int outOfNodes = 0, cut = 0, cornersCut = 0;
            for (int i = 0; i < 1000; ++i) {
                float a[3], b[3];
                const dtPolyRef from = Point(*query, filter, a), to = Point(*query, filter, b);
                std::vector<dtPolyRef> want(static_cast<size_t>(c.maxPath)), got(want.size());
                int wantCount = -1, gotCount = -2;
                const dtStatus wantStatus =
                    query->findPath(from, to, a, b, &filter, want.data(), &wantCount, c.maxPath);
                const dtStatus gotStatus =
                    search.FindPath(from, to, a, b, filter, got.data(), &gotCount, c.maxPath);
                ASSERT_EQ(gotStatus, wantStatus) << "query " << i;
                ASSERT_EQ(gotCount, wantCount) << "query " << i;
                want.resize(static_cast<size_t>(wantCount));
                got.resize(static_cast<size_t>(gotCount));
                ASSERT_EQ(got, want) << "query " << i;
                // The corners along it.
                std::vector<float> wantCorners(static_cast<size_t>(c.maxCorners) * 3),
                    gotCorners(wantCorners.size());
                int wantCornerCount = -1, gotCornerCount = -2;
                const dtStatus wantPulled =
                    query->findStraightPath(a, b, want.data(), wantCount, wantCorners.data(), nullptr,
                                            nullptr, &wantCornerCount, c.maxCorners);
                const dtStatus gotPulled = search.FindStraightPath(
                    *query, a, b, got.data(), gotCount, gotCorners.data(), &gotCornerCount, c.maxCorners);
                ASSERT_EQ(gotPulled, wantPulled) << "query " << i;
                ASSERT_EQ(gotCornerCount, wantCornerCount) << "query " << i;
                wantCorners.resize(static_cast<size_t>(wantCornerCount) * 3);
                gotCorners.resize(wantCorners.size());
                ASSERT_EQ(gotCorners, wantCorners) << "query " << i;
                cornersCut += (wantPulled & DT_BUFFER_TOO_SMALL) != 0;
                outOfNodes += (wantStatus & DT_OUT_OF_NODES) != 0;
                cut += (wantStatus & DT_BUFFER_TOO_SMALL) != 0;
            }
            // The cases did reach what they are for.
            if (c.maxPath < 512) {
                EXPECT_GT(cut, 0);
                EXPECT_GT(cornersCut, 0);
            }
            if (c.nodes < 4096) {
                EXPECT_GT(outOfNodes, 0);
            }
            dtFreeNavMeshQuery(query);
        }
    }
};

TEST_F(NavPathSearchTest, FindsDetoursCorridorsAmongScatteredBoxes) {
    Scattered();
    BuildMesh();
    Compare();
}

TEST_F(NavPathSearchTest, FindsDetoursCorridorsBetweenEqualPillars) {
    Grid();
    BuildMesh();
    Compare();
}

TEST_F(NavPathSearchTest, AFilterThatLetsNothingThroughStaysAtTheStart) {
    Scattered();
    BuildMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    ASSERT_TRUE(dtStatusSucceed(query->init(nav_, 4096)));
    engine::NavPathSearch search;
    ASSERT_TRUE(search.Init(*nav_, 4096));
    dtQueryFilter all, none;
    none.setIncludeFlags(0);
    float a[3], b[3];
    dtPolyRef from = Point(*query, all, a), to = Point(*query, all, b);
    while (to == from) to = Point(*query, all, b);
    dtPolyRef want[8], got[8];
    int wantCount = 0, gotCount = 0;
    const dtStatus wantStatus = query->findPath(from, to, a, b, &none, want, &wantCount, 8);
    EXPECT_EQ(search.FindPath(from, to, a, b, none, got, &gotCount, 8), wantStatus);
    ASSERT_EQ(gotCount, 1);
    EXPECT_EQ(wantCount, 1);
    EXPECT_EQ(got[0], from);
    dtFreeNavMeshQuery(query);
}

}  // namespace
