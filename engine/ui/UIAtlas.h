#pragma once
// A sprite atlas: named sprites with their pixel sizes and places in one image (JSON resource).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector4.h"

namespace engine {

struct UISpriteData {
    std::string name;
    int x = 0, y = 0;           // place in the image, pixels from the top left
    int width = 0, height = 0;  // pixels
    Vector4 border;             // slice borders in pixels: left, bottom, right, top
};

class UIAtlas {
  public:
    // JSON: {"image": "path", "width": w, "height": h, "sprites": [{"name", "x", "y", "width", "height",
    // "border": [l, b, r, t]}]}. Bad entries are logged with the file and skipped.
    static std::shared_ptr<UIAtlas> Parse(const std::string& path, const std::string& json);
    static std::shared_ptr<UIAtlas> FromFile(std::string_view path);

    const std::string& path() const { return path_; }
    // The image the window front end draws from; may be empty.
    const std::string& image() const { return image_; }
    int imageWidth() const { return imageWidth_; }
    int imageHeight() const { return imageHeight_; }
    const std::vector<UISpriteData>& sprites() const { return sprites_; }
    // Null when the atlas has no sprite of that name.
    const UISpriteData* GetSprite(std::string_view name) const;
    void AddSprite(UISpriteData sprite);

  private:
    std::string path_;
    std::string image_;
    int imageWidth_ = 0, imageHeight_ = 0;
    std::vector<UISpriteData> sprites_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace engine
