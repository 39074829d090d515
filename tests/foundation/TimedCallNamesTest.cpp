// Every timed call by name in the game's sources (Invoke, InvokeRepeating, CancelInvoke, IsInvoking
// with a quoted name) names a method registered for the type that makes it, so a misspelt or
// unregistered name fails here instead of doing nothing in a level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/GameTypes.h"

namespace {

namespace fs = std::filesystem;

struct TimedCall {
    std::string where;     // file:line
    std::string type;      // the class whose code makes the call ("" when unknown)
    std::string receiver;  // the object called on ("" for the calling component itself)
    std::string method;
};

// Calls the game makes on purpose to a name no component provides: each does nothing but log once.
const std::set<std::pair<std::string, std::string>> kKnownNoMethod = {
    {"Cigarette", "RecycleMySelf"},
    {"Radio", "RecycleMySelf"},
    {"Dog", "DisappearDonut"},
};

// The class a line belongs to: the owner of the last member function defined above it in a source
// file, or the last class opened above it in a header.
std::vector<TimedCall> CallsIn(const fs::path& file, const std::string& shown) {
    static const std::regex call(
        R"re((?:\b(\w+)\s*(?:->|\.)\s*)?\b(?:Invoke|InvokeRepeating|CancelInvoke|IsInvoking)\("(\w+)")re");
    static const std::regex memberDefinition(R"re(^[A-Za-z].*?\b(\w+)::~?\w+\()re");
    static const std::regex classOpen(R"re(^\s*(?:class|struct)\s+(\w+)\b[^;]*$)re");
    std::vector<TimedCall> calls;
    std::ifstream in(file);
    std::string line, type;
    const bool header = file.extension() == ".h";
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (header ? std::regex_search(line, m, classOpen) : std::regex_search(line, m, memberDefinition))
            type = m[1];
        for (auto it = std::sregex_iterator(line.begin(), line.end(), call); it != std::sregex_iterator();
             ++it)
            calls.push_back({shown + ":" + std::to_string(number), type, (*it)[1], (*it)[2]});
    }
    return calls;
}

TEST(TimedCallNamesTest, EveryTimedCallByNameFindsARegisteredMethodOfItsType) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    InstallEngineModules();
    RegisterGameTypes();
    const fs::path root = fs::path(CELLBLOCK_TEST_DATA).parent_path();
    std::vector<TimedCall> calls;
    for (const char* folder : {"foundation", "characters", "npc", "levels", "hud", "menus"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            auto found = CallsIn(entry.path(), fs::relative(entry.path(), root).string());
            calls.insert(calls.end(), found.begin(), found.end());
        }
    ASSERT_GT(calls.size(), 50u) << "the walk found the game's timed calls";

    const auto names = engine::TypeRegistry::Names();
    for (const TimedCall& c : calls) {
        if (c.receiver.empty() || c.receiver == "this") {
            const engine::TypeInfo* type = engine::TypeRegistry::Find(c.type);
            ASSERT_NE(type, nullptr) << c.where << ": " << c.type << " is not a registered type";
            if (kKnownNoMethod.count({c.type, c.method})) continue;
            EXPECT_NE(type->FindMethod(c.method), nullptr)
                << c.where << ": " << c.type << " has no registered method " << c.method;
        } else {
            // Called on another object: some registered type must have the method.
            bool any = false;
            for (const std::string& name : names)
                any = any || engine::TypeRegistry::Find(name)->FindMethod(c.method) != nullptr;
            EXPECT_TRUE(any) << c.where << ": no registered type has a method " << c.method;
        }
    }
    engine::Engine::Reset();
    engine::Log::SetEcho(true);
}

}  // namespace
