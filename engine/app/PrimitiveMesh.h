#pragma once
// Triangle meshes of the shapes templates can name: box, sphere, capsule, cylinder, plane.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    float u = 0, v = 0;  // texture coordinates, 0 to 1 across each face or around the shape
};

// Unit-sized shapes centred on the origin (box 1×1×1, sphere diameter 1, capsule 1×2×1,
// cylinder 1×2×1, plane 10×10 on y = 0). Unknown names give an empty list.
std::vector<MeshVertex> PrimitiveTriangles(const std::string& shape);

}  // namespace engine
