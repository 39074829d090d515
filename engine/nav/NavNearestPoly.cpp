#include "engine/nav/NavNearestPoly.h"

#include <DetourCommon.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

#include "engine/nav/NavSingleTile.h"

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

int NavNearestPoly::PointColumn(float x) const {
    return Clamp(static_cast<int>(std::floor((x - originX_) * (1 / kCellMetres))), 0, pointColumns_ - 1);
}

int NavNearestPoly::PointRow(float z) const {
    return Clamp(static_cast<int>(std::floor((z - originZ_) * (1 / kCellMetres))), 0, pointRows_ - 1);
}

bool NavNearestPoly::Init(const dtNavMesh& nav) {
    nav_ = nullptr;
    tile_ = nullptr;
    leaves_.clear();
    cellStart_.clear();
    cellLeaves_.clear();
    const dtMeshTile* tile = NavSingleTile(nav);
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

    // And by the widened bounds in metres, for finding the polygons a point may stand over.
    originX_ = h.bmin[0];
    originZ_ = h.bmin[2];
    pointColumns_ = static_cast<int>((h.bmax[0] - h.bmin[0]) / kCellMetres) + 2;
    pointRows_ = static_cast<int>((h.bmax[2] - h.bmin[2]) / kCellMetres) + 2;
    if (pointColumns_ <= 0 || pointRows_ <= 0 || pointColumns_ > 4096 || pointRows_ > 4096) return false;
    std::vector<uint32_t> pointStart(static_cast<size_t>(pointColumns_) * pointRows_ + 1, 0);
    for (const Leaf& leaf : leaves)
        for (int z = PointRow(leaf.lo[1]); z <= PointRow(leaf.hi[1]); ++z)
            for (int x = PointColumn(leaf.lo[0]); x <= PointColumn(leaf.hi[0]); ++x)
                ++pointStart[static_cast<size_t>(z) * pointColumns_ + x + 1];
    for (size_t i = 1; i < pointStart.size(); ++i) pointStart[i] += pointStart[i - 1];
    std::vector<int32_t> pointLists(pointStart.back());
    std::vector<uint32_t> pointFill(pointStart.begin(), pointStart.end() - 1);
    for (size_t l = 0; l < leaves.size(); ++l)
        for (int z = PointRow(leaves[l].lo[1]); z <= PointRow(leaves[l].hi[1]); ++z)
            for (int x = PointColumn(leaves[l].lo[0]); x <= PointColumn(leaves[l].hi[0]); ++x)
                pointLists[pointFill[static_cast<size_t>(z) * pointColumns_ + x]++] = static_cast<int32_t>(l);

    leaves_ = std::move(leaves);
    cellStart_ = std::move(start);
    cellLeaves_ = std::move(lists);
    pointStart_ = std::move(pointStart);
    pointLeaves_ = std::move(pointLists);
    marks_.assign((leaves_.size() + 63) / 64, 0);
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

    const unsigned short include = filter.getIncludeFlags(), exclude = filter.getExcludeFlags();
    const auto reached = [&](const Leaf& leaf) {
        // Detour's dtOverlapQuantBounds and passFilter.
        const unsigned short flags = tile_->polys[leaf.poly].flags;
        return (qmin[0] <= leaf.bmax[0]) & (qmax[0] >= leaf.bmin[0]) & (qmin[1] <= leaf.bmax[1]) &
               (qmax[1] >= leaf.bmin[1]) & (qmin[2] <= leaf.bmax[2]) & (qmax[2] >= leaf.bmin[2]) &
               ((flags & include) != 0) & ((flags & exclude) == 0);
    };
    const auto around = [center](const Leaf& leaf) {
        return center[0] >= leaf.lo[0] && center[0] <= leaf.hi[0] && center[2] >= leaf.lo[1] &&
               center[2] <= leaf.hi[1];
    };

    // Detour keeps the first of the nearest in the tree's order (the leaves' order here); measuring
    // in another order and keeping the earliest of equals gives the same one.
    float bestDistance = FLT_MAX;
    int best = -1;
    float bestPoint[3] = {0, 0, 0};
    const auto measure = [&](int l) {
        const dtPolyRef ref = base_ | static_cast<dtPolyRef>(leaves_[l].poly);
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
        if (d < bestDistance || (d == bestDistance && l < best)) {
            bestDistance = d;
            best = l;
            dtVcopy(bestPoint, closest);
        }
    };
    const auto done = [&]() -> dtPolyRef {
        if (best < 0) return 0;
        if (nearest) dtVcopy(nearest, bestPoint);
        return base_ | static_cast<dtPolyRef>(leaves_[best].poly);
    };

    // First the polygons the point may stand over, all listed in its own cell. One that has it on
    // its surface settles it: any other lies outside its bounds, so farther than nothing.
    const size_t own = static_cast<size_t>(PointRow(center[2])) * pointColumns_ + PointColumn(center[0]);
    for (uint32_t i = pointStart_[own]; i < pointStart_[own + 1]; ++i) {
        const int l = pointLeaves_[i];
        if (around(leaves_[l]) && reached(leaves_[l])) measure(l);
    }
    if (best >= 0 && bestDistance == 0) return done();

    // Then every leaf the tree walk would reach: marked cell by cell, read back in the tree's order;
    // those farther by their bounds than the best so far are not measured.
    const int x0 = Clamp(qmin[0] / cellSize_, 0, columns_ - 1),
              x1 = Clamp(qmax[0] / cellSize_, 0, columns_ - 1);
    const int z0 = Clamp(qmin[2] / cellSize_, 0, rows_ - 1), z1 = Clamp(qmax[2] / cellSize_, 0, rows_ - 1);
    uint64_t* marks = marks_.data();
    size_t low = marks_.size(), high = 0;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const size_t cell = static_cast<size_t>(z) * columns_ + x;
            for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
                const uint32_t l = static_cast<uint32_t>(cellLeaves_[i]);
                marks[l >> 6] |= static_cast<uint64_t>(reached(leaves_[l])) << (l & 63);
                low = std::min<size_t>(low, l >> 6);
                high = std::max<size_t>(high, l >> 6);
            }
        }
    for (size_t w = low; w <= high && w < marks_.size(); ++w) {
        for (uint64_t bits = marks[w]; bits; bits &= bits - 1) {
            const int l = static_cast<int>(w * 64) + std::countr_zero(bits);
            const Leaf& leaf = leaves_[l];
            if (around(leaf)) continue;  // measured above
            const float dx = std::max(std::max(leaf.lo[0] - center[0], center[0] - leaf.hi[0]), 0.0f);
            const float dz = std::max(std::max(leaf.lo[1] - center[2], center[2] - leaf.hi[1]), 0.0f);
            const float bound = dx * dx + dz * dz;
            if (bound > bestDistance || (bound == bestDistance && l > best)) continue;
            measure(l);
        }
        marks[w] = 0;
    }
    return done();
}

}  // namespace engine
