/*
 * Reads a sprite atlas from JSON text and finds its sprites by name. FromFile loads the text and
 * hands it to Parse, which adds each named sprite through AddSprite. Text that isn't a JSON object
 * gives null; smaller mistakes are logged and the rest of the atlas is kept. byName_ maps a name
 * to an index in sprites_, so the two must change together.
 */
#include "engine/ui/UIAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/UnusableResources.h"

namespace engine {

const UISpriteData* UIAtlas::GetSprite(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &sprites_[it->second];
}

void UIAtlas::AddSprite(UISpriteData sprite) {
    auto it = byName_.find(sprite.name);
    if (it != byName_.end()) {
        // A repeated name overwrites the sprite in its place, so the stored index stays right and
        // the last definition wins.
        sprites_[it->second] = std::move(sprite);
        return;
    }
    // The size before the push is the new sprite's index. The name is also used here before the
    // move below empties it.
    byName_[sprite.name] = sprites_.size();
    sprites_.push_back(std::move(sprite));
}

std::shared_ptr<UIAtlas> UIAtlas::Parse(const std::string& path, const std::string& text) {
    std::string why;
    auto doc = ParseJson(text, false, &why);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(path + ": atlas is not a JSON object" + (why.empty() ? "" : " (" + why + ")"));
        return nullptr;
    }
    auto atlas = std::make_shared<UIAtlas>();
    atlas->path_ = path;
    if (doc.contains("image") && doc["image"].is_string()) atlas->image_ = doc["image"].get<std::string>();
    for (auto [key, out] :
         {std::pair{"width", &atlas->imageWidth_}, std::pair{"height", &atlas->imageHeight_}}) {
        if (!doc.contains(key)) continue;
        int value = 0;
        // Sizes must be written as whole numbers: 512 is accepted, while 512.5 and -1 are logged
        // and the field keeps its default.
        if (doc[key].is_number_integer() && JsonNumber(doc[key], value) && value >= 0)
            *out = value;
        else
            Log::Error(path + ": atlas " + key + " " + JsonExcerpt(doc[key]) + " is not a size in pixels");
    }
    if (!doc.contains("sprites") || !doc["sprites"].is_array()) {
        Log::Error(path + ": atlas has no \"sprites\" list");
        // The atlas is still returned, without sprites but with its image name and size.
        return atlas;
    }
    int index = 0;
    for (auto& s : doc["sprites"]) {
        // The index also counts skipped entries, so the number in a message matches the position
        // in the file's list.
        std::string where = path + ": sprites[" + std::to_string(index++) + "]";
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            Log::Error(where + " has no name");
            continue;
        }
        UISpriteData data;
        data.name = s["name"].get<std::string>();
        // A missing key is silent and leaves the field's default; a value of the wrong type or out
        // of range is logged.
        auto readInt = [&](const char* key, int& out) {
            if (!s.contains(key)) return;
            if (!s[key].is_number()) {
                Log::Error(where + " (" + data.name + ")." + key + " is not a number");
            } else if (!JsonNumber(s[key], out)) {
                Log::Error(where + " (" + data.name + ")." + key + " " + JsonExcerpt(s[key]) +
                           " is out of range");
            }
        };
        readInt("x", data.x);
        readInt("y", data.y);
        readInt("width", data.width);
        readInt("height", data.height);
        // A negative width or height becomes 0 and the sprite stays in the atlas, so a lookup by
        // name still finds it.
        if (data.width < 0 || data.height < 0) {
            Log::Error(where + " (" + data.name + ") has a negative size");
            data.width = data.width < 0 ? 0 : data.width;
            data.height = data.height < 0 ? 0 : data.height;
        }
        if (s.contains("border")) {
            auto& b = s["border"];
            // Read into a temporary first, so one bad number out of four leaves the sprite's
            // default border instead of a half-filled one.
            float v[4] = {0, 0, 0, 0};
            if (b.is_array() && b.size() == 4 && JsonNumber(b[0], v[0]) && JsonNumber(b[1], v[1]) &&
                JsonNumber(b[2], v[2]) && JsonNumber(b[3], v[3])) {
                data.border = {v[0], v[1], v[2], v[3]};
            } else {
                Log::Error(where + " (" + data.name + ").border is not [left, bottom, right, top]");
            }
        }
        atlas->AddSprite(std::move(data));
    }
    return atlas;
}

std::shared_ptr<UIAtlas> UIAtlas::FromFile(std::string_view path) {
    auto text = Resources::LoadText(path);
    // Text that can't be loaded returns null without a report from here; the report below is for
    // text that loaded but didn't parse.
    if (!text) return nullptr;
    std::shared_ptr<UIAtlas> atlas = Parse(std::string(path), text->text);
    // Every screen draws from the atlases: one that cannot be read is no atlas at all.
    if (!atlas)
        UnusableResources::Report(path, text->text.empty() ? "is empty" : "is not an atlas (a JSON object)");
    return atlas;
}

}  // namespace engine
