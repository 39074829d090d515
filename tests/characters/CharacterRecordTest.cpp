// The character placement record's two text forms: written, read back, and bad text refused.
#include <gtest/gtest.h>

#include "characters/Character.h"
#include "engine/core/Log.h"

namespace {

// Leaves position and angles unset, since the writing calls take those as arguments and not from
// the record.
Character Sample() {
    Character c;
    c._Character = EuCharacter::eu_prisoner1;
    c.m_reserveData = 3;
    return c;
}

TEST(CharacterRecordTest, NewFormRoundsWritesAndReadsBack) {
    Character c = Sample();
    std::string text = c.Serialize_New({1.23456f, 0, -2.5f}, {0, 90, 0});
    // Position, angles, body and reserve data make eight values, each followed by a comma, the
    // last one too. Reals keep at most three decimals and lose trailing zeros.
    EXPECT_EQ(text, "1.235,0,-2.5,0,90,0,1,3,");
    Character back;
    ASSERT_TRUE(back.UnSerialize_New(text));
    EXPECT_FLOAT_EQ(back._Pos.x, 1.235f);
    EXPECT_FLOAT_EQ(back._Pos.z, -2.5f);
    EXPECT_FLOAT_EQ(back._Euler.y, 90);
    EXPECT_EQ(back._Character, EuCharacter::eu_prisoner1);
    EXPECT_EQ(back.m_reserveData, 3);
    // Written again, the read record gives the same text.
    EXPECT_EQ(back.Serialize_New(back._Pos, back._Euler), text);
}

TEST(CharacterRecordTest, NegativeRealsAreCutNotRounded) {
    Character c = Sample();
    EXPECT_EQ(c.Serialize_New({-1.23456f, 2.0004f, 0.9996f}, {-0.0006f, 359.5f, 12}),
              "-1.234,2,1,0,359.5,12,1,3,");
}

TEST(CharacterRecordTest, OldFormKeepsTheReserveDataAsItWas) {
    Character c = Sample();
    std::string text = c.Serialize({1.23456f, 0, -2.5f}, {0, 90, 0});
    // The fourth piece is written empty although the sample holds 3, so this form loses the
    // reserve data.
    EXPECT_EQ(text, "1.235,0,-2.5|0,90,0|1||");
    Character back;
    // A value that the text can't supply, so finding it afterwards shows that reading left the
    // field alone.
    back.m_reserveData = 42;
    ASSERT_TRUE(back.UnSerialize(text));
    EXPECT_FLOAT_EQ(back._Pos.x, 1.235f);
    EXPECT_FLOAT_EQ(back._Euler.y, 90);
    EXPECT_EQ(back._Character, EuCharacter::eu_prisoner1);
    EXPECT_EQ(back.m_reserveData, 42);
}

TEST(CharacterRecordTest, ShortOrBadTextIsLoggedAndLeavesTheRecordUntouched) {
    struct Case {
        const char* text;
        bool oldForm;
        const char* log;
    };
    // The two forms log different messages. In the fifth and sixth texts the count and the digits
    // matter: one is a value short, the other has a letter O in 9O.
    const Case cases[] = {
        {"1,0,2|0,90,0|1", true, "UNSERIALIZE FAILED:  "},  // three '|' pieces
        {"1,0|0,90,0|1||", true, "UNSERIALIZE FAILED:  "},  // two coordinates
        {"1,0,x|0,90,0|1||", true, "UNSERIALIZE FAILED:  "},
        {"1,0,2|0,90,0|||", true, "UNSERIALIZE FAILED:  "},  // no body
        {"1,0,2,0,90,0,1,", false, "bad character record"},  // no reserve data
        {"1,0,2,0,9O,0,1,3,", false, "bad character record"},
        {"", false, "bad character record"},
        {"1;5,0,2,0,90,0,1,3,", false, "bad character record"},
    };
    for (const Case& k : cases) {
        engine::LogCapture log;
        Character c = Sample();
        // None of the texts holds a 7, so a reader that stored values as it went would be caught:
        // "1,0,x" fails only after x was read as 1.
        c._Pos = {7, 7, 7};
        bool ok = k.oldForm ? c.UnSerialize(k.text) : c.UnSerialize_New(k.text);
        EXPECT_FALSE(ok) << k.text;
        EXPECT_TRUE(log.Contains(k.log)) << k.text;
        EXPECT_FLOAT_EQ(c._Pos.x, 7) << k.text;
        EXPECT_EQ(c.m_reserveData, 3) << k.text;
    }
}

TEST(CharacterRecordTest, ExtraPiecesAfterTheReserveDataAreIgnored) {
    Character c;
    // The seventh value, 4, is the body and the eighth, 13, the reserve data; the empty piece and
    // the word after them must not cause a refusal.
    ASSERT_TRUE(c.UnSerialize_New("1,2,3,4,5,6,4,13,,junk"));
    EXPECT_EQ(c._Character, EuCharacter::eu_female_doctor);
    EXPECT_EQ(c.m_reserveData, 13);
}

}  // namespace
