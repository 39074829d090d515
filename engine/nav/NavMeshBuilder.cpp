/*
 * Turns a triangle list into the binary data of a single Detour tile. Settings are first brought
 * into range and triangles with out-of-bounds corners dropped; then Recast voxelises the rest,
 * filters out spans the agent cannot stand on, and derives regions, contours and polygons, each
 * stage reading what earlier ones left. Detour packs the polygons last, into a NavTileData that
 * owns the memory. A stage that reports failure ends the build with false.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/WorldBounds.h"

namespace engine {
namespace {

// Detour's query filter passes over polygons that have no flag set, so each one needs at least
// this bit.
constexpr unsigned short kWalkFlag = 1;  // polygon flag of area 0

// Recast's messages go to the engine log.
class BuildContext : public rcContext {
  public:
    BuildContext() : rcContext(false) {}

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        std::string text = "navigation mesh build: " + std::string(msg, len);
        if (category == RC_LOG_ERROR) {
            Log::Error(text);
        } else if (category == RC_LOG_WARNING) {
            Log::Warning(text);
        }
    }
};

// What each field may be: beyond these the grid's sizes and counts overflow or come out empty.
struct FieldRange {
    const char* name;
    float NavMeshBuildSettings::*field;
    float lowest, highest;
};
// maxAgents is checked separately because these rows point at float fields. A cell size of 0
// passes here and is raised to 0.01 in BuildNavTile.
constexpr FieldRange kRanges[] = {
    {"agentRadius", &NavMeshBuildSettings::agentRadius, 0, 100},
    {"agentHeight", &NavMeshBuildSettings::agentHeight, 0, 100},
    {"agentClimb", &NavMeshBuildSettings::agentClimb, 0, 100},
    {"agentSlope", &NavMeshBuildSettings::agentSlope, kLeastWalkableSlope, 90},
    {"cellSize", &NavMeshBuildSettings::cellSize, 0, 10},
    {"cellHeight", &NavMeshBuildSettings::cellHeight, 0, 10},
    {"minRegionArea", &NavMeshBuildSettings::minRegionArea, 0, 10000},
    {"mergeRegionArea", &NavMeshBuildSettings::mergeRegionArea, 0, 10000},
    {"edgeMaxLength", &NavMeshBuildSettings::edgeMaxLength, 0, 10000},
    {"edgeMaxError", &NavMeshBuildSettings::edgeMaxError, 0, 100},
    {"detailSampleDistance", &NavMeshBuildSettings::detailSampleDistance, 0, 1000},
    {"detailSampleMaxError", &NavMeshBuildSettings::detailSampleMaxError, 0, 1000},
};
constexpr int kMostAgents = 10000;

bool Fits(const Vector3& v) {
    return WorldBounds::Within(v);
}

}  // namespace

// Works on a copy and puts in the default instead of clamping: a cellSize of 12 becomes 0.15, not
// 10.
NavMeshBuildSettings UsableBuildSettings(const NavMeshBuildSettings& settings) {
    NavMeshBuildSettings s = settings;
    const NavMeshBuildSettings defaults;
    for (const FieldRange& r : kRanges) {
        float& v = s.*r.field;
        if (v >= r.lowest && v <= r.highest) continue;  // false for NaN
        char line[160];
        std::snprintf(line, sizeof line,
                      "navigation mesh build: %s %g is not finite or outside %g to %g; %g used", r.name, v,
                      r.lowest, r.highest, defaults.*r.field);
        Log::Error(line);
        v = defaults.*r.field;
    }
    if (s.maxAgents < 1 || s.maxAgents > kMostAgents) {
        Log::Error("navigation mesh build: maxAgents " + std::to_string(s.maxAgents) + " is outside 1 to " +
                   std::to_string(kMostAgents) + "; " + std::to_string(defaults.maxAgents) + " used");
        s.maxAgents = defaults.maxAgents;
    }
    return s;
}

// The data comes from Detour's allocator, so it has to go back through dtFree, which ignores null.
NavTileData::~NavTileData() {
    dtFree(data);
}

// Needs at least one vertex and valid indices in allTris, which are used unchecked. The tile must
// come in empty, since its data pointer is overwritten.
bool BuildNavTile(const NavMeshBuildSettings& settings, const std::vector<Vector3>& allVerts,
                  const std::vector<int>& allTris, NavTileData& tile, const std::string& where) {
    const NavMeshBuildSettings s = UsableBuildSettings(settings);
    // Corners beyond the world's bounds would stretch the grid past any size: their triangles go.
    std::vector<Vector3> keptVerts;
    std::vector<int> keptTris;
    const bool allFit = std::all_of(allVerts.begin(), allVerts.end(), Fits);
    if (!allFit) {
        size_t dropped = 0;
        for (size_t i = 0; i + 2 < allTris.size(); i += 3) {
            const Vector3 &a = allVerts[allTris[i]], &b = allVerts[allTris[i + 1]],
                          &c = allVerts[allTris[i + 2]];
            if (!Fits(a) || !Fits(b) || !Fits(c)) {
                ++dropped;
                continue;
            }
            // Each kept triangle gets three vertices of its own, so the second one kept uses
            // indices 3, 4 and 5. Copying leaves the bad corners out of the list, which matters
            // because rcCalcBounds reads every vertex, used or not.
            const int base = static_cast<int>(keptVerts.size());
            keptVerts.insert(keptVerts.end(), {a, b, c});
            keptTris.insert(keptTris.end(), {base, base + 1, base + 2});
        }
        Log::Error("navigation mesh build: " + std::to_string(dropped) +
                   " triangles with a corner that is not finite or beyond the world's bounds left out");
        if (keptTris.empty()) return false;
    }
    const std::vector<Vector3>& verts = allFit ? allVerts : keptVerts;
    const std::vector<int>& tris = allFit ? allTris : keptTris;
    BuildContext ctx;
    rcConfig cfg{};
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = std::max(s.cellHeight, 0.01f);
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so rounding errs towards more clearance:
    // at 0.15 m cells a radius of 0.5 m becomes 4 cells, and at 0.1 m a climb of 0.45 m also
    // becomes 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Areas are counted in cells: 2 square metres over cells of 0.15 by 0.15 m is 88.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // A step under 0.9 cells turns height sampling off; otherwise cells become metres, 6 of 0.15 m
    // giving 0.9 m.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    // Recast reads the vertices as one run of floats, so Vector3 must stay exactly three packed
    // floats.
    const float* vp = &verts[0].x;
    int nv = static_cast<int>(verts.size());
    int nt = static_cast<int>(tris.size() / 3);
    rcCalcBounds(vp, nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    if (cfg.width < 1 || cfg.height < 1) {
        // A grid without cells: Recast would write before its first.
        Log::Error("navigation mesh build: the scene is smaller than one cell of size " +
                   std::to_string(cfg.cs));
        return false;
    }
    // Multiplied as long long because the product can overflow an int: 200 km at 0.01 m is 20
    // million cells a side. The limit allows a square of about 949 m at 0.15 m cells.
    if (static_cast<long long>(cfg.width) * cfg.height > 40000000LL) {
        Log::Error("navigation mesh build: the scene is too large for cell size " + std::to_string(cfg.cs));
        return false;
    }

    // Its destructor frees the five work objects on each return below, early or not.
    struct Parts {
        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcContourSet* cset = rcAllocContourSet();
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
        ~Parts() {
            rcFreeHeightField(solid);
            rcFreeCompactHeightfield(chf);
            rcFreeContourSet(cset);
            rcFreePolyMesh(pmesh);
            rcFreePolyMeshDetail(dmesh);
        }
    } parts;

    if (!rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    // Starts at 0, Recast's unwalkable area, because the marking call only writes the triangles
    // that are flat enough. Steep ones are still rasterised, so walls block.
    std::vector<unsigned char> areas(nt, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vp, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, vp, nv, tris.data(), areas.data(), nt, *parts.solid, cfg.walkableClimb))
        return false;
    // This filter can make spans walkable again while the next two only take them away, so it must
    // come first or it would undo the ledge test.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.chf))
        return false;
    // Shrinks the walkable area by the agent's radius, so paths on the finished mesh can treat the
    // agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.chf)) return false;
    if (!rcBuildDistanceField(&ctx, *parts.chf)) return false;
    if (!rcBuildRegions(&ctx, *parts.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
    if (!rcBuildContours(&ctx, *parts.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.cset))
        return false;
    if (!rcBuildPolyMesh(&ctx, *parts.cset, cfg.maxVertsPerPoly, *parts.pmesh)) return false;
    if (!rcBuildPolyMeshDetail(&ctx, *parts.pmesh, *parts.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *parts.dmesh))
        return false;
    rcPolyMesh& pm = *parts.pmesh;
    // An empty mesh is caught here by its polygon count. The message shows the settings actually
    // used, after any replacement.
    if (pm.npolys == 0) {
        char agent[96];
        std::snprintf(agent, sizeof agent, " (agent slope %g, climb %g, height %g, radius %g)", s.agentSlope,
                      s.agentClimb, s.agentHeight, s.agentRadius);
        Log::Warning("navigation mesh build: nothing is walkable" + (where.empty() ? "" : " in " + where) +
                     agent);
        return false;
    }
    // Polygon vertex indices are 16-bit and 0xffff marks an unused slot.
    if (pm.nverts >= 0xffff) {
        Log::Error("navigation mesh build: too many vertices; use a larger cell size");
        return false;
    }
    for (int i = 0; i < pm.npolys; ++i) {
        // Replaces Recast's own walkable area id with 0, which matches bit 0 of an area mask.
        pm.areas[i] = 0;
        pm.flags[i] = kWalkFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = parts.dmesh->meshes;
    params.detailVerts = parts.dmesh->verts;
    params.detailVertsCount = parts.dmesh->nverts;
    params.detailTris = parts.dmesh->tris;
    params.detailTriCount = parts.dmesh->ntris;
    // These three are in metres, unlike the cell counts in cfg that share their names.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
        Log::Error("navigation mesh build: could not create the mesh data");
        return false;
    }
    // This Detour counts two tree nodes a polygon but fills one fewer (a binary tree over n leaves has
    // 2n - 1). The spare node, left zero, reads as a leaf of polygon 0 boxed at the mesh's lowest
    // corner, so every query near that corner found polygon 0 wherever it lies and paths from there
    // set off across the scene. Only the nodes the tree has are counted.
    auto* header = reinterpret_cast<dtMeshHeader*>(tile.data);
    // Three polygons are counted as 6 nodes and become 5; a count that is already right is left
    // alone. Detour finds any off-mesh links after the tree by this count, so the change relies on
    // params having none.
    if (header->polyCount > 0 && header->bvNodeCount == 2 * header->polyCount)
        header->bvNodeCount = 2 * header->polyCount - 1;
    tile.polygons = pm.npolys;
    return true;
}

}  // namespace engine
