#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter* MeshRenderer::meshFilter() const {
    if (MeshFilter* f = filter_.Get()) return f;
    MeshFilter* f = GetComponent<MeshFilter>();
    filter_ = Handle<MeshFilter>(f);
    return f;
}

Bounds MeshRenderer::localBounds() const {
    const MeshFilter* f = meshFilter();
    return f ? f->localBounds() : Bounds();
}

}  // namespace engine
