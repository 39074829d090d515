#pragma once
// Replacing a small file whole and durably: a synced temporary file renamed over it.
#include <filesystem>
#include <string>

namespace engine {

class AtomicFile {
  public:
    // False, with the reason in *error, when any step fails; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string* error);
};

}  // namespace engine
