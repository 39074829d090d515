#pragma once
// A static triangle-mesh collider: geometry loaded by path ("mesh" in templates) or set at run time.
// On a non-kinematic rigid body it is left out of the body (meshes do not move dynamically).
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    const std::shared_ptr<const CollisionMesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    // Template form: a resource path (see CollisionMesh::Load).
    void SetMeshPath(const std::shared_ptr<CollisionMesh>& mesh) { SetMesh(mesh); }
    // Builds the mesh from object-space vertices and three indices per triangle.
    void SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);

    ColliderShape Shape() const override;

  private:
    std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace engine
