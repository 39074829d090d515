/*
 * Checks that a JSON number reaches a typed field only if it fits, first through JsonNumber alone
 * and then through whole templates. The template tests register a small component, build an object
 * from inline JSON and compare its fields with their defaults. A refused number must leave the
 * default in place, be logged with its file and key, and not stop the other fields from loading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

using nlohmann::json;

namespace {

TEST(JsonNumber, TakesOnlyWhatFitsTheField) {
    struct Case {
        const char* text;
        bool intFits;
        int intValue;
        bool floatFits;
    };
    // The int cases sit on both sides of each 32-bit limit. Fractions are cut toward zero, so -2.9
    // gives -2. 1e30 is too big for an int but within a float's range of about 3.4e38, while 1e300
    // fits neither. Strings, booleans and null do not count as numbers.
    const Case cases[] = {
        {"7", true, 7, true},
        {"-2147483648", true, INT32_MIN, true},
        {"2147483647", true, INT32_MAX, true},
        {"2147483648", false, 0, true},
        {"-2147483649", false, 0, true},
        {"18446744073709551615", false, 0, true},
        {"2.9", true, 2, true},
        {"-2.9", true, -2, true},
        {"1e30", false, 0, true},
        {"1e300", false, 0, false},
        {"-1e300", false, 0, false},
        {"\"5\"", false, 0, false},
        {"true", false, 0, false},
        {"null", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        json j = json::parse(c.text);
        // No case holds -99, so finding it afterwards proves the field was not written.
        int i = -99;
        EXPECT_EQ(engine::JsonNumber(j, i), c.intFits);
        EXPECT_EQ(i, c.intFits ? c.intValue : -99) << "a refused value leaves the field alone";
        float f = -99;
        EXPECT_EQ(engine::JsonNumber(j, f), c.floatFits);
        if (c.floatFits) {
            EXPECT_TRUE(std::isfinite(f));
        }
    }
    // The range is that of the field's own type: a plain cast would turn 256 into 0 and -1 into
    // 255.
    std::uint8_t small = 3;
    EXPECT_FALSE(engine::JsonNumber(json(256), small));
    EXPECT_FALSE(engine::JsonNumber(json(-1), small));
    EXPECT_EQ(small, 3);
}

enum class Mood { Calm, Angry };

// Has one field for each kind of value the loader converts: int, float, bool, enum and vector.
class Gauge : public engine::Component {
  public:
    int count = 4;
    float level = 0.5f;
    bool lit = true;
    Mood mood = Mood::Calm;
    engine::Vector3 offset{1, 2, 3};
};

class JsonFieldsTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        // "Gauge" has to be registered before a test builds a template that names it.
        engine::TypeBuilder<Gauge>("Gauge")
            .Attr("count", &Gauge::count)
            .Attr("level", &Gauge::level)
            .Attr("lit", &Gauge::lit)
            .Attr("mood", &Gauge::mood)
            .Attr("offset", &Gauge::offset);
    }
    // Wraps the text as a prefab held in memory; its path, Templates/Inline, is the file name that
    // log lines then show.
    static engine::GameObject* Build(const char* text) {
        engine::Prefab prefab("Templates/Inline", std::make_shared<json>(json::parse(text)));
        return engine::Instantiate(prefab);
    }
};

// A number too big for its field logs the file and key and keeps the default; the rest still loads.
TEST_F(JsonFieldsTest, OutOfRangeNumbersKeepTheDefault) {
    engine::LogCapture log;
    // Several values would look harmless if cut to 32 bits: 4294967296 becomes 0, and 4294967297
    // becomes 1, which is Angry. As 0 is also the default layer, only the log shows that the layer
    // was refused.
    engine::GameObject* go = Build(R"({"name": "G", "layer": 4294967296,
        "transform": {"scale": 1e300, "position": [1e300, 0, 0]},
        "components": [{"type": "Gauge", "count": 1e30, "level": 1e300, "lit": 18446744073709551615,
                        "mood": 4294967297, "offset": [0, 1e40, 0]}]})");
    ASSERT_NE(go, nullptr);
    auto* gauge = go->GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->count, 4);
    EXPECT_FLOAT_EQ(gauge->level, 0.5f);
    EXPECT_TRUE(gauge->lit);
    EXPECT_EQ(gauge->mood, Mood::Calm);
    // The middle number, 1e40, is past the float range; y keeps its default of 2.
    EXPECT_FLOAT_EQ(gauge->offset.y, 2);
    EXPECT_EQ(go->layer(), 0);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0);
    for (const char* key : {"Gauge.count", "Gauge.level", "Gauge.mood", "Gauge.offset", "G.layer",
                            "transform.scale", "transform.position"})
        EXPECT_TRUE(log.Contains(std::string("Templates/Inline: ")) && log.Contains(key)) << key;
    // Accepts either spelling of the exponent, so the test does not depend on how the number is
    // printed.
    EXPECT_TRUE(log.Contains("1e+30 is out of range") || log.Contains("1e30 is out of range"));
}

TEST_F(JsonFieldsTest, NumbersThatFitAreTaken) {
    // Each value differs from the Gauge default, so a field that was skipped would show. The count
    // is the lowest an int can hold, and the bool and the enum are given as plain numbers.
    engine::GameObject* go = Build(R"({"name": "G", "components": [{"type": "Gauge", "count": -2147483648,
        "level": 2.5, "lit": 0, "mood": 1, "offset": [4, 5, 6]}]})");
    ASSERT_NE(go, nullptr);
    auto* gauge = go->GetComponent<Gauge>();
    EXPECT_EQ(gauge->count, INT32_MIN);
    EXPECT_FLOAT_EQ(gauge->level, 2.5f);
    EXPECT_FALSE(gauge->lit);
    EXPECT_EQ(gauge->mood, Mood::Angry);
    EXPECT_FLOAT_EQ(gauge->offset.z, 6);
}

}  // namespace
