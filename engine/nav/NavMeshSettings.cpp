/*
 * Builds the navigation mesh from the component's own settings, dropping the success result.
 */
#include "engine/nav/NavMeshSettings.h"

#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshSettings::Build() {
    NavMesh::Build(settings);
}

}  // namespace engine
