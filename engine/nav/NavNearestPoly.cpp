#include "engine/nav/NavNearestPoly.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {
namespace {

// Each leaf's x, z bounds are widened by this much, metres: far more than the rounding of the points
// Detour makes on a polygon's edges, so a point outside them is never over the polygon nor nearer.
constexpr float kMargin = 0.01f;
// Grid cells of about this size, metres: a search box of half a metre touches one to four.
constexpr float kCellMetres = 2.0f;

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

bool NavNearestPoly::Init(const dtNavMesh& nav) {
    nav_ = nullptr;
    tile_ = nullptr;
    leaves_.clear();
    cellStart_.clear();
    cellLeaves_.clear();
    const dtMeshTile* tile = nullptr;
    for (int i = 0; i < nav.getMaxTiles(); ++i) {
        const dtMeshTile* t = nav.getTile(i);
        if (!t || !t->header) continue;
        if (tile) return false;
        tile = t;
    }
    if (!tile || !tile->bvTree || tile->header->bvNodeCount <= 0 || tile->header->offMeshConCount > 0)
        return false;
    const dtMeshHeader& h = *tile->header;
    std::vector<Leaf> leaves;
    for (int n = 0; n < h.bvNodeCount; ++n) {
        const dtBVNode& node = tile->bvTree[n];
        if (node.i < 0) continue;
        if (node.i >= h.polyCount) return false;
        const dtPoly& poly = tile->polys[node.i];
        if (poly.getType() != DT_POLYTYPE_GROUND) return false;
        Leaf leaf{};
        for (int c = 0; c < 3; ++c) {
            leaf.bmin[c] = node.bmin[c];
            leaf.bmax[c] = node.bmax[c];
        }
        leaf.poly = node.i;
        leaf.lo[0] = leaf.lo[1] = FLT_MAX;
        leaf.hi[0] = leaf.hi[1] = -FLT_MAX;
        auto grow = [&leaf](const float* v) {
            leaf.lo[0] = std::min(leaf.lo[0], v[0]);
            leaf.hi[0] = std::max(leaf.hi[0], v[0]);
            leaf.lo[1] = std::min(leaf.lo[1], v[2]);
            leaf.hi[1] = std::max(leaf.hi[1], v[2]);
        };
        for (int v = 0; v < poly.vertCount; ++v) grow(&tile->verts[poly.verts[v] * 3]);
        const dtPolyDetail& detail = tile->detailMeshes[node.i];
        for (int v = 0; v < detail.vertCount; ++v) grow(&tile->detailVerts[(detail.vertBase + v) * 3]);
        for (int c = 0; c < 2; ++c) {
            leaf.lo[c] -= kMargin;
            leaf.hi[c] += kMargin;
        }
        leaves.push_back(leaf);
    }
    if (leaves.empty()) return false;

    // Each cell lists the leaves whose bounds reach into it, in the tree's order.
    cellSize_ = std::max(1, static_cast<int>(kCellMetres * h.bvQuantFactor));
    columns_ = static_cast<int>((h.bmax[0] - h.bmin[0]) * h.bvQuantFactor) / cellSize_ + 2;
    rows_ = static_cast<int>((h.bmax[2] - h.bmin[2]) * h.bvQuantFactor) / cellSize_ + 2;
    if (columns_ <= 0 || rows_ <= 0 || columns_ > 4096 || rows_ > 4096) return false;
    const auto cells = [this](const unsigned short* lo, const unsigned short* hi, int* x0, int* x1, int* z0,
                              int* z1) {
        *x0 = Clamp(lo[0] / cellSize_, 0, columns_ - 1);
        *x1 = Clamp(hi[0] / cellSize_, 0, columns_ - 1);
        *z0 = Clamp(lo[2] / cellSize_, 0, rows_ - 1);
        *z1 = Clamp(hi[2] / cellSize_, 0, rows_ - 1);
    };
    std::vector<uint32_t> start(static_cast<size_t>(columns_) * rows_ + 1, 0);
    for (const Leaf& leaf : leaves) {
        int x0, x1, z0, z1;
        cells(leaf.bmin, leaf.bmax, &x0, &x1, &z0, &z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) ++start[static_cast<size_t>(z) * columns_ + x + 1];
    }
    for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<int32_t> lists(start.back());
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (size_t l = 0; l < leaves.size(); ++l) {
        int x0, x1, z0, z1;
        cells(leaves[l].bmin, leaves[l].bmax, &x0, &x1, &z0, &z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                lists[fill[static_cast<size_t>(z) * columns_ + x]++] = static_cast<int32_t>(l);
    }
    leaves_ = std::move(leaves);
    cellStart_ = std::move(start);
    cellLeaves_ = std::move(lists);
    found_.reserve(leaves_.size());
    nav_ = &nav;
    tile_ = tile;
    base_ = nav.getPolyRefBase(tile);
    return true;
}

dtPolyRef NavNearestPoly::Find(const dtNavMeshQuery& query, const float* center, const float* halfExtents,
                               const dtQueryFilter& filter, float* nearest) {
    if (!tile_ || !center || !dtVisfinite(center) || !halfExtents || !dtVisfinite(halfExtents)) return 0;
    const dtMeshHeader& h = *tile_->header;

    // The box reaches the tile, as Detour's queryPolygons sees it.
    float bmin[3], bmax[3];
    dtVsub(bmin, center, halfExtents);
    dtVadd(bmax, center, halfExtents);
    int minx, miny, maxx, maxy;
    nav_->calcTileLoc(bmin, &minx, &miny);
    nav_->calcTileLoc(bmax, &maxx, &maxy);
    if (h.x < minx || h.x > maxx || h.y < miny || h.y > maxy) return 0;

    // The box quantised as Detour's queryPolygonsInTile does it.
    const float* tbmin = h.bmin;
    const float* tbmax = h.bmax;
    const float qfac = h.bvQuantFactor;
    unsigned short qmin[3], qmax[3];
    for (int c = 0; c < 3; ++c) {
        const float lo = dtClamp(bmin[c], tbmin[c], tbmax[c]) - tbmin[c];
        const float hi = dtClamp(bmax[c], tbmin[c], tbmax[c]) - tbmin[c];
        qmin[c] = static_cast<unsigned short>(static_cast<unsigned short>(qfac * lo) & 0xfffe);
        qmax[c] = static_cast<unsigned short>(static_cast<unsigned short>(qfac * hi + 1) | 1);
    }

    // The leaves the tree walk would reach, in its order.
    found_.clear();
    const unsigned short include = filter.getIncludeFlags(), exclude = filter.getExcludeFlags();
    const int x0 = Clamp(qmin[0] / cellSize_, 0, columns_ - 1),
              x1 = Clamp(qmax[0] / cellSize_, 0, columns_ - 1);
    const int z0 = Clamp(qmin[2] / cellSize_, 0, rows_ - 1), z1 = Clamp(qmax[2] / cellSize_, 0, rows_ - 1);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const size_t cell = static_cast<size_t>(z) * columns_ + x;
            for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
                const Leaf& leaf = leaves_[cellLeaves_[i]];
                if (!dtOverlapQuantBounds(qmin, qmax, leaf.bmin, leaf.bmax)) continue;
                // Detour's passFilter.
                const unsigned short flags = tile_->polys[leaf.poly].flags;
                if ((flags & include) == 0 || (flags & exclude) != 0) continue;
                found_.push_back(cellLeaves_[i]);
            }
        }
    if (x0 != x1 || z0 != z1) {
        std::sort(found_.begin(), found_.end());
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    }

