// NPC groups as the level builds them: placement of kinds A, B and C with their guards, the patrol
// in formation with its pauses and turns, the alarm, death and the survival rebirth.
#include <algorithm>
#include <set>
#include <vector>

#include "NpcFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Probes.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/stores/GameDataStatics.h"
#include "levels/GameMgr.h"
#include "npc/group/AIGroup.h"

using FSM::EuStateID;

namespace {

// Builds groups from records made in code and runs them frame by frame in a small level. Record
// makes the data, Build turns it into a group object with spawned members, and the tests then move
// time on and look at positions, states and parents. A living member that walks with its group is
// a child of the group object, so the parent link shows who is still carried. Survival tests
// depend on the level mode being set before the group is built or killed, because SetUp selects
// the story mode. The seed is fixed there too, which keeps random placement repeatable.
class GroupTest : public NpcTest {
  protected:
    void SetUp() override {
        NpcTest::SetUp();
        GameDataStatics::m_euLevelMode = EuLevelMode::eu_normal_level;
        engine::Random::InitState(7);
        Floor(80);
        PlacePlayer({60, 0, 60});  // far from every group unless a test brings him
    }

    static Group Record(const char* type, std::vector<engine::Vector3> points, int members,
                        engine::Vector3 at = {0, 0, 0}) {
        Group g;
        g.m_strType = type;
        g.m_iId = 1;
        g.m_vtPosition = at;
        g.m_listPoints = std::move(points);
        g.m_fGroupMoveSpeed = 2;
        g.m_fRebornTime = 10;
        for (int i = 0; i < members; ++i) {
            Character c;
            // Members stand in a row along x, one metre apart and centred on the group: three get
            // the offsets -1, 0 and 1, two get -0.5 and 0.5.
            c._Pos = at + engine::Vector3(static_cast<float>(i) - (members - 1) * 0.5f, 0, 0);
            c._Euler = {0, 90, 0};
            c._Character = EuCharacter::eu_police1;
            c.m_reserveData = 1;
            g.m_listCharacter.push_back(c);
        }
        return g;
    }

    // The group object, its members spawned under it and set up, as the level does it.
    AIGroup* Build(const Group& record, const std::string& name = "A_1") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(record.m_vtPosition);
        go->transform()->SetEulerAngles(record.m_vtEuler);
        AIGroup* group = go->AddComponent<AIGroup>();
        std::vector<AIController*> members;
        for (size_t i = 0; i < record.m_listCharacter.size(); ++i) {
            const Character& c = record.m_listCharacter[i];
            AIController* npc = level->m_oNPCPool->Spawn(c._Character, name + "_" + std::to_string(i));
            npc->transform()->SetParent(go->transform(), false);
            // The record holds world places, so they are set after the parent; set before it, they
            // would be taken along when the member is attached without keeping its world place.
            npc->transform()->SetPosition(c._Pos);
            npc->transform()->SetEulerAngles(c._Euler);
            npc->m_oGroup = group;
            members.push_back(npc);
        }
        // Placement by kind happens here and replaces the places and facings given in the loop
        // above where the kind asks for it. It comes before the state machines are created, so
        // these start with the members already in position.
        group->InitGroupNPC(record, members);
        for (size_t i = 0; i < members.size(); ++i) {
            // The patrol flag decides the first state: members of a walking group start in
            // eu_patrol_bygroup, while the same reserve value 1 without a patrol gives
            // eu_stand_idle.
            members[i]->CreateFSM(EnemyRow(), record.m_listCharacter[i], record.m_iCampId,
                                  record.IsPatrolGroup(), false);
            level->AddNPCToDict(members[i]);
        }
        return group;
    }
    static engine::Vector3 Pos(AIController* npc) { return npc->transform()->position(); }
    // The damage is far above the health of these guards, so one call is one death, and it goes
    // through the normal hit handling with its group bookkeeping.
    static void Kill(AIController* npc) { npc->GetHit(EuHitWay::eu_pistol, 1e6f); }
};

