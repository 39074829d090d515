#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) {
    localBounds_ = bounds;
    boundsSet_ = true;
}

void SkinnedMeshRenderer::SetLocalBoundsCenter(const Vector3& center) {
    localBounds_.center = center;
    boundsSet_ = true;
}

void SkinnedMeshRenderer::SetLocalBoundsSize(const Vector3& size) {
    localBounds_.extents = size * 0.5f;
    boundsSet_ = true;
}

Bounds SkinnedMeshRenderer::localBounds() const {
    if (boundsSet_) return localBounds_;
    return mesh_ ? mesh_->bounds() : Bounds();
}

const Transform* SkinnedMeshRenderer::boundsTransform() const {
    if (Transform* root = rootBone.Get()) return root;
    return transform();
}

}  // namespace engine