    // Detour keeps the first of the nearest in that order; measuring in another order and keeping
    // the earliest of equals gives the same one.
    float bestDistance = FLT_MAX;
    int best = -1;
    float bestPoint[3] = {0, 0, 0};
    const auto measure = [&](int k) {
        const dtPolyRef ref = base_ | static_cast<dtPolyRef>(leaves_[found_[k]].poly);
        float closest[3], diff[3];
        bool over = false;
        query.closestPointOnPoly(ref, center, closest, &over);
        dtVsub(diff, center, closest);
        float d;
        if (over) {
            // Over the polygon and within climbing height counts as on it.
            d = dtAbs(diff[1]) - h.walkableClimb;
            d = d > 0 ? d * d : 0;
        } else {
            d = dtVlenSqr(diff);
        }
        if (d < bestDistance || (d == bestDistance && k < best)) {
            bestDistance = d;
            best = k;
            dtVcopy(bestPoint, closest);
        }
    };
    const int count = static_cast<int>(found_.size());
    // First the polygons the point may stand over; they usually settle it.
    for (int k = 0; k < count; ++k) {
        const Leaf& leaf = leaves_[found_[k]];
        if (center[0] >= leaf.lo[0] && center[0] <= leaf.hi[0] && center[2] >= leaf.lo[1] &&
            center[2] <= leaf.hi[1])
            measure(k);
    }
    // Then the others, unless their bounds are already farther than the best.
    for (int k = 0; k < count; ++k) {
        const Leaf& leaf = leaves_[found_[k]];
        if (center[0] >= leaf.lo[0] && center[0] <= leaf.hi[0] && center[2] >= leaf.lo[1] &&
            center[2] <= leaf.hi[1])
            continue;
        const float dx = std::max(std::max(leaf.lo[0] - center[0], center[0] - leaf.hi[0]), 0.0f);
        const float dz = std::max(std::max(leaf.lo[1] - center[2], center[2] - leaf.hi[1]), 0.0f);
        const float bound = dx * dx + dz * dz;
        if (bound > bestDistance || (bound == bestDistance && k > best)) continue;
        measure(k);
    }
    if (best < 0) return 0;
    if (nearest) dtVcopy(nearest, bestPoint);
    return base_ | static_cast<dtPolyRef>(leaves_[found_[best]].poly);
}

}  // namespace engine