TEST_F(GroupTest, TypeAStandsItsMembersOnTheirPlacesFacingAlongTheGroup) {
    Group record = Record("A", {{0, 0, 5}, {0, 0, 10}}, 3);
    record.m_vtEuler = {0, 0, 0};
    AIGroup* group = Build(record);
    std::vector<AIController*> members = group->Members();
    ASSERT_EQ(members.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(engine::Vector3::Distance(Pos(members[i]), record.m_listCharacter[i]._Pos), 0, 1e-4f);
        // Record gives every member a yaw of 90, so a local yaw of 0 can only come from the group
        // turning them its own way.
        EXPECT_NEAR(members[i]->transform()->localEulerAngles().y, 0, 1e-3f) << "faces along the group";
        EXPECT_EQ(members[i]->CurrentStateID(), EuStateID::eu_patrol_bygroup);
    }
    EXPECT_TRUE(group->m_bPatrol);
    // Without points each member keeps its own facing and the group does not walk.
    AIGroup* still = Build(Record("A", {}, 1, {10, 0, 0}), "A_2");
    EXPECT_NEAR(still->Members()[0]->transform()->eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(still->Members()[0]->CurrentStateID(), EuStateID::eu_stand_idle);
}

TEST_F(GroupTest, TypeBUsesEachPointOnceAndStandsTheRestAtTheGroup) {
    const std::vector<engine::Vector3> points = {{3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {12, 0, 0}};
    for (int seed = 1; seed <= 5; ++seed) {
        // The points are dealt out at random, so several seeds are tried to catch a point given
        // twice.
        engine::Random::InitState(seed);
        AIGroup* group = Build(Record("B", points, 4, {0, 0, 20}), "B_" + std::to_string(seed));
        std::set<float> used;
        for (AIController* npc : group->Members()) {
            engine::Vector3 p = Pos(npc);
            EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const engine::Vector3& q) {
                return engine::Vector3::Distance(p, q) < 1e-4f;
            }));
            // The points differ only in x, so x alone names the point. Four different values for
            // four members mean that no point was shared.
            used.insert(p.x);
        }
        EXPECT_EQ(used.size(), 4u) << "seed " << seed;
    }
    engine::LogCapture log;
    // One point for three members: one member takes it and the other two stand at the group's own
    // position, 3 m away. The shortage is warned of once for the group, not once for each member
    // left over.
    AIGroup* crowded = Build(Record("B", {{3, 0, -20}}, 3, {0, 0, -20}), "B_9");
    std::vector<AIController*> members = crowded->Members();
    int atGroup = 0;
    for (AIController* npc : members) atGroup += engine::Vector3::Distance(Pos(npc), {0, 0, -20}) < 1e-4f;
    EXPECT_EQ(atGroup, 2);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("fewer points than members"));
}

TEST_F(GroupTest, TypeCScattersMembersInsideTheAreaApartOrAtTheGroupWhenThereIsNoRoom) {
    // A triangle 10 m wide and 8 m deep. The checks below use its outer limits, x from -20 to -10
    // and z from -20 to -12, with a millimetre of tolerance.
    const std::vector<engine::Vector3> area = {{-20, 0, -20}, {-10, 0, -20}, {-15, 0, -12}};
    AIGroup* group = Build(Record("C", area, 5, {-15, 0, -17}), "C_1");
    std::vector<AIController*> members = group->Members();
    for (size_t i = 0; i < members.size(); ++i) {
        engine::Vector3 p = Pos(members[i]);
        EXPECT_GE(p.z, -20 - 1e-3f);
        EXPECT_LE(p.z, -12 + 1e-3f);
        EXPECT_GE(p.x, -20 - 1e-3f);
        EXPECT_LE(p.x, -10 + 1e-3f);
        // Each member is compared with those before it, so every pair is checked once: five
        // members make ten pairs.
        for (size_t j = 0; j < i; ++j) EXPECT_GE(engine::Vector3::Distance(p, Pos(members[j])), 0.6f);
    }
    struct Case {
        const char* what;
        std::vector<engine::Vector3> points;
        int expectAtGroup;
    };
    // The small triangle's longest side is about 0.28 m, less than the 0.6 m members keep between
    // them, so one of four fits and three go to the group. Two corners enclose no area, so all
    // four go there. Either way the group logs it and still places everybody.
    const Case cases[] = {
        {"too small", {{20, 0, 20}, {20.2f, 0, 20}, {20, 0, 20.2f}}, 3},  // room for one member only
        {"two corners", {{20, 0, 20}, {25, 0, 20}}, 4},
    };
    int n = 2;
    for (const Case& k : cases) {
        engine::LogCapture log;
        AIGroup* tight = Build(Record("C", k.points, 4, {22, 0, 22}), "C_" + std::to_string(n++));
        int atGroup = 0;
        for (AIController* npc : tight->Members())
            atGroup += engine::Vector3::Distance(Pos(npc), {22, 0, 22}) < 1e-4f;
        EXPECT_EQ(atGroup, k.expectAtGroup) << k.what;
        EXPECT_TRUE(log.Contains("no room for every member")) << k.what;
    }
}

