/*
 * Keeps render textures in one list in creation order, sharing ownership with whoever asked for
 * them, so a texture dies once it is released here and its last holder lets go.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::shared_ptr<RenderTexture>>& Kept() {
    static std::vector<std::shared_ptr<RenderTexture>> kept;
    return kept;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(const std::string& name, int width, int height,
                                                     int depthBits, const std::string& format) {
    // Dropping the old holder of the name first lets Find reach the new texture, which goes to the
    // end of the order.
    Release(name);
    // A width or height of zero or less becomes 1.
    auto texture = std::make_shared<RenderTexture>(name, width > 0 ? width : 1, height > 0 ? height : 1,
                                                   depthBits, format);
    Kept().push_back(texture);
    return texture;
}

std::shared_ptr<RenderTexture> RenderTexture::Find(const std::string& name) {
    for (auto& t : Kept())
        if (t->name() == name) return t;
    return nullptr;
}

std::vector<std::shared_ptr<RenderTexture>> RenderTexture::all() {
    // Returns a copy, so callers may create or release targets while walking it.
    return Kept();
}

void RenderTexture::Release(const std::string& name) {
    auto& kept = Kept();
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](auto& t) { return t->name() == name; }),
               kept.end());
}

void RenderTexture::ReleaseAll() {
    Kept().clear();
}

}  // namespace engine
