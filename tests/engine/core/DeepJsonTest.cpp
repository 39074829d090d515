// Outside JSON nested far deeper than any file the game has is refused where it is parsed, as text
// that is not JSON is: every later walk of a value (printing, copying, comparing) recurses and would
// end the process. Values quoted in log lines are cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "support/TestFolder.h"

namespace {

std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

class DeepJsonTest : public CoreTest {
  protected:
    void Write(const std::string& path, const std::string& text) {
        const auto file = scratch.path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    const cellblock_test::ScratchFolder scratch{"cellblock_deep"};
};

TEST_F(DeepJsonTest, TextNestedBeyondTheBoundIsNotJson) {
    struct Case {
        std::string text;
        bool read;
    };
    const Case cases[] = {
        {Nested(64), true},  // objects and lists 64 deep: the bound itself
        {Nested(65), false},
        {Nested(12000), false},
        {Nested(50000), false},
        {"{\"a\": " + Nested(63, "{}") + "}", false},
        {"[\"" + std::string(70, '[') + "\"]", true},  // brackets inside a string are text
        {"[1, 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string why;
        const nlohmann::json doc = engine::ParseJson(c.text, false, &why);
        EXPECT_EQ(!doc.is_discarded(), c.read);
        EXPECT_EQ(doc.is_discarded() && why.empty(), c.text == "[1, 2") << "only depth is told";
    }
    std::string why;
    engine::ParseJson(Nested(100), true, &why);
    EXPECT_EQ(why, "nested deeper than 64 levels");
}

// Depth is told only where the text nests too deep before any other fault, and brackets in strings
// (escaped quotes and backslashes included) and comments are not nesting.
TEST_F(DeepJsonTest, DepthIsToldWhereItComesFirst) {
    struct Case {
        std::string text;
        bool comments;
        bool read;
        bool deep;
    };
    const Case cases[] = {
        {"[" + Nested(64) + "] x", false, false, true},
        {"[x, " + Nested(64) + "]", false, false, false},
        {"[\"\\\"" + std::string(70, '[') + "\"]", false, true, false},
        {"[\"\\\\\", " + Nested(64) + "]", false, false, true},
        {"// " + std::string(70, '[') + "\n" + Nested(64), true, true, false},
        {"[/* " + std::string(70, ']') + " */" + Nested(64) + "]", true, false, true},
        {"/* [ */" + Nested(64), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string why;
        const nlohmann::json doc = engine::ParseJson(c.text, c.comments, &why);
        EXPECT_EQ(!doc.is_discarded(), c.read);
        EXPECT_EQ(why == engine::TooDeepReason(), c.deep);
    }
}

// A scene (holding an inline material) and a template read through the resources, as the game reads
// them: refused with the reason, and loading goes on.
TEST_F(DeepJsonTest, DeepScenesAndTemplatesAreRefusedAsBadJson) {
    const std::string material = R"({"shader": "Diffuse", "floats": {"_X": )" + Nested(50000) + "}}";
    Write("Scenes/Deep.json",
          R"({"objects": [{"name": "Box", "components": [{"type": "MeshRenderer", "material": )" + material +
              "}]}]}");
    Write("Templates/Deep.json",
          R"({"name": "Deep", "components": [{"type": "MeshRenderer", "material": )" + material + "}]}");
    Write("Scenes/Empty.json", R"({"objects": []})");
    engine::Resources::SetRoot(scratch.path());
    engine::SceneManager::SetBuildList({"Empty", "Deep"});
    engine::LogCapture log;
    engine::SceneManager::LoadNow("Deep");
    EXPECT_EQ(engine::Instantiate("Templates/Deep"), nullptr);
    Frames(2);
    EXPECT_TRUE(log.Contains("bad JSON in resource Scenes/Deep (nested deeper than 64 levels)"));
    EXPECT_TRUE(log.Contains("bad JSON in resource Templates/Deep (nested deeper than 64 levels)"));
    EXPECT_TRUE(engine::SceneManager::LoadNow("Empty"));
}

// Within the bound the document is the one the library's own parser builds: every shipped JSON file,
// and texts with what a builder can get wrong (a key given twice, lists of objects, empty ones, every
// kind of number, escapes, comments).
TEST_F(DeepJsonTest, TextWithinTheBoundReadsAsTheLibraryReadsIt) {
    std::vector<std::pair<std::string, std::string>> texts = {
        {"twice", R"({"a": 1, "b": {"c": [1, {"d": 2}]}, "a": [3]})"},
        {"lists", R"([[], {}, [{}, []], [{"x": [{"y": null}]}], true, false])"},
        {"numbers", R"([0, -1, 18446744073709551615, -9223372036854775808, 1.5e300, -0.0, 3])"},
        {"text", R"(["\u00e9\n\"", "", "\ud83d\ude00"])"},
        {"comments", "// a\n{\"k\": /* b */ \"v\"}"},
        {"scalar", "42"},
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CELLBLOCK_RESOURCES))
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path(), std::ios::binary);
            texts.emplace_back(entry.path().string(), std::string(std::istreambuf_iterator<char>(in), {}));
        }
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const nlohmann::json want = nlohmann::json::parse(text, nullptr, false, true);
        const nlohmann::json doc = engine::ParseJson(text, true);
        ASSERT_EQ(doc.is_discarded(), want.is_discarded());
        if (!want.is_discarded()) {
            EXPECT_EQ(doc, want);
        }
    }
}

TEST_F(DeepJsonTest, ExcerptsAreShortPrintableAndCutAtACharacter) {
    struct Case {
        std::string shown;
        std::string want;
    };
    nlohmann::json deep = 1;
    for (int i = 0; i < 50000; ++i) deep = nlohmann::json::array({std::move(deep)});
    const std::string longText(100000, 'x');
    const Case cases[] = {
        {engine::TextExcerpt("short"), "short"},
        {engine::TextExcerpt(longText), std::string(40, 'x') + "..."},
        {engine::TextExcerpt("a\xff\xfe\x01"
                             "b"),
         "a\\xFF\\xFE\\x01b"},
        {engine::TextExcerpt(std::string(39, 'x') + "\xc3\xa9z"), std::string(39, 'x') + "..."},
        {engine::JsonExcerpt(deep), std::string(40, '[') + "..."},
        {engine::JsonExcerpt(nlohmann::json{{"i", longText}}), "{\"i\": \"" + std::string(33, 'x') + "..."},
        {engine::JsonExcerpt(nlohmann::json::parse(R"({"s": [1, 2.5, null, true]})")),
         R"({"s": [1, 2.5, null, true]})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.want);
}

}  // namespace
