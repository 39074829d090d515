// The shipped resources seen through links from a scratch folder, with one level file written anew,
// for a test of a level whose files are damaged.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace cellblock_test {

inline void LinkResourcesWithLevelFile(const std::filesystem::path& root,
                                       const std::filesystem::path& shipped, const std::string& levelFile,
                                       const std::string& bytes) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "Data")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    fs::create_directories(root / "Data" / "QDX_LevelData");
    fs::create_directory_symlink(shipped / "Data" / "QDX_TableData", root / "Data" / "QDX_TableData");
    for (const auto& entry : fs::directory_iterator(shipped / "Data" / "QDX_LevelData"))
        if (entry.path().filename() != levelFile)
            fs::create_symlink(entry.path(), root / "Data" / "QDX_LevelData" / entry.path().filename());
    std::ofstream(root / "Data" / "QDX_LevelData" / levelFile) << bytes;
}

}  // namespace cellblock_test
