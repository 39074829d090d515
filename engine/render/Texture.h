#pragma once
// A texture by name: its size and, for loaded ones, the image file the window front end reads.
//
// Resources "Texture/<name>": "<name>.png" (size read from its header), ".jpg" or ".tga" (size
// unknown, 0), or "<name>.json" metadata { "width": 256, "height": 256 } for headless runs.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture {
  public:
    Texture(std::string name, int width, int height, std::filesystem::path file = {})
        : name_(std::move(name)), width_(width), height_(height), file_(std::move(file)) {}
    virtual ~Texture() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Pixels; 0 when not known.
    int width() const { return width_; }
    int height() const { return height_; }
    // The image on disk; empty for textures made at run time or known by metadata only.
    const std::filesystem::path& file() const { return file_; }

    // The resource loader; a miss logs the path and gives null.
    static std::shared_ptr<Texture> LoadResource(std::string_view path);

  protected:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    std::filesystem::path file_;
};

}  // namespace engine
