#include "engine/nav/NavPathSearch.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/nav/NavSingleTile.h"

namespace engine {
namespace {

// Detour's weight on the straight-line estimate; the same value keeps the same paths.
constexpr float kHeuristicScale = 0.999f;

// A node's state: the query it belongs to (in steps of four) and these two flags.
constexpr uint32_t kOpen = 1;
constexpr uint32_t kClosed = 2;
constexpr uint32_t kStep = 4;

// As dtVdist, operation for operation; the square root straight from the processor where it has one,
// which rounds it the same, without the check for a negative argument that only sets errno.
float Distance(const float* a, const float* b) {
    const float dx = b[0] - a[0];
    const float dy = b[1] - a[1];
    const float dz = b[2] - a[2];
    const float squared = dx * dx + dy * dy + dz * dz;
#if defined(__SSE__)
    return _mm_cvtss_f32(_mm_sqrt_ss(_mm_set_ss(squared)));
#else
    return std::sqrt(squared);
#endif
}

}  // namespace

bool NavPathSearch::Init(const dtNavMesh& nav, int maxNodes) {
    polys_.clear();
    links_.clear();
    portals_.clear();
    const dtMeshTile* tile = NavSingleTile(nav);
    if (!tile || tile->header->offMeshConCount > 0 || tile->header->polyCount <= 0) return false;
    tile_ = tile;
    base_ = nav.getPolyRefBase(tile);
    const int count = tile->header->polyCount;
    std::vector<Poly> polys(static_cast<size_t>(count));
    std::vector<unsigned short> flagKinds;
    for (int p = 0; p < count; ++p) {
        const dtPoly& poly = tile->polys[p];
        if (poly.getType() != DT_POLYTYPE_GROUND) return false;
        polys[p].firstLink = static_cast<uint32_t>(links_.size());
        polys[p].flags = poly.flags;
        if (std::find(flagKinds.begin(), flagKinds.end(), poly.flags) == flagKinds.end())
            flagKinds.push_back(poly.flags);
        polys[p].area = poly.getArea();
        for (unsigned int l = poly.firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
            const dtLink& link = tile->links[l];
            // A link to nothing leads nowhere on a mesh of one tile.
            if (!link.ref) continue;
            Link out;
            Portal portal;
            if (link.side != 0xff) return false;
            const int to = Index(link.ref);
            if (to < 0 || to >= count) return false;
            out.to = to;
            // The portal is the edge of the first link to that neighbour, as Detour finds it.
            const dtLink* first = &link;
            for (unsigned int k = poly.firstLink; k != l; k = tile->links[k].next)
                if (tile->links[k].ref == link.ref) {
                    first = &tile->links[k];
                    break;
                }
            const int e = first->edge;
            const float* left = &tile->verts[poly.verts[e] * 3];
            const float* right = &tile->verts[poly.verts[e + 1 < poly.vertCount ? e + 1 : 0] * 3];
            for (int c = 0; c < 3; ++c) {
                out.mid[c] = (left[c] + right[c]) * 0.5f;
                portal.left[c] = left[c];
                portal.right[c] = right[c];
            }
            links_.push_back(out);
            portals_.push_back(portal);
        }
        polys[p].linkCount = static_cast<uint32_t>(links_.size()) - polys[p].firstLink;
    }
    polys_ = std::move(polys);
    flagKinds_ = std::move(flagKinds);
    maxNodes_ = maxNodes;
    nodes_.assign(static_cast<size_t>(count), Node{});
    heap_.assign(static_cast<size_t>(count) + 2, kBeyond);
    mark_ = 0;
    return true;
}

// The open list is Detour's binary heap, moves and ties alike. One entry past the last always holds
// an infinite total, so picking the smaller child needs no bounds test.
void NavPathSearch::BubbleUp(int i, Entry e) {
    Entry* heap = heap_.data();
    while (i > 0) {
        const int parent = (i - 1) / 2;
        if (!(heap[parent].total > e.total)) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = e;
}

// Detour moves the smaller child up all the way to the bottom, then the entry back up while its
// parent is larger: the same as stopping at the first smaller child that is larger than the entry.
void NavPathSearch::TrickleDown(int i, Entry e) {
    Entry* heap = heap_.data();
    int child = i * 2 + 1;
    while (child < heapSize_) {
        child += heap[child].total > heap[child + 1].total ? 1 : 0;
        if (heap[child].total > e.total) break;
        heap[i] = heap[child];
        i = child;
        child = i * 2 + 1;
    }
    heap[i] = e;
}

void NavPathSearch::Push(Entry e) {
    ++heapSize_;
    heap_[heapSize_] = kBeyond;
    BubbleUp(heapSize_ - 1, e);
}

int32_t NavPathSearch::Pop() {
    const int32_t top = heap_[0].node;
    --heapSize_;
    const Entry last = heap_[heapSize_];
    heap_[heapSize_] = kBeyond;
    TrickleDown(0, last);
    return top;
}

// A node whose total drops moves up from where it stands; Detour finds it by looking along the list.
void NavPathSearch::Raise(int32_t node, float total) {
    int i = 0;
    while (heap_[i].node != node) ++i;
    BubbleUp(i, {total, node});
}

dtStatus NavPathSearch::FindPath(dtPolyRef startRef, dtPolyRef endRef, const float* startPos,
                                 const float* endPos, const dtQueryFilter& filter, dtPolyRef* path,
                                 int* pathCount, int maxPath) {
    *pathCount = 0;
    const int start = Index(startRef), end = Index(endRef);
    const int count = static_cast<int>(polys_.size());
    if (start < 0 || start >= count || end < 0 || end >= count || !path || maxPath <= 0)
        return DT_FAILURE | DT_INVALID_PARAM;
    if (start == end) {
        path[0] = startRef;
        *pathCount = 1;
        return DT_SUCCESS;
    }
    mark_ += kStep;
    if (mark_ == 0) {
        for (Node& n : nodes_) n.state = 0;
        mark_ = kStep;
    }
    const unsigned short include = filter.getIncludeFlags(), exclude = filter.getExcludeFlags();
    // Most filters let every polygon of the mesh through.
    bool allPass = true;
    for (unsigned short flags : flagKinds_)
        allPass = allPass && (flags & include) != 0 && (flags & exclude) == 0;
    heapSize_ = 0;
    heap_[0] = kBeyond;
    int used = 1;

    Node& s = nodes_[start];
    s.pos[0] = startPos[0];
    s.pos[1] = startPos[1];
    s.pos[2] = startPos[2];
    s.parent = -1;
    s.cost = 0;
    s.total = Distance(startPos, endPos) * kHeuristicScale;
    s.heuristic = s.total;
    s.state = mark_ | kOpen;
    Push({s.total, start});

    int32_t lastBest = start;
    float lastBestCost = s.total;
    bool outOfNodes = false;

    while (heapSize_ > 0) {
        const int32_t best = Pop();
        Node& bn = nodes_[best];
        bn.state = (bn.state & ~kOpen) | kClosed;
        if (best == end) {
            lastBest = best;
            break;
        }
        const Poly& bp = polys_[best];
        const float bestAreaCost = filter.getAreaCost(bp.area);
        const int32_t parent = bn.parent;
        const Link* link = &links_[bp.firstLink];
        const Link* const linkEnd = link + bp.linkCount;
        for (; link != linkEnd; ++link) {
            const int32_t next = link->to;
            if (next == parent) continue;
            if (!allPass) {
                const unsigned short flags = polys_[next].flags;
                if ((flags & include) == 0 || (flags & exclude) != 0) continue;
            }
            Node& nn = nodes_[next];
            if ((nn.state & ~(kOpen | kClosed)) != mark_) {
                if (used >= maxNodes_) {
                    outOfNodes = true;
                    continue;
                }
                ++used;
                nn.state = mark_;
                nn.pos[0] = link->mid[0];
                nn.pos[1] = link->mid[1];
                nn.pos[2] = link->mid[2];
                nn.heuristic = Distance(nn.pos, endPos) * kHeuristicScale;
            }
            const float curCost = Distance(bn.pos, nn.pos) * bestAreaCost;
            float cost, heuristic;
            if (next == end) {
                const float endCost = Distance(nn.pos, endPos) * filter.getAreaCost(polys_[next].area);
                cost = bn.cost + curCost + endCost;
                heuristic = 0;
            } else {
                cost = bn.cost + curCost;
                heuristic = nn.heuristic;
            }
            const float total = cost + heuristic;
            if ((nn.state & (kOpen | kClosed)) && total >= nn.total) continue;
            nn.parent = best;
            nn.state &= ~kClosed;
            nn.cost = cost;
            nn.total = total;
            if (nn.state & kOpen) {
                Raise(next, total);
            } else {
                nn.state |= kOpen;
                Push({total, next});
            }
            if (heuristic < lastBestCost) {
                lastBestCost = heuristic;
                lastBest = next;
            }
        }
    }

    // The corridor from the start to the node reached; when longer than maxPath, its first polygons.
    int length = 0;
    for (int32_t n = lastBest; n >= 0; n = nodes_[n].parent) ++length;
    int32_t n = lastBest;
    for (int skip = length - maxPath; skip > 0; --skip) n = nodes_[n].parent;
    const int written = length < maxPath ? length : maxPath;
    for (int i = written - 1; i >= 0; --i, n = nodes_[n].parent) path[i] = base_ | static_cast<dtPolyRef>(n);
    *pathCount = written;

    dtStatus status = DT_SUCCESS;
    if (length > maxPath) status |= DT_BUFFER_TOO_SMALL;
    if (lastBest != end) status |= DT_PARTIAL_RESULT;
    if (outOfNodes) status |= DT_OUT_OF_NODES;
    return status;
}

}  // namespace engine

namespace engine {

const NavPathSearch::Portal* NavPathSearch::PortalBetween(dtPolyRef from, dtPolyRef to) const {
    const int f = Index(from), t = Index(to);
    const int count = static_cast<int>(polys_.size());
    if (f < 0 || f >= count || t < 0 || t >= count) return nullptr;
    const Poly& p = polys_[f];
    for (uint32_t l = p.firstLink; l < p.firstLink + p.linkCount; ++l)
        if (links_[l].to == t) return &portals_[l];
    return nullptr;
}

namespace {

// Detour's appendVertex: a corner equal to the last one only takes over its kind.
dtStatus AppendVertex(const float* pos, unsigned char flags, float* out, int* count, int max) {
    if (*count > 0 && dtVequal(&out[(*count - 1) * 3], pos)) return DT_IN_PROGRESS;
    dtVcopy(&out[*count * 3], pos);
    ++*count;
    if (*count >= max) return DT_SUCCESS | DT_BUFFER_TOO_SMALL;
    if (flags == DT_STRAIGHTPATH_END) return DT_SUCCESS;
    return DT_IN_PROGRESS;
}

}  // namespace

// As query.closestPointOnPolyBoundary, which returns a point inside the polygon as it is.
dtStatus NavPathSearch::ClosestOnBoundary(const dtNavMeshQuery& query, dtPolyRef ref, const float* pos,
                                          float* closest) const {
    const int p = Index(ref);
    if (p >= 0 && p < static_cast<int>(polys_.size()) && dtVisfinite(pos)) {
        const dtPoly& poly = tile_->polys[p];
        float verts[DT_VERTS_PER_POLYGON * 3];
        for (int i = 0; i < poly.vertCount; ++i) dtVcopy(&verts[i * 3], &tile_->verts[poly.verts[i] * 3]);
        if (dtPointInPolygon(pos, verts, poly.vertCount)) {
            dtVcopy(closest, pos);
            return DT_SUCCESS;
        }
    }
    return query.closestPointOnPolyBoundary(ref, pos, closest);
}

dtStatus NavPathSearch::FindStraightPath(const dtNavMeshQuery& query, const float* startPos,
                                         const float* endPos, const dtPolyRef* path, int pathSize,
                                         float* straightPath, int* straightPathCount, int maxStraightPath) {
    *straightPathCount = 0;
    if (!dtVisfinite(startPos) || !dtVisfinite(endPos) || !path || pathSize <= 0 || !path[0] ||
        maxStraightPath <= 0)
        return DT_FAILURE | DT_INVALID_PARAM;
    float closestStart[3], closestEnd[3];
    if (dtStatusFailed(ClosestOnBoundary(query, path[0], startPos, closestStart)))
        return DT_FAILURE | DT_INVALID_PARAM;
    if (dtStatusFailed(ClosestOnBoundary(query, path[pathSize - 1], endPos, closestEnd)))
        return DT_FAILURE | DT_INVALID_PARAM;
    dtStatus stat =
        AppendVertex(closestStart, DT_STRAIGHTPATH_START, straightPath, straightPathCount, maxStraightPath);
    if (stat != DT_IN_PROGRESS) return stat;

    if (pathSize > 1) {
        // Each portal once: the funnel goes back over them after every corner.
        if (steps_.size() < static_cast<size_t>(pathSize)) steps_.resize(static_cast<size_t>(pathSize));
        for (int i = 0; i + 1 < pathSize; ++i) steps_[i] = PortalBetween(path[i], path[i + 1]);
        float apex[3], portalLeft[3], portalRight[3];
        dtVcopy(apex, closestStart);
        dtVcopy(portalLeft, apex);
        dtVcopy(portalRight, apex);
        int apexIndex = 0, leftIndex = 0, rightIndex = 0;
        dtPolyRef leftRef = path[0], rightRef = path[0];

        for (int i = 0; i < pathSize; ++i) {
            float left[3], right[3];
            if (i + 1 < pathSize) {
                const Portal* portal = steps_[i];
                if (!portal) {
                    // Not a corridor of this mesh: end at the polygon reached so far.
                    if (dtStatusFailed(ClosestOnBoundary(query, path[i], endPos, closestEnd)))
                        return DT_FAILURE | DT_INVALID_PARAM;
                    AppendVertex(closestEnd, 0, straightPath, straightPathCount, maxStraightPath);
                    return DT_SUCCESS | DT_PARTIAL_RESULT |
                           (*straightPathCount >= maxStraightPath ? DT_BUFFER_TOO_SMALL : 0);
                }
                dtVcopy(left, portal->left);
                dtVcopy(right, portal->right);
                // Starting right at the first portal: go on to the next.
                if (i == 0) {
                    float t;
                    if (dtDistancePtSegSqr2D(apex, left, right, t) < dtSqr(0.001f)) continue;
                }
            } else {
                dtVcopy(left, closestEnd);
                dtVcopy(right, closestEnd);
            }

            if (dtTriArea2D(apex, portalRight, right) <= 0.0f) {
                if (dtVequal(apex, portalRight) || dtTriArea2D(apex, portalLeft, right) > 0.0f) {
                    dtVcopy(portalRight, right);
                    rightRef = i + 1 < pathSize ? path[i + 1] : 0;
                    rightIndex = i;
                } else {
                    // The right side crossed the left: the left point is a corner.
                    dtVcopy(apex, portalLeft);
                    apexIndex = leftIndex;
                    stat = AppendVertex(apex, leftRef ? 0 : DT_STRAIGHTPATH_END, straightPath,
                                        straightPathCount, maxStraightPath);
                    if (stat != DT_IN_PROGRESS) return stat;
                    dtVcopy(portalLeft, apex);
                    dtVcopy(portalRight, apex);
                    leftIndex = rightIndex = apexIndex;
                    i = apexIndex;
                    continue;
                }
            }

            if (dtTriArea2D(apex, portalLeft, left) >= 0.0f) {
                if (dtVequal(apex, portalLeft) || dtTriArea2D(apex, portalRight, left) < 0.0f) {
                    dtVcopy(portalLeft, left);
                    leftRef = i + 1 < pathSize ? path[i + 1] : 0;
                    leftIndex = i;
                } else {
                    // The left side crossed the right: the right point is a corner.
                    dtVcopy(apex, portalRight);
                    apexIndex = rightIndex;
                    stat = AppendVertex(apex, rightRef ? 0 : DT_STRAIGHTPATH_END, straightPath,
                                        straightPathCount, maxStraightPath);
                    if (stat != DT_IN_PROGRESS) return stat;
                    dtVcopy(portalLeft, apex);
                    dtVcopy(portalRight, apex);
                    leftIndex = rightIndex = apexIndex;
                    i = apexIndex;
                    continue;
                }
            }
        }
    }
    AppendVertex(closestEnd, DT_STRAIGHTPATH_END, straightPath, straightPathCount, maxStraightPath);
    return DT_SUCCESS | (*straightPathCount >= maxStraightPath ? DT_BUFFER_TOO_SMALL : 0);
}

}  // namespace engine
