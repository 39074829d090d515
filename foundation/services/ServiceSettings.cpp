#include "foundation/services/ServiceSettings.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::string ServiceSettings::Get(std::string_view section, std::string_view key) {
    static std::set<std::string> reported;
    std::string name = std::string(section) + "." + std::string(key);
    std::shared_ptr<const nlohmann::json> doc;
    if (!engine::Resources::Find(SETTINGS_PATH, {".json"}).empty())
        doc = engine::Resources::LoadJson(SETTINGS_PATH);
    if (doc && doc->is_object()) {
        auto s = doc->find(std::string(section));
        if (s != doc->end() && s->is_object()) {
            auto v = s->find(std::string(key));
            if (v != s->end() && v->is_string()) return v->get<std::string>();
        }
    }
    // Once per root, so a test on its own resources hears of it too.
    if (reported.insert(engine::Resources::Root().string() + "|" + name).second)
        engine::Log::Error("missing service setting " + name);
    return "";
}
