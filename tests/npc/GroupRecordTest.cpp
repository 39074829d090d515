// The group record's text: written from a record, read back equal, and the reader's guards.
#include <gtest/gtest.h>

#include "characters/Character.h"
#include "engine/core/Log.h"
#include "npc/group/BaseGroup.h"

namespace {

// Builds one sample group and checks a group's text form in both directions. Writing puts the
// fields in a fixed order with a bar after each, ends every number with a comma and every
// character with a slash. Reading turns that text back into a record, or returns nothing and logs
// when a field is unusable. The patrol rule is checked on bare records without any text.
Group SampleGroup() {
    Group g;
    g.m_strType = "B";
    g.m_iSameGroupCounter = 1;
    g.m_iId = 7;
    g.m_vtPosition = {1.23456f, 0, -2.0004f};
    g.m_vtEuler = {0, 90, 0};
    g.m_listPoints = {{1, 0, 2}, {3, 0, 2.5f}};
    Character a;
    a._Pos = {1, 0, 2};
    a._Euler = {0, 180, 0};
    a._Character = EuCharacter::eu_police1;
    a.m_reserveData = 1;
    Character b = a;
    b._Pos = {3, 0, 2.5f};
    b._Character = EuCharacter::eu_prisoner2;
    b.m_reserveData = 13;
    g.m_listCharacter = {a, b};
    return g;
}

TEST(GroupRecordTest, WritesTheDocumentedText) {
    EXPECT_EQ(BaseGroup::Serialize(SampleGroup()),
              "B|1|7|1.235,0,-2,0,90,0,|1,0,2,3,0,2.5,|1,0,2,0,180,0,0,1,/3,0,2.5,0,180,0,2,13,/|");
    EXPECT_EQ(BaseGroup::SerializeVector3({-3.25f, 12, 0.5f}), "-3.25,12,0.5,");
}

TEST(GroupRecordTest, ReadsBackWhatItWrote) {
    Group g = SampleGroup();
    std::string text = BaseGroup::Serialize(g);
    std::optional<Group> back = BaseGroup::Unserialize(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_strType, "B");
    EXPECT_EQ(back->m_iSameGroupCounter, 1);
    EXPECT_EQ(back->m_iId, 7);
    EXPECT_FLOAT_EQ(back->m_vtPosition.x, 1.235f);
    EXPECT_FLOAT_EQ(back->m_vtPosition.z, -2);
    ASSERT_EQ(back->m_listPoints.size(), 2u);
    EXPECT_FLOAT_EQ(back->m_listPoints[1].z, 2.5f);
    ASSERT_EQ(back->m_listCharacter.size(), 2u);
    EXPECT_EQ(back->m_listCharacter[1]._Character, EuCharacter::eu_prisoner2);
    EXPECT_EQ(back->m_listCharacter[1].m_reserveData, 13);
    // The first writing already rounded the position (1.23456 became 1.235), so the result is
    // compared with the text: a second writing must change nothing more.
    EXPECT_EQ(BaseGroup::Serialize(*back), text);
}

TEST(GroupRecordTest, EmptyListsAndSkippedItems) {
    // The empty field between two bars is a list without points. Empty items between slashes are
    // no members, so the doubled slashes vanish when the record is written again.
    std::optional<Group> g = BaseGroup::Unserialize("A|0|3|0,0,0,0,0,0,||//1,0,2,0,0,0,1,3,//|");
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->m_listPoints.empty());
    ASSERT_EQ(g->m_listCharacter.size(), 1u);
    EXPECT_EQ(BaseGroup::Serialize(*g), "A|0|3|0,0,0,0,0,0,||1,0,2,0,0,0,1,3,/|");
}

TEST(GroupRecordTest, PatrolGroupNeedsTypeAAndTwoPoints) {
    struct Case {
        const char* type;
        size_t points;
        bool patrol;
    };
    for (Case k : {Case{"A", 1, false}, Case{"A", 2, true}, Case{"B", 3, false}, Case{"C", 3, false}}) {
        Group g;
        g.m_strType = k.type;
        g.m_listPoints.resize(k.points);
        EXPECT_EQ(g.IsPatrolGroup(), k.patrol) << k.type << k.points;
    }
}

TEST(GroupRecordTest, ShortOrBadRecordsAreLoggedAndRefused) {
    // Each text breaks one thing: too few fields, a letter as the counter, five placement numbers
    // instead of six, a letter among those six, and no text at all.
    for (const char* text :
         {"A|0|3", "A|x|3|0,0,0,0,0,0,|||", "A|0|3|0,0,0,0,0,|||", "A|0|3|0,0,0,0,a,0,|||", ""}) {
        engine::LogCapture log;
        EXPECT_FALSE(BaseGroup::Unserialize(text)) << text;
        EXPECT_TRUE(log.Contains("bad group record")) << text;
    }
    // A bad member is logged and skipped; the others stay.
    engine::LogCapture log;
    // The first character has seven numbers and lacks its reserve value; the second has all eight
    // and is kept.
    std::optional<Group> g = BaseGroup::Unserialize("C|0|3|0,0,0,0,0,0,||1,0,2,0,0,0,1,/1,0,2,0,0,0,1,3,/|");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->m_listCharacter.size(), 1u);
    EXPECT_TRUE(log.Contains("bad character record"));
}

}  // namespace
