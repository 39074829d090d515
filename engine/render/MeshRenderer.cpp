#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter* MeshRenderer::FindFilter() const {
    MeshFilter* f = GetComponent<MeshFilter>();
    filter_ = Handle<MeshFilter>(f);
    return f;
}

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* f = meshFilter();
    return f ? f->localBounds() : Bounds();
}

const Transform* MeshRenderer::boundsTransform() const {
    return gameObject()->transform();  // inline, unlike transform()
}

Bounds MeshRenderer::bounds() const {
    // Asked several times a frame: the filter's serial tells whether the kept box still holds.
    // Without a filter one may be added at any time, so the box is read each time.
    const MeshFilter* f = meshFilter();
    const Transform* t = boundsTransform();
    return KeptBounds(f ? f->localBoundsSerial() : 0, t, t->worldStamp());
}

}  // namespace engine
