#pragma once
// Triangle geometry for static mesh colliders, built at run time or loaded by path.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class CollisionMesh {
  public:
    CollisionMesh() = default;
    // Three indices per triangle; indices outside the vertex list are dropped with a log line.
    CollisionMesh(std::vector<Vector3> vertices, std::vector<int> indices);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    // Object-space box around the vertices.
    const Bounds& bounds() const { return bounds_; }
    // Every vertex finite and within WorldBounds::kMaxShapeSize of the origin; the physics world
    // leaves out a mesh that is not.
    bool fits() const { return fits_; }

    // Resource loader: a JSON document {"vertices": [[x, y, z], ...] or flat, "triangles": [i, ...]}
    // or a Wavefront ".obj" file (v and f lines; polygons are fanned). Null and a log line on failure.
    static std::shared_ptr<CollisionMesh> Load(std::string_view path);

  private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    Bounds bounds_;
    bool fits_ = true;
};

}  // namespace engine
