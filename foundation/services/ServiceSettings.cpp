#include "foundation/services/ServiceSettings.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::string ServiceSettings::Get(std::string_view section, std::string_view key) {
    static std::set<std::string> reported;
    if (auto text = engine::Resources::FindText(SETTINGS_PATH, {section, key})) return *text;
    // Once per root, so a test on its own resources hears of it too.
    std::string name = std::string(section) + "." + std::string(key);
    if (reported.insert(engine::Resources::Root().string() + "|" + name).second)
        engine::Log::Error("missing service setting " + name);
    return "";
}
