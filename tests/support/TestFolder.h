// A scratch folder for the running test, named after the test and this process, so the test
// programs of two build trees running at once never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace cellblock_test {

inline std::filesystem::path TestFolder(
    std::string_view prefix, const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(prefix) + "_" + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return base / (name + "_" + std::to_string(::getpid()));
}

// A TestFolder, empty when the test starts and gone when it ends.
class ScratchFolder {
  public:
    explicit ScratchFolder(std::string_view prefix) : path_(TestFolder(prefix)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace cellblock_test
