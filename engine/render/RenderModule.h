#pragma once
// Installs the rendering module: camera, renderer, mesh, projector, particle, line and effect
// component types, the material, mesh, texture and shader loaders, the render-phase pass
// (particles, then visibility) and the reset of module state. Run again after every reset.
namespace engine {

class RenderModule {
  public:
    static void Install();
};

}  // namespace engine
