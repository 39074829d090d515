#pragma once
// A texture cameras draw into, kept by name so the front end and other cameras can find it.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
  public:
    RenderTexture(std::string name, int width, int height, int depthBits = 16, std::string format = "ARGB32")
        : Texture(std::move(name), width, height), depth_(depthBits), format_(std::move(format)) {}

    // Depth-buffer bits: 0, 16 or 24.
    int depth() const { return depth_; }
    // Pixel format name, e.g. "ARGB32", "ARGB1555".
    const std::string& format() const { return format_; }

    // Headless every format is available; the window front end draws all of them as RGBA.
    static bool SupportsFormat(const std::string&) { return true; }
    // Makes a target and keeps it under its name (replacing an older one of that name).
    static std::shared_ptr<RenderTexture> Create(const std::string& name, int width, int height,
                                                 int depthBits = 16, const std::string& format = "ARGB32");
    // The target kept under a name, or null.
    static std::shared_ptr<RenderTexture> Find(const std::string& name);
    // Kept targets in creation order.
    static std::vector<std::shared_ptr<RenderTexture>> all();
    // Forgets a kept target (holders keep their copy).
    static void Release(const std::string& name);
    static void ReleaseAll();

  private:
    int depth_ = 16;
    std::string format_;
};

}  // namespace engine