TEST_F(GroupTest, APatrolWalksThePathBackAndForthTurningAtItsEnds) {
    AIGroup* group = Build(Record("A", {{0, 0, 0}, {0, 0, 4}, {0, 0, 8}}, 2));
    // The list starts with the index the group has before its first frame and then grows only when
    // the index changes, so it holds the route and not the frames.
    std::vector<int> order = {group->m_iCurIndex};
    int turns = 0;
    bool turning = false;
    // The frame limit keeps a patrol that is stuck from hanging the test; the order would then
    // come out too short and fail below.
    for (int f = 0; f < 60 * 30 && order.size() < 8; ++f) {
        Frame();
        if (group->m_iCurIndex != order.back()) order.push_back(group->m_iCurIndex);
        // The flag stays up for many frames of one turn, so only its rise is counted.
        if (group->_bBackRotate && !turning) ++turns;
        turning = group->_bBackRotate;
    }
    // The index runs up to the last point and comes back through the middle one; it neither jumps
    // from 2 to 0 nor names an end twice.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1}));
    EXPECT_GE(turns, 2);
    // After a turn every member is carried by the group again.
    while (group->_bBackRotate) Frame();
    // Members are not carried during a turn, so a missing parent afterwards would leave one behind
    // when the group walks on.
    for (AIController* npc : group->Members()) EXPECT_EQ(npc->transform()->parent(), group->transform());
}

// A fast group whose members' new places lie inside their turning circles: each would circle its
// place for ever, and the patrol with it; the turn ends in a few seconds with every member put there.
TEST_F(GroupTest, ATurnEndsWithEveryMemberOnItsPlaceEvenWhereItWouldCircleThePlace) {
    Group record = Record("A", {{0, 0, 0}, {0, 0, 6}}, 2);
    // Four times the speed Record gives.
    record.m_fGroupMoveSpeed = 8;
    AIGroup* group = Build(record);
    while (!group->_bBackRotate) Frame();
    const float began = engine::Time::time();
    while (group->_bBackRotate && engine::Time::time() - began < 30) Frame();
    // The wait above gives up after 30 s of game time, so an endless turn fails here instead of
    // hanging the test.
    EXPECT_FALSE(group->_bBackRotate);
    // The extra second leaves room for the frame in which the limit is noticed and the members are
    // put on their places.
    EXPECT_LT(engine::Time::time() - began, AIGroup::MAX_TURN_TIME + 1);
    for (AIController* npc : group->Members()) EXPECT_EQ(npc->transform()->parent(), group->transform());
}

TEST_F(GroupTest, PausesComeOnlyWhereThePathTurnsBackAndByThePercent) {
    struct Case {
        int percent;
        bool pauses;
    };
    for (Case k : {Case{0, false}, Case{100, true}}) {
        // The middle point lies beyond the last one: arriving there, the next point is behind.
        Group record = Record("A", {{0, 0, 0}, {0, 0, 6}, {0, 0, 3}}, 1);
        // 0 and 100 take chance out of the decision, so one run of each is enough.
        record.m_iSuspendPercentInPatrolPoint = k.percent;
        AIGroup* group = Build(record, "A_p" + std::to_string(k.percent));
        bool paused = false;
        // The index becomes 2 on arrival at the middle point, at z 6. The next point lies at z 3,
        // so the path turns back there, which is the place where a pause may begin.
        for (int f = 0; f < 60 * 6 && group->m_iCurIndex != 2; ++f) Frame();
        for (int f = 0; f < 10; ++f) {
            Frame();
            paused = paused || group->bStop;
        }
        EXPECT_EQ(paused, k.pauses) << k.percent;
        if (k.pauses) {
            // The pause is timed on the real-time clock. Some of it may have passed in the frames
            // since it began, so the remaining time is checked against a range and not an exact
            // length.
            EXPECT_GE(group->_fsuspendEndTime - engine::Time::realtimeSinceStartup(), 2.8f);
            EXPECT_LE(group->_fsuspendEndTime - engine::Time::realtimeSinceStartup(), 5.1f);
        }
        // Switched off so that this group does not go on walking beside the next case's group.
        group->gameObject()->SetActive(false);
    }
}

TEST_F(GroupTest, APatrolStandsStillWhileThePlayerSneakKills) {
    AIGroup* group = Build(Record("A", {{0, 0, 0}, {0, 0, 8}}, 1));
    // The group must be under way first, or standing still later would prove nothing.
    Frames(30);
    engine::Vector3 at = group->transform()->position();
    player->m_bSneakKilling = true;
    Frames(30);
    EXPECT_NEAR(engine::Vector3::Distance(group->transform()->position(), at), 0, 1e-5f);
    player->m_bSneakKilling = false;
    Frames(30);
    // The same number of frames now moves it, so the stop came from the sneak kill and the patrol
    // resumes by itself.
    EXPECT_GT(engine::Vector3::Distance(group->transform()->position(), at), 0.5f);
}

