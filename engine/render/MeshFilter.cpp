/*
 * Gives an object its mesh or named shape and reports a local box for it, in which a mesh takes
 * precedence over a shape. Whatever changes that choice draws a new bounds serial, so that
 * renderers drop the box they kept. The owned flag decides whether mesh() may hand out the held
 * mesh or must copy it first.
 */
#include "engine/render/MeshFilter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
    NextBoundsSerial();  // renderers reading this filter must look again
}

Mesh* MeshFilter::mesh() {
    if (!owned_ || !mesh_) {
        // The copy replaces the shared mesh in this filter only. Later calls return the same copy
        // until SetSharedMesh puts a shared one back.
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        owned_ = true;
        NextBoundsSerial();
    }
    return mesh_.get();
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Null is not owned, so a later mesh() call starts a new empty mesh.
    owned_ = mesh_ != nullptr;
    NextBoundsSerial();
}

void MeshFilter::OnDestroy() {
    NextBoundsSerial();  // its renderer finds another filter, or none
}

MeshFilter::~MeshFilter() {
    NextBoundsSerial();
}

const std::vector<std::string>& MeshFilter::shapeNames() {
    static const std::vector<std::string> names = {"box", "capsule", "sphere", "cylinder", "plane"};
    return names;
}

void MeshFilter::SetShape(const std::string& shape) {
    auto& names = shapeNames();
    // An empty name is accepted and clears the shape; an unknown one keeps the old shape and box.
    if (!shape.empty() && std::find(names.begin(), names.end(), shape) == names.end()) {
        Log::Error("MeshFilter on " + (gameObject() ? transform()->Path() : std::string("?")) +
                   ": unknown shape " + shape);
        return;
    }
    shape_ = shape;
    shapeBounds_ = ShapeBounds(shape);
    shapeSerial_ = NextBoundsSerial();
}

Bounds MeshFilter::ShapeBounds(const std::string& shape) {
    if (shape == "box" || shape == "sphere") return Bounds({0, 0, 0}, {1, 1, 1});
    // Centre and full size: 2 high means y from -1 to 1.
    if (shape == "capsule" || shape == "cylinder") return Bounds({0, 0, 0}, {1, 2, 1});
    if (shape == "plane") return Bounds({0, 0, 0}, {10, 0, 10});
    return Bounds();
}

Bounds MeshFilter::localBounds() const {
    if (mesh_) return mesh_->bounds();
    return shapeBounds_;
}

}  // namespace engine
