// The search tree of a built mesh: every leaf's box holds its polygon, so a query finds only
// polygons that reach into its box. A stray leaf boxed at the mesh's lowest corner made every
// query near that corner find the first polygon, wherever it lies.
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>

#include "DetourMeshFixture.h"

namespace {

class NavMeshTreeTest : public DetourMeshTest {
  protected:
    // Leaves whose box misses a vertex of their polygon, in the tree's quantised units.
    int StrayLeaves() const {
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(nav_)->getTile(0);
        const dtMeshHeader& h = *tile->header;
        int stray = 0;
        for (int n = 0; n < h.bvNodeCount; ++n) {
            const dtBVNode& node = tile->bvTree[n];
            if (node.i < 0) continue;
            const dtPoly& poly = tile->polys[node.i];
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* p = &tile->verts[poly.verts[v] * 3];
                bool inside = true;
                for (int c = 0; c < 3; ++c) {
                    const float q = (p[c] - h.bmin[c]) * h.bvQuantFactor;
                    inside = inside && q >= node.bmin[c] - 1.0f && q <= node.bmax[c] + 1.0f;
                }
                if (!inside) {
                    ++stray;
                    break;
                }
            }
        }
        return stray;
    }
};

TEST_F(NavMeshTreeTest, EveryLeafBoxesItsPolygon) {
    for (int layout = 0; layout < 2; ++layout) {
        engine::Engine::Reset();
        engine::PhysicsModule::Install();
        engine::NavModule::Install();
        dtFreeNavMesh(nav_);
        nav_ = nullptr;
        if (layout == 0)
            Room();
        else
            Scattered();
        BuildMesh();
        ASSERT_NE(nav_, nullptr);
        EXPECT_EQ(StrayLeaves(), 0) << (layout == 0 ? "the room" : "the scattered boxes");
    }
}

}  // namespace
