#pragma once
// The scene's navigation mesh: built from the live static colliders (no rigid body, not triggers,
// on NavMeshBuildSettings::includeLayers, not under a NavMeshModifier that leaves them out), and the
// queries on it.
//
// When a scene loads, a NavMeshSettings component in it builds the mesh with its settings. A scene
// without one gets a mesh with default settings the first time an agent or a query needs it.
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMesh {
  public:
    static constexpr int kAllAreas = -1;

    // Builds (or rebuilds) the mesh now; agents are placed on the new mesh. False, with a log line,
    // when there is nothing walkable or the mesh is too large.
    static bool Build(const NavMeshBuildSettings& settings = {});
    static void Clear();
    static bool isBuilt();
    static const NavMeshBuildSettings& settings();
    // Polygons of the built mesh (0 when none).
    static int polygonCount();

    // The nearest point on the mesh within maxDistance (metres) of the source.
    static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                               int areaMask = kAllAreas);
    // A path between two points near the mesh; partial when the target cannot be reached. False when
    // either end is off the mesh.
    static bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path,
                              int areaMask = kAllAreas);
    // Walks the mesh surface from source towards target; true when an edge stops it before the target.
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                        int areaMask = kAllAreas);
};

}  // namespace engine
