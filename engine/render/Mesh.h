#pragma once
// Triangle mesh data built at run time or loaded: vertices, triangles, normals, UVs, colours
// and local bounds. A version number grows with every change so drawers can re-upload.
//
// Mesh files (resources, e.g. "Mesh/fence.json"):
//   { "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...], "uv": [[u, v], ...],
//     "normals": [[x, y, z], ...] }   // normals optional: computed from the triangles
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/BoundsSerial.h"

namespace engine {

class Mesh;

// One piece of a combined mesh: a mesh and where its vertices go.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 transform;  // mesh space to the combined mesh's space
};

class Mesh {
  public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Setting the vertices recomputes the bounds.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Three indices a triangle, clockwise seen from the front. A list whose length is not a
    // multiple of 3 or that names a missing vertex is refused with a log line.
    const std::vector<int>& triangles() const { return triangles_; }
    bool SetTriangles(std::vector<int> triangles);
    // One per vertex or empty.
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);

    // Area-weighted normals of the triangles around each vertex.
    void RecalculateNormals();
    // Bounds of the vertices (empty at the origin for no vertices).
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds);
    void Clear();

    unsigned long long version() const { return version_; }
    // Changes with the bounds; a copy keeps it with the box it copies.
    unsigned long long boundsSerial() const { return boundsSerial_.value(); }

    // One mesh of all the pieces, vertices moved by their transforms (normals turned with them).
    static std::shared_ptr<Mesh> Combine(const std::vector<CombineInstance>& pieces);
    // The resource loader; bad data logs the path and the key.
    static std::shared_ptr<Mesh> LoadResource(std::string_view path);

  private:
    void Touch() { ++version_; }

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    Bounds bounds_;
    BoundsSerialField boundsSerial_;
    unsigned long long version_ = 1;
};

}  // namespace engine
