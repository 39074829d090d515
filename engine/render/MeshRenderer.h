#pragma once
// Draws the mesh or shape of the object's mesh filter with its materials.
#include "engine/core/Handle.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    // The filter on the same object, or null.
    MeshFilter* meshFilter() const {
        if (MeshFilter* f = filter_.Get()) return f;
        return FindFilter();
    }
    // The filter's bounds; an empty box without a filter.
    Bounds localBounds() const override;
    Bounds bounds() const override;

  private:
    MeshFilter* FindFilter() const;

    mutable Handle<MeshFilter> filter_;
};

}  // namespace engine
