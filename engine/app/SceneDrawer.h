#pragma once
// Draws the 3D scene of every enabled camera (by depth) with material colours and textures and one
// directional light.
#include <memory>

namespace engine {

class SceneDrawer {
  public:
    SceneDrawer();
    ~SceneDrawer();
    // False when the shaders do not build; the scene is then left out.
    bool Init();
    void Draw(int width, int height);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
