#pragma once
// An image effect on a camera: once the camera has drawn, its image is handed to the effect, which
// copies it to the camera's target through a material with Graphics::Blit. The first enabled effect
// of a camera is the one used.
#include "engine/core/Component.h"

namespace engine {

class RenderTexture;

class ImageEffect : public Component {
  public:
    ImageEffect() { ++live_; }
    ~ImageEffect() override { --live_; }
    // Effects in existence, enabled or not: with none, the render step looks at no camera.
    static int liveCount() { return live_; }

    // The camera's image, and the texture it draws into (null for the screen).
    virtual void OnRenderImage(const RenderTexture& source, const RenderTexture* destination) = 0;

  private:
    static inline int live_ = 0;
};

}  // namespace engine
