#pragma once
// Our flat copies of a mesh handle one tile only; a mesh of several falls back to Detour.
#include <DetourNavMesh.h>

namespace engine {

// The mesh's one tile, or null when it has none or more than one.
inline const dtMeshTile* NavSingleTile(const dtNavMesh& nav) {
    const dtMeshTile* tile = nullptr;
    for (int i = 0; i < nav.getMaxTiles(); ++i) {
        const dtMeshTile* t = nav.getTile(i);
        if (!t || !t->header) continue;
        if (tile) return nullptr;
        tile = t;
    }
    return tile;
}

}  // namespace engine
