/*
 * Swaps the shared mesh of a collider and describes it, with the object's world scale, as a shape
 * for the physics code.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    // Compares pointers, not geometry: SetTriangles builds a new mesh object, so it reaches
    // ShapeChanged even with identical vertices.
    if (mesh == mesh_) return;
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices) {
    SetMesh(std::make_shared<CollisionMesh>(std::move(vertices), std::move(indices)));
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh_;
    s.meshScale = transform()->lossyScale();
    return s;
}

}  // namespace engine
