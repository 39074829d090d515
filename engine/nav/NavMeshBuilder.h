#pragma once
// Recast's build of the static triangles into one Detour tile. Navigation module only.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

// A built tile's data; freed unless handed to a mesh (set `data` to null once it owns it).
struct NavTileData {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;

    NavTileData() = default;
    NavTileData(const NavTileData&) = delete;
    NavTileData& operator=(const NavTileData&) = delete;
    ~NavTileData();
};

// The settings with each field that is not finite or lies outside what the voxel grid can take
// replaced by its default, one log line each: Recast writes out of its grids on such values.
NavMeshBuildSettings UsableBuildSettings(const NavMeshBuildSettings& settings);

// Triangles as three vertex indices each. False when no mesh came out (with a log line naming
// `where`, the scene, when given). The settings are made usable first; triangles with a corner beyond
// the world's bounds are left out.
bool BuildNavTile(const NavMeshBuildSettings& settings, const std::vector<Vector3>& verts,
                  const std::vector<int>& tris, NavTileData& tile, const std::string& where = {});

}  // namespace engine
