#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

static_assert(sizeof(MeshRenderer) <= 256, "one pool place, with the other renderers");

MeshFilter* MeshRenderer::FindFilter() const {
    MeshFilter* f = GetComponent<MeshFilter>();
    filter_ = Handle<MeshFilter>(f);
    return f;
}

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* f = meshFilter();
    return f ? f->localBounds() : Bounds();
}

Bounds MeshRenderer::bounds() const {
    // Asked several times a frame: the filter's serial tells whether the kept box still holds,
    // and while no box anywhere has changed since it was read, not even the filter is read.
    // Without a filter one may be added at any time, so the box is read each time.
    const Transform* t = transform();
    const unsigned long long stamp = t->worldStamp();
    if (const unsigned long long serial = SerialStillRead()) return KeptBounds(serial, t, stamp);
    const MeshFilter* f = meshFilter();
    return CheckedBounds(f ? f->localBoundsSerial() : 0, t, stamp);
}

}  // namespace engine
