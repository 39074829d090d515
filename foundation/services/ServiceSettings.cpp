#include "foundation/services/ServiceSettings.h"

#include <set>

#include "engine/core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {
// The settings found missing in this engine's life.
std::set<std::string> g_reported;
RESET_WITH_ENGINE(g_reported);
}  // namespace

std::string ServiceSettings::Get(std::string_view section, std::string_view key) {
    if (auto text = engine::Resources::FindText(SETTINGS_PATH, {section, key})) return *text;
    // Once per root, so a test on its own resources hears of it too.
    std::string name = std::string(section) + "." + std::string(key);
    if (g_reported.insert(engine::Resources::Root().string() + "|" + name).second)
        engine::Log::Error("missing service setting " + name);
    return "";
}
