/*
 * Keeps the box around a posed character and turns it into world bounds. Once any setter has run
 * the set box counts; before that the mesh's own does. Each setter also draws a new serial, which
 * bounds() passes to KeptBounds with the transform and its stamp.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) {
    localBounds_ = bounds;
    boundsSet_ = true;
    ownSerial_ = NextBoundsSerial();
}

void SkinnedMeshRenderer::SetLocalBoundsCenter(const Vector3& center) {
    localBounds_.center = center;
    boundsSet_ = true;
    ownSerial_ = NextBoundsSerial();
}

void SkinnedMeshRenderer::SetLocalBoundsSize(const Vector3& size) {
    // Extents are half the size: a size of (2, 4, 6) stores (1, 2, 3). The center stays as it was.
    localBounds_.extents = size * 0.5f;
    boundsSet_ = true;
    ownSerial_ = NextBoundsSerial();
}

Bounds SkinnedMeshRenderer::localBounds() const {
    if (boundsSet_) return localBounds_;
    return mesh_ ? mesh_->bounds() : Bounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    // Until bounds are set, ownSerial_ stands for the empty box localBounds_ still holds.
    const Transform* t = SkinnedMeshRenderer::boundsTransform();
    return KeptBounds(!boundsSet_ && mesh_ ? mesh_->boundsSerial() : ownSerial_, t, t->worldStamp());
}

const Transform* SkinnedMeshRenderer::boundsTransform() const {
    if (Transform* root = rootBone.Get()) return root;
    return transform();
}

}  // namespace engine
