#pragma once
// OpenGL textures shared by the scene and widget drawers: render targets by name and PNG images by path.
#include <string>

namespace engine {

class GlTextures {
  public:
    // The colour texture of the render target of that name, made (or remade at a new size) on demand,
    // and bound as the draw framebuffer when `bind` is true. 0 when framebuffers are unavailable.
    static unsigned Target(const std::string& name, int width, int height, bool bind);
    // A render target's texture if one has been drawn, else 0.
    static unsigned FindTarget(const std::string& name);
    // A PNG under the resource root (extension optional), cached; 0 when missing or unreadable.
    // `mipmaps` gives it a mip chain with trilinear filtering, for surfaces seen at a slant or far
    // off; widgets, drawn near their own size, keep one level and cannot bleed across atlas cells.
    static unsigned Image(const std::string& path, int* width = nullptr, int* height = nullptr,
                          bool mipmaps = false);
    static void Clear();

    // At a scene change: from now on, note which images and targets are drawn. Holders of texture
    // names ask again at every draw, so a released one is made anew when it is wanted.
    static void MarkUnused();
    // Deletes those not drawn since MarkUnused (a later draw makes them again) and returns their
    // bytes; images that could not be read stay, so they are not told of twice.
    static long long ReleaseUnused();
};

}  // namespace engine
