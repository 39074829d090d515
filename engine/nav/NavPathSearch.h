#pragma once
// The two steps of a path query on a mesh of one tile, done as Detour's dtNavMeshQuery does them step
// for step, so they return the same polygons and corners: the corridor search (findPath: same costs,
// same open list order, same node limit) and the string pulling along it (findStraightPath without
// options). The tile's links are laid out flat with their portals, and the search keeps a node per
// polygon instead of a hashed pool. Far queries spend most of their time there.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourStatus.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class NavPathSearch {
  public:
    // Reads the mesh's links. False (and FindPath unusable) for a mesh of more than one tile or with
    // off-mesh links, which Detour's own search handles.
    bool Init(const dtNavMesh& nav, int maxNodes);
    bool ready() const { return !polys_.empty(); }

    // As dtNavMeshQuery::findPath with a query of `maxNodes` nodes; both ends are polygons of the mesh.
    dtStatus FindPath(dtPolyRef startRef, dtPolyRef endRef, const float* startPos, const float* endPos,
                      const dtQueryFilter& filter, dtPolyRef* path, int* pathCount, int maxPath);
    // As query.findStraightPath with no flags, refs nor options asked for; the corridor is one that
    // FindPath returned. `query` works on the same mesh.
    dtStatus FindStraightPath(const dtNavMeshQuery& query, const float* startPos, const float* endPos,
                              const dtPolyRef* path, int pathSize, float* straightPath,
                              int* straightPathCount, int maxStraightPath);

  private:
    struct Poly {
        uint32_t firstLink = 0;  // into links_
        uint32_t linkCount = 0;
        unsigned short flags = 0;
        unsigned char area = 0;
    };
    struct Link {
        int32_t to = -1;  // polygon index
        float mid[3] = {0, 0, 0};
    };
    // The shared edge of a link, as seen from its polygon.
    struct Portal {
        float left[3] = {0, 0, 0};
        float right[3] = {0, 0, 0};
    };
    struct Node {
        float pos[3];
        float cost;
        float total;
        float heuristic;  // to the current query's end, from pos (fixed once the node is placed)
        int32_t parent;
        uint32_t state;  // the query the node belongs to, open, closed
    };

    // An open list entry keeps its node's total beside it, so ordering reads no node.
    struct Entry {
        float total;
        int32_t node;
    };

    int Index(dtPolyRef ref) const { return static_cast<int>(ref - base_); }
    const Portal* PortalBetween(dtPolyRef from, dtPolyRef to) const;
    dtStatus ClosestOnBoundary(const dtNavMeshQuery& query, dtPolyRef ref, const float* pos,
                               float* closest) const;
    static constexpr Entry kBeyond{std::numeric_limits<float>::infinity(), -1};

    void Push(Entry e);
    void Raise(int32_t node, float total);
    int32_t Pop();
    void BubbleUp(int i, Entry e);
    void TrickleDown(int i, Entry e);

    const dtMeshTile* tile_ = nullptr;
    dtPolyRef base_ = 0;
    int maxNodes_ = 0;
    std::vector<Poly> polys_;
    std::vector<unsigned short> flagKinds_;  // every polygon flags value the mesh has
    std::vector<Link> links_;
    std::vector<Portal> portals_;  // one per link
    std::vector<Node> nodes_;
    std::vector<Entry> heap_;
    std::vector<const Portal*> steps_;  // the corridor's portals, one query's
    int heapSize_ = 0;
    uint32_t mark_ = 0;  // the current query's state bits
};

}  // namespace engine
