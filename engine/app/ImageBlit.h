#pragma once
// Draws a texture over the whole bound framebuffer, mixed toward its grey by a strength: the copy
// an image effect asks for.
#include "engine/app/GlProgram.h"

namespace engine {

class ImageBlit {
  public:
    ImageBlit() = default;
    ~ImageBlit();
    ImageBlit(const ImageBlit&) = delete;
    ImageBlit& operator=(const ImageBlit&) = delete;

    // False when the shaders do not build.
    bool Init();
    // grey 0 copies the colours, 1 draws the luminance alone.
    void Draw(unsigned texture, int width, int height, float grey);

  private:
    GlProgram program_;
    bool ok_ = false;
    unsigned vao_ = 0;
};

}  // namespace engine
