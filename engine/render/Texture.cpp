/*
 * Builds a texture from a resource path without decoding pixels. An image file is tried first,
 * then JSON metadata; a path with neither is logged and gives null. A PNG that cannot be read
 * still gives a texture, with its file kept and a size of 0 x 0.
 */
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// Joins four bytes, highest first, so 00 00 01 00 gives 256. The casts to unsigned char stop a
// byte of 0x80 or more from spreading its sign into the higher bits. The caller checks that at + 3
// lies inside the string.
uint32_t BigEndian32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadResource(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    std::filesystem::path file = Resources::Find(path, {".png", ".jpg", ".tga"});
    if (!file.empty()) {
        int width = 0, height = 0;
        if (file.extension() == ".png") {
            bool ok = false;
            std::string bytes = ReadFileBytes(file, &ok);
            // The type of the first chunk sits at byte 12, its width at 16 and its height at 20,
            // so 24 bytes are enough.
            if (ok && bytes.size() >= 24 && bytes.compare(1, 3, "PNG") == 0 &&
                bytes.compare(12, 4, "IHDR") == 0) {
                width = static_cast<int>(BigEndian32(bytes, 16));
                height = static_cast<int>(BigEndian32(bytes, 20));
            } else {
                Log::Error("bad texture " + file.string() + ": not a PNG image");
            }
        }
        return std::make_shared<Texture>(name, width, height, file);
    }
    if (!Resources::Find(path, {".json"}).empty()) {
        auto doc = Resources::LoadJson(path);
        if (!doc) return nullptr;
        auto size = [&](const char* key) {
            int pixels = 0;
            if (doc->contains(key) && (*doc)[key].is_number_integer() && JsonNumber((*doc)[key], pixels) &&
                pixels >= 0)
                return pixels;
            Log::Error(std::string(path) + ": " + key + ": expected pixels >= 0");
            return 0;
        };
        return std::make_shared<Texture>(name, size("width"), size("height"));
    }
    Log::Error("missing texture " + std::string(path));
    return nullptr;
}

}  // namespace engine