TEST_F(GroupTest, TheAlarmSendsTheOthersOnceAndStopsThePatrol) {
    AIGroup* group = Build(Record("A", {{0, 0, 0}, {0, 0, 8}}, 3));
    std::vector<AIController*> members = group->Members();
    Frame();  // the members learn how far the player is
    // The member passed in is the one who raised the alarm. It is left out of the order, since it
    // reacts by its own logic, and the rest go into pursuit.
    group->NotifyOtherGroupMemberToAttackPlayer(members[0]);
    EXPECT_FALSE(group->m_bPatrol);
    EXPECT_TRUE(group->IsAttackPlay());
    EXPECT_EQ(members[0]->CurrentStateID(), EuStateID::eu_patrol_bygroup) << "the alerted one acts alone";
    EXPECT_EQ(members[1]->CurrentStateID(), EuStateID::eu_persuit);
    EXPECT_EQ(members[2]->CurrentStateID(), EuStateID::eu_persuit);
    // Put back by hand, so that a second alarm that still gave orders would show as a new pursuit.
    members[1]->ExecuteTransition(EuStateID::eu_patrol_bygroup);
    group->NotifyOtherGroupMemberToAttackPlayer(nullptr);  // a second alarm does nothing
    EXPECT_EQ(members[1]->CurrentStateID(), EuStateID::eu_patrol_bygroup);
    // A delayed group attack (no alerted member) sends every member.
    AIGroup* other = Build(Record("B", {{20, 0, 0}, {22, 0, 0}}, 2), "B_2");
    Frame();
    // With null nobody is left out, so both members must change state.
    other->NotifyOtherGroupMemberToAttackPlayer(nullptr);
    for (AIController* npc : other->Members()) EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_persuit);
}

TEST_F(GroupTest, InStoryTheLastDeathMarksTheRecord) {
    AIGroup* group = Build(Record("B", {{5, 0, 0}, {7, 0, 0}}, 2, {6, 0, 0}));
    std::vector<AIController*> members = group->Members();
    Kill(members[0]);
    EXPECT_FALSE(group->IsAllNPCDeathInGroup());
    EXPECT_NE(members[0]->transform()->parent(), group->transform()) << "the dead leave the group object";
    Kill(members[1]);
    EXPECT_TRUE(group->IsAllNPCDeathInGroup());
    // On the group, m_oGroup is its record; the NPC's field of the same name points to the group.
    // The mark is set by the last death, not by the first.
    EXPECT_TRUE(group->m_oGroup.IsDeath());
}

TEST_F(GroupTest, ATurnMovesOnlyLivingMembersItStillCarries) {
    AIGroup* group = Build(Record("A", {{0, 0, 0}, {0, 0, 3}}, 3));
    std::vector<AIController*> members = group->Members();
    // Singled out by the player's attack, a member walks no more with the group.
    group->SplitWillAssassinateNPC(members[2]);
    // Taken before the turn: this member must still be here after the turn and after the group has
    // walked on.
    engine::Vector3 singled = Pos(members[2]);
    while (!group->_bBackRotate) Frame();
    // A death outside the death handling leaves the body under the group object mid-turn.
    members[1]->SetHP(0);
    engine::Vector3 fell = Pos(members[1]);
    while (group->_bBackRotate) Frame();
    EXPECT_EQ(members[0]->transform()->parent(), group->transform());
    EXPECT_NE(members[1]->transform()->parent(), group->transform());
    EXPECT_NE(members[2]->transform()->parent(), group->transform());
    // The group walks on for a while, so a body that was still attached would be dragged along and
    // miss the place noted above.
    Frames(90);
    EXPECT_NEAR(engine::Vector3::Distance(Pos(members[1]), fell), 0, 1e-3f) << "no corpse in formation";
    EXPECT_NEAR(engine::Vector3::Distance(Pos(members[2]), singled), 0, 1e-3f);
    engine::LogCapture log;
    // This NPC was never given to the group, so the call finds no member to split off and only
    // logs its name.
    group->SplitWillAssassinateNPC(level->m_oNPCPool->Spawn(EuCharacter::eu_police1, "stranger"));
    EXPECT_TRUE(log.Contains("SplitWillAssassinateNPC not find stranger"));
}

