#pragma once
// The polygon nearest a point within a box, as Detour's findNearestPoly finds it on a mesh of one tile
// with a bounding volume tree: the same candidates in the same order, each measured by Detour's own
// closestPointOnPoly, the same one kept on ties. A grid over the tree's leaves stands in for walking
// the tree, and a polygon whose bounds lie farther than the best found so far is not measured at all.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <vector>

namespace engine {

class NavNearestPoly {
  public:
    // False (and Find unusable) for a mesh of more than one tile, or without a tree.
    bool Init(const dtNavMesh& nav);
    bool ready() const { return tile_ != nullptr; }

    // As query.findNearestPoly(center, halfExtents, &filter, &ref, nearest); 0 when none is found,
    // `nearest` then untouched. `query` works on the same mesh.
    dtPolyRef Find(const dtNavMeshQuery& query, const float* center, const float* halfExtents,
                   const dtQueryFilter& filter, float* nearest);

  private:
    int PointColumn(float x) const;
    int PointRow(float z) const;

    // A leaf of the tree, in the tree's order.
    struct Leaf {
        unsigned short bmin[3];
        unsigned short bmax[3];
        int poly;
        float lo[2];  // x, z bounds of everything the polygon's closest point can be made of, widened
        float hi[2];
    };

    const dtNavMesh* nav_ = nullptr;
    const dtMeshTile* tile_ = nullptr;
    dtPolyRef base_ = 0;
    std::vector<Leaf> leaves_;
    int cellSize_ = 1;  // quantised units
    int columns_ = 0, rows_ = 0;
    std::vector<uint32_t> cellStart_;  // columns_ * rows_ + 1 offsets into cellLeaves_
    std::vector<int32_t> cellLeaves_;  // leaf indices, in order within each cell
    // The same over metres, by the widened x, z bounds.
    float originX_ = 0, originZ_ = 0;
    int pointColumns_ = 0, pointRows_ = 0;
    std::vector<uint32_t> pointStart_;
    std::vector<int32_t> pointLeaves_;
    std::vector<uint64_t> marks_;  // scratch: one bit per leaf, clear between queries
};

}  // namespace engine
