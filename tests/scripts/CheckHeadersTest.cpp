// The layering checker on a small tree of its own: a clean tree passes, and each kind of bad include
// or bad enumeration header fails it on its own, named in the report.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using Files = std::vector<std::pair<std::string, std::string>>;

// Each pair is a path relative to the scratch root and the text written there. Both tests lay this
// tree down, so it must stay acceptable to the checker: a fault here would fail the clean test and
// blur what a bad case proves. Screen.h includes hud/Panel.h and derives from Panel, the
// counterpart of the two "forward-declare it" cases below, where Other has no such base.
const Files kCleanTree = {
    {"engine/core/Thing.h", "#pragma once\n#include <string>\n#include \"engine/core/Other.h\"\n"},
    {"foundation/common/EnumNames.h", "#pragma once\n#include <span>\n"},
    {"foundation/common/EuColour.h",
     "#pragma once\n// Colours.\n#include \"foundation/common/EnumNames.h\"\n\n#define EU_COLOUR_LIST(X) \\\n"
     "    X(eu_red, 0)          \\\n    X(eu_blue, 1)\n\nCELLBLOCK_ENUM(EuColour, EU_COLOUR_LIST)\n"},
    {"hud/Panel.h", "#pragma once\nclass Panel {};\n"},
    {"menus/Screen.h",
     "#pragma once\n#include \"engine/core/Thing.h\"\n#include \"foundation/common/EuColour.h\"\n"
     "#include \"hud/Panel.h\"\n\nclass Screen : public Panel {};\n"},
    {"menus/Screen.cpp", "#include \"menus/Screen.h\"\n#include \"hud/Panel.h\"\n#include <vector>\n"},
};

// One file added to the clean tree; its path must also turn up in the report.
struct BadCase {
    const char* name;
    const char* file;
    const char* text;
    const char* reason;  // the report names it
};

const BadCase kBadCases[] = {
    {"EngineIncludesGameByRelativePath", "engine/core/Uses.cpp",
     "#include \"../../foundation/common/EuColour.h\"\n", "engine includes game code"},
    {"EngineIncludesGameByRootPath", "engine/core/Uses.h", "#pragma once\n#include \"hud/Panel.h\"\n",
     "engine includes game code"},
    {"EnumHeaderHoldsAClass", "foundation/common/EuShape.h",
     "#pragma once\nenum class EuShape : int { eu_round = 0 };\nstruct ShapeInfo { int corners; };\n",
     "holds only enumerations"},
    {"EnumHeaderHoldsAFunction", "foundation/common/EuShape.h",
     "#pragma once\nenum class EuShape : int { eu_round = 0 };\ninline int Corners(EuShape) { return 0; }\n",
     "holds only enumerations"},
    {"EnumHeaderIncludesAGameHeader", "foundation/common/EuShape.h",
     "#pragma once\n#include \"hud/Panel.h\"\nenum class EuShape : int { eu_round = 0 };\n",
     "includes a game header"},
    {"BaseClassOnlyInAComment", "menus/Other.h",
     "#pragma once\n#include \"hud/Panel.h\"\n// class Other : public Panel, one day\nclass Other {};\n",
     "forward-declare it"},
    {"OtherFoldersClassInAHeader", "menus/Other.h",
     "#pragma once\n#include \"hud/Panel.h\"\nclass Other {};\n", "forward-declare it"},
    {"ThirdPartyHeaderInGameCode", "menus/Other.cpp", "#include <nlohmann/json.hpp>\n",
     "third-party header in game code"},
};

class CheckHeadersTest : public ::testing::Test {
  protected:
    void Write(const std::string& name, const std::string& text) {
        const fs::path path = folder_.path() / name;
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the checker starts.
        std::ofstream(path) << text;
    }
    // The checker's exit status and report over the scratch tree.
    std::pair<int, std::string> Run() {
        // Standard error is folded into the pipe, so the report holds messages from both streams.
        const std::string command = std::string(CELLBLOCK_TEST_DATA) + "/../scripts/check-headers \"" +
                                    folder_.path().string() + "\" 2>&1";
        std::string report;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return {-1, "could not start the checker"};
        std::array<char, 512> buffer;
        while (fgets(buffer.data(), buffer.size(), pipe)) report += buffer.data();
        // pclose waits for the command and gives a wait status, not an exit code; a checker ended
        // by a signal comes back as -1.
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, report};
    }

    cellblock_test::ScratchFolder folder_{"check_headers"};
};

TEST_F(CheckHeadersTest, ACleanTreePasses) {
    for (const auto& [name, text] : kCleanTree) Write(name, text);
    const auto [status, report] = Run();
    EXPECT_EQ(status, 0) << report;
}

TEST_F(CheckHeadersTest, EachBadFileFailsTheTreeAndIsNamed) {
    for (const BadCase& bad : kBadCases) {
        SCOPED_TRACE(bad.name);
        // Without this, an earlier case's file would still be there to fail the tree. The folder
        // itself goes too, and Write makes it again.
        fs::remove_all(folder_.path());
        for (const auto& [name, text] : kCleanTree) Write(name, text);
        Write(bad.file, bad.text);
        const auto [status, report] = Run();
        // Exactly 1, not merely nonzero: a shell that cannot find the script exits with 127, which
        // must not pass as a rejection.
        EXPECT_EQ(status, 1) << report;
        EXPECT_NE(report.find(bad.file), std::string::npos) << report;
        EXPECT_NE(report.find(bad.reason), std::string::npos) << report;
    }
}

}  // namespace
