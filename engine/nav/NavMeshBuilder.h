#pragma once
// Recast's build of the static triangles into one Detour tile. Navigation module only.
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

// Triangles as three vertex indices each. False when no mesh came out (with a log line).
bool BuildNavTile(const NavMeshBuildSettings& settings, const std::vector<Vector3>& verts,
                  const std::vector<int>& tris, NavTileData& tile);

}  // namespace engine
