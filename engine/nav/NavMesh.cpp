/*
 * Forwards each static navigation mesh call to the object NavSystem::Get() returns and keeps no
 * state here, so builds, clears and queries all go through that one system. Query results come
 * back through the caller's hit or path, with a bool beside them.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavSystem.h"

namespace engine {

bool NavMesh::Build(const NavMeshBuildSettings& settings) {
    return NavSystem::Get().Build(settings);
}
void NavMesh::Clear() {
    NavSystem::Get().Clear();
}
bool NavMesh::isBuilt() {
    return NavSystem::Get().built();
}
const NavMeshBuildSettings& NavMesh::settings() {
    return NavSystem::Get().settings();
}
int NavMesh::polygonCount() {
    return NavSystem::Get().polygonCount();
}

// NavSystem takes the output argument last, so the order changes here and in the two queries
// below.
bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return NavSystem::Get().SamplePosition(source, maxDistance, areaMask, hit);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path, int areaMask) {
    return NavSystem::Get().CalculatePath(source, target, areaMask, path);
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    return NavSystem::Get().Raycast(source, target, areaMask, hit);
}

}  // namespace engine
