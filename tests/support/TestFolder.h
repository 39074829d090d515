// A scratch folder for the running test, named after the test and this process, so the test
// programs of two build trees running at once never share one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace cellblock_test {

inline std::filesystem::path TestFolder(
    std::string_view prefix, const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(prefix) + "_" + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return base / (name + "_" + std::to_string(::getpid()));
}

}  // namespace cellblock_test
