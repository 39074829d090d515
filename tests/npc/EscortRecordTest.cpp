// The escort mission's record: the written line, the reader's phantom last point, and bad lines.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "npc/mission/AttackEscorterPoint.h"
#include "npc/mission/EscortMission.h"
#include "support/GameFixture.h"

namespace {

class EscortRecordTest : public GameTest {
  protected:
    // The mission is given transforms for its path, so a path point is a bare object at the wanted
    // position.
    engine::Transform* Point(engine::Vector3 p) {
        engine::GameObject* go = engine::GameObject::Create("path");
        go->transform()->SetPosition(p);
        return go->transform();
    }
    // The ids go straight into the component's data. An empty list is allowed here and stands for
    // a point nobody has filled in.
    AttackEscorterPoint* Attack(engine::Vector3 p, std::vector<int> ids) {
        engine::GameObject* go = engine::GameObject::Create("attack");
        go->transform()->SetPosition(p);
        AttackEscorterPoint* point = go->AddComponent<AttackEscorterPoint>();
        point->m_oAttackEscorterData.m_listAttackEscorterNPCId = std::move(ids);
        return point;
    }
};

TEST_F(EscortRecordTest, WritesPathAndAttackPointsAndReadsThemBack) {
    EscortMission mission;
    // The line holds the character id, then the path as x,y,z triples in one field, then one field
    // per attack point with its position followed by its ids. An attack field is closed by its own
    // '|', so the line ends with one.
    std::string text =
        mission.Serialize({Point({1, 0, 2}), Point({3.5f, 0, 4})}, {Attack({10, 0, 10}, {1001, 1002})});
    EXPECT_EQ(text, "0|1,0,2,3.5,0,4|10,0,10,1001,1002|");
    // A second mission does the reading, so what it holds can come from the text alone.
    EscortMission back;
    ASSERT_TRUE(back.UnSerialize(text));
    ASSERT_EQ(back.m_listPath.size(), 2u);
    EXPECT_FLOAT_EQ(back.GetMissionBeginPoint().z, 2);
    EXPECT_FLOAT_EQ(back.m_listPath[1].x, 3.5f);
    // The empty field after the last '|' reads as a point at the origin without attackers.
    ASSERT_EQ(back.m_listAttackSpawnPointData.size(), 2u);
    EXPECT_EQ(back.m_listAttackSpawnPointData[0].m_listAttackEscorterNPCId, (std::vector<int>{1001, 1002}));
    EXPECT_TRUE(back.m_listAttackSpawnPointData[1].m_listAttackEscorterNPCId.empty());
    EXPECT_FALSE(back.IsFinishedMission());
}

TEST_F(EscortRecordTest, EmptyMissionAndAPointWithoutAttackers) {
    EscortMission empty;
    EXPECT_EQ(empty.Serialize({}, {}), "0||");
    engine::LogCapture log;
    EscortMission mission;
    // Coordinates are cut after three decimals, not rounded: -1.23456 becomes -1.234 and not
    // -1.235. Without ids the comma after the position stays, and the gap is logged while the line
    // is still written.
    EXPECT_EQ(mission.Serialize({}, {Attack({-1.23456f, 0, 2}, {})}), "0||-1.234,0,2,|");
    EXPECT_TRUE(log.Contains("not input character id"));
    EscortMission back;
    ASSERT_TRUE(back.UnSerialize("0||-1.234,0,2,|"));
    // An empty path field gives no points at all, unlike an empty attack field, which counts as a
    // point. The size of 2 below is the real point plus that one.
    EXPECT_TRUE(back.m_listPath.empty());
    ASSERT_EQ(back.m_listAttackSpawnPointData.size(), 2u);
    EXPECT_TRUE(back.m_listAttackSpawnPointData[0].m_listAttackEscorterNPCId.empty());
    EXPECT_FLOAT_EQ(back.m_listAttackSpawnPointData[0].m_vtPosition.x, -1.234f);
}

TEST_F(EscortRecordTest, ReadsWholeTriplesAndStopsIdsAtAnEmptyItem) {
    EscortMission m;
    // Seven path numbers make two triples and the odd 9 is dropped. The ids end at the empty item,
    // so 1002 is lost. With no '|' at the end there is no extra attack point either.
    ASSERT_TRUE(m.UnSerialize("5|1,0,2,3,0,4,9|10,0,10,1001,,1002"));
    EXPECT_EQ(m.m_CharacterID, 5);
    EXPECT_EQ(m.m_listPath.size(), 2u);
    ASSERT_EQ(m.m_listAttackSpawnPointData.size(), 1u);
    EXPECT_EQ(m.m_listAttackSpawnPointData[0].m_listAttackEscorterNPCId, (std::vector<int>{1001}));
}

TEST_F(EscortRecordTest, BadLinesAreLoggedAndLeaveTheMissionUntouched) {
    // Leftover path numbers are tolerated, but an attack point with two coordinates is refused, as
    // are a letter inside a number and a line without its further fields.
    for (const char* text : {"", "x|1,0,2|", "0|1,0,y|", "0|1,0,2|10,0|", "0|1,0,2|10,0,10,1o01|", "0"}) {
        engine::LogCapture log;
        EscortMission m;
        EXPECT_FALSE(m.UnSerialize(text)) << text;
        EXPECT_TRUE(log.Contains("bad escort record")) << text;
        // Some of these lines hold a good path before the bad part. The lists must be empty even
        // then, so a failed read never leaves half a mission behind.
        EXPECT_TRUE(m.m_listPath.empty()) << text;
        EXPECT_TRUE(m.m_listAttackSpawnPointData.empty()) << text;
    }
}

}  // namespace