TEST_F(GroupTest, ASurvivalGroupComesBackAfterItsRebornSecondsEvenAcrossAVisit) {
    GameDataStatics::m_euLevelMode = EuLevelMode::eu_survive_level;
    Group record = Record("B", {{5, 0, 0}, {7, 0, 0}}, 2, {6, 0, 0});
    AIGroup* group = Build(record, "B_1");
    for (AIController* npc : group->Members()) Kill(npc);
    // Real time, the clock the rebirth is due on. The due time is this moment plus the record's 10
    // seconds.
    const float killedAt = engine::Time::realtimeSinceStartup();
    EXPECT_FALSE(group->m_bAllNPCAlive);
    EXPECT_NEAR(group->m_fRebornTimeOfGroup, killedAt + 10, 1e-3f);
    Seconds(5);
    EXPECT_FALSE(group->m_bAllNPCAlive);
    // Halfway to the due time the bodies are already hidden, but the group still lists them for
    // its rebirth.
    for (AIController* npc : group->Members()) EXPECT_FALSE(npc->gameObject()->activeSelf());
    // The player leaves the scene and comes back: the new group starts dead until the due time.
    engine::Destroy(group->gameObject());
    Frame();
    // The rebuilt members get the same names, B_1_0 and B_1_1, so the level's entries for the old
    // ones are cleared first.
    level->m_dictNPC.clear();
    level->m_listNPC.clear();
    AIGroup* again = Build(record, "B_1");
    EXPECT_FALSE(again->m_bAllNPCAlive);
    // The due time outlives the group object: it is still counted from the kill, so the visit
    // neither restarts nor shortens the wait.
    EXPECT_NEAR(again->m_fRebornTimeOfGroup, killedAt + 10, 1e-3f);
    for (AIController* npc : again->Members()) EXPECT_FALSE(npc->gameObject()->activeSelf());
    while (engine::Time::realtimeSinceStartup() <= killedAt + 10) Frame();
    // One more frame after the due time has passed gives the group its chance to act on it.
    Frame();
    EXPECT_TRUE(again->m_bAllNPCAlive);
    for (AIController* npc : again->Members()) {
        EXPECT_TRUE(npc->gameObject()->activeSelf());
        EXPECT_TRUE(npc->IsAlive());
        EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_stand_idle);
        // The dead leave the group object, so rebirth has to attach them again as well as wake
        // them.
        EXPECT_EQ(npc->transform()->parent(), again->transform());
        EXPECT_EQ(level->m_dictNPC.count(npc->gameObject()->name()), 1u);
    }
    // A group whose due time has passed while away starts alive.
    for (AIController* npc : again->Members()) Kill(npc);
    engine::Destroy(again->gameObject());
    // 11 seconds is past the 10 the record asks for. No group object exists meanwhile, so the new
    // one must compare the due time with the clock when it is built.
    Seconds(11);
    level->m_dictNPC.clear();
    AIGroup* late = Build(record, "B_1");
    EXPECT_TRUE(late->m_bAllNPCAlive);
    for (AIController* npc : late->Members()) EXPECT_TRUE(npc->IsAlive());
}

// The probe scripts read to prove a fight won: a wipe counts once, a survival group once per life.
TEST_F(GroupTest, TheKillProbeCountsEachWipeOfTheScenesGroupsOnce) {
    // The fallback text keeps a probe that is not there apart from a true count of 0.
    auto killed = [] { return engine::Probes::Read("groups_killed").value_or("no probe"); };
    EXPECT_EQ(killed(), "0");
    AIGroup* story = Build(Record("B", {{5, 0, 0}, {7, 0, 0}}, 2, {6, 0, 0}), "B_1");
    std::vector<AIController*> members = story->Members();
    Kill(members[0]);
    EXPECT_EQ(killed(), "0") << "one of two down";
    Kill(members[1]);
    // A blow on a body must not count the wipe again.
    Kill(members[1]);
    EXPECT_EQ(killed(), "1");
    GameDataStatics::m_euLevelMode = EuLevelMode::eu_survive_level;
    AIGroup* survival = Build(Record("B", {{-5, 0, 0}}, 1, {-5, 0, 0}), "B_2");
    Kill(survival->Members()[0]);
    // The story group's wipe stays in the count after the mode changes, so the sum is now one of
    // each.
    EXPECT_EQ(killed(), "2");
    while (!survival->m_bAllNPCAlive) Frame();
    Kill(survival->Members()[0]);
    // One story wipe and two lives of the survival group make 3.
    EXPECT_EQ(killed(), "3") << "back from the dead, killed again";
    // Leaving the scene takes its groups and their count with it.
    engine::Destroy(story->gameObject());
    engine::Destroy(survival->gameObject());
    Frame();
    // The probe still answers once the groups are gone, with 0 and not with the last count.
    EXPECT_EQ(killed(), "0");
}

}  // namespace
