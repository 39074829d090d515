#pragma once
// Draws the mesh or shape of the object's mesh filter with its materials.
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
  public:
    // The filter on the same object, or null.
    MeshFilter* meshFilter() const;
    // The filter's bounds; an empty box without a filter.
    Bounds localBounds() const override;

  private:
    mutable Handle<MeshFilter> filter_;
};

}  // namespace engine
