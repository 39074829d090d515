/*
 * Translates key names into game keys or stick directions through one table, which starts with
 * defaults and can be overlaid from a JSON file. Lookup and StickDirection read the same entry, so
 * a key given a stick name is asked about through StickDirection.
 */
#include "engine/app/KeyMap.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

KeyMap::KeyMap() {
    map_ = {{"W", "w"},
            {"S", "s"},
            {"A", "a"},
            {"D", "d"},
            {"Up", "stick-up"},
            {"Down", "stick-down"},
            {"Left", "stick-left"},
            {"Right", "stick-right"},
            {"Escape", "escape"},
            {"Return", "return"},
            {"Space", "space"},
            {"Left Shift", "shift"},
            {"R", "r"},
            {"J", "j"},
            {"E", "e"},
            {"1", "1"},
            {"2", "2"},
            {"3", "3"},
            {"P", "p"},
            {"F11", "f11"}};
}

void KeyMap::LoadFile(const std::string& file) {
    std::error_code ec;
    // A missing file is no error: the defaults stay, with nothing logged.
    if (!std::filesystem::exists(file, ec)) return;
    bool ok = false;
    auto doc = ParseJson(ReadFileBytes(file, &ok));
    if (!ok || doc.is_discarded() || !doc.is_object()) {
        Log::Error("key map " + file + " is not a JSON object; using the default keys");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        std::string target = value.is_string() ? value.get<std::string>() : "";
        bool stick = target == "stick-up" || target == "stick-down" || target == "stick-left" ||
                     target == "stick-right";
        // Stick names are let through first because they are not looked up as key codes here. A
        // rejected entry leaves that key's earlier mapping in place.
        if (!stick && KeyCodeFromName(target) == KeyCode::None) {
            Log::Error("key map " + file + ": unknown game key for " + TextExcerpt(key));
            continue;
        }
        // Replaces a default of the same name: "Up" set to "w" stops moving the stick and acts as
        // that key.
        map_[key] = target;
    }
}

KeyCode KeyMap::Lookup(const std::string& sdlName) const {
    auto it = map_.find(sdlName);
    // A key without an entry is tried under its own name.
    if (it == map_.end()) return KeyCodeFromName(sdlName);
    return KeyCodeFromName(it->second);
}

bool KeyMap::StickDirection(const std::string& sdlName, int& dx, int& dy) const {
    auto it = map_.find(sdlName);
    // dx and dy are left untouched here, while a key mapped to something else sets both to 0 and
    // also returns false.
    if (it == map_.end()) return false;
    const std::string& t = it->second;
    dx = t == "stick-right" ? 1 : t == "stick-left" ? -1 : 0;
    dy = t == "stick-up" ? 1 : t == "stick-down" ? -1 : 0;
    return dx != 0 || dy != 0;
}

}  // namespace engine
