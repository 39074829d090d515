// A scratch folder for a benchmark's saves, named after this process, so two benches running at once
// (two build trees, two developers) never play in one folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace cellblock_bench {

inline std::filesystem::path BenchFolder(
    std::string_view name, const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    return base / (std::string(name) + "-" + std::to_string(::getpid()));
}

}  // namespace cellblock_bench
