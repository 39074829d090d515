#include "engine/core/UnusableResources.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

void UnusableResources::Report(std::string_view path, std::string_view why) {
    // Named by its file, extension and all, so the report says which file to mend.
    const std::filesystem::path file = Resources::Find(path, {".txt", ".json", ".bytes"});
    std::string report =
        (file.empty() ? std::string(path) : file.lexically_relative(Resources::Root()).generic_string()) +
        " " + std::string(why);
    Log::Error(report);
    if (first_.empty()) first_ = std::move(report);
    Application::Quit();
}

}  // namespace engine
