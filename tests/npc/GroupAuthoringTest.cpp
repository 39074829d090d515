/*
 * Checks how patrol, standing and area groups keep their member entries, fake models and path
 * markers in step while a level is being edited. A test changes one side, such as a count, an
 * entry or a scene object, then runs frames and looks at the other side. The frame count matters:
 * the first frame after set-up rebuilds nothing, and surplus objects are switched off in one frame
 * and destroyed in a later one. The last tests add the preview components, which move the members
 * along or inside the path, and these need the fake models to have been built first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/DebugDraw.h"
#include "foundation/authoring/RecordCharacterData.h"
#include "foundation/authoring/WriteFile.h"
#include "npc/group/BaseGroup.h"
#include "npc/group/GroupA.h"
#include "npc/group/GroupB.h"
#include "npc/group/GroupC.h"
#include "npc/group/TestGroupA.h"
#include "npc/group/TestGroupB.h"
#include "npc/group/TestGroupC.h"
#include "support/AuthoringFixture.h"

namespace {

// The group components rebuilding their fake models and markers frame by frame, in the
// level-authoring scene and in small groups of their own.
class GroupAuthoringTest : public AuthoringTest {
  protected:
    // The position is local to the parent and is set after parenting, so it is not shifted by the
    // parent's own place.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                                     engine::Vector3 pos = {}) {
        engine::GameObject* obj = engine::GameObject::Create(name);
        obj->transform()->SetParent(parent->transform());
        obj->transform()->SetLocalPosition(pos);
        return obj;
    }
    // A group object whose markers stand in the scene before the component is made.
    template <typename G>
    static G* MakeGroup(int id, const std::vector<engine::Vector3>& points) {
        engine::GameObject* obj = engine::GameObject::Create("Group");
        // The object stays off until the id and both handles are set, so the component first
        // becomes active with its markers already in reach and can count them.
        obj->SetActive(false);
        engine::GameObject* npc = Child(obj, "NPC");
        engine::GameObject* path = Child(obj, "Path");
        for (size_t i = 0; i < points.size(); ++i) Child(path, "point_" + std::to_string(i), points[i]);
        G* group = obj->AddComponent<G>();
        group->m_iID = id;
        group->trsNPC = engine::Handle<engine::Transform>(npc->transform());
        group->trsPath = engine::Handle<engine::Transform>(path->transform());
        obj->SetActive(true);
        return group;
    }
    // Removed objects linger as inactive children for a frame. Leaving them out by default shows
    // what the group still uses, while childCount() shows what has not been destroyed yet.
    static std::vector<std::string> Names(engine::Transform* parent, bool activeOnly = true) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->childCount(); ++i)
            if (!activeOnly || parent->GetChild(i)->gameObject()->activeSelf())
                names.push_back(parent->GetChild(i)->gameObject()->name());
        return names;
    }
};

TEST_F(GroupAuthoringTest, ThePointCountAddsMarkersOnTheLastAndTakesThemAwayAgain) {
    GroupA* group = MakeGroup<GroupA>(4, {{0, 0, 0}, {2, 0, 3}});
    engine::Transform* path = group->trsPath.Get();
    // Nobody set this count; it was taken from the two markers found under the path.
    EXPECT_EQ(group->m_iPathPointCount, 2);
    // The first frame after the scene was read rebuilds nothing.
    group->m_iPathPointCount = 4;
    Frame();
    EXPECT_EQ(path->childCount(), 2);
    Frame();
    EXPECT_EQ(Names(path), (std::vector<std::string>{"point_0", "point_1", "point_2", "point_3"}));
    // New markers start on the last existing one, here (2, 0, 3), and not at the origin.
    for (int i : {2, 3}) {
        EXPECT_FLOAT_EQ(path->GetChild(i)->localPosition().x, 2);
        EXPECT_FLOAT_EQ(path->GetChild(i)->localPosition().z, 3);
    }
    // The object was created as "Group". Its name is rebuilt from the kind and the id 4.
    EXPECT_EQ(group->gameObject()->name(), "GroupA_4");

    group->m_iPathPointCount = 2;
    Frame();
    // The group's own list shrinks at once, although four children still hang under the path until
    // the next frame.
    EXPECT_EQ(group->m_listPathPoint.size(), 2u);
    EXPECT_EQ(Names(path), (std::vector<std::string>{"point_0", "point_1"}));
    EXPECT_EQ(path->childCount(), 4) << "switched off first";
    Frame();
    EXPECT_EQ(path->childCount(), 2) << "destroyed on the next member step";
}

TEST_F(GroupAuthoringTest, AMarkerDeletedInTheSceneShortensThePathAndRenamesTheRest) {
    GroupC* group = MakeGroup<GroupC>(1, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    // Lets the first frame, which rebuilds nothing, go by, so that the deletion below is noticed
    // in the very next one.
    Frame();
    engine::World::Get().DestroyImmediate(group->trsPath.Get()->GetChild(0)->gameObject());
    Frame();
    // Here the scene leads and the count follows, the reverse of setting the count by hand. The
    // old point_1 and point_2 move up, so names keep matching indices.
    EXPECT_EQ(group->m_iPathPointCount, 2);
    EXPECT_EQ(Names(group->trsPath.Get()), (std::vector<std::string>{"point_0", "point_1"}));
}

TEST_F(GroupAuthoringTest, EachKindDrawsItsPath) {
    struct Case {
        const char* kind;
        size_t lines;  // seven per segment
    };
    // Three points make two segments on an open path, 2 * 7 = 14 lines. The area closes back to
    // its first point, 3 * 7 = 21. Standing points are not joined.
    for (const Case& c : {Case{"A", 14}, Case{"B", 0}, Case{"C", 21}}) {
        SCOPED_TRACE(c.kind);
        const std::vector<engine::Vector3> points = {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}};
        BaseGroup* group = c.kind[0] == 'A'   ? static_cast<BaseGroup*>(MakeGroup<GroupA>(1, points))
                           : c.kind[0] == 'B' ? static_cast<BaseGroup*>(MakeGroup<GroupB>(1, points))
                                              : static_cast<BaseGroup*>(MakeGroup<GroupC>(1, points));
        // Lines gather in a shared list, so it is emptied first to count this one call.
        engine::DebugDraw::Clear();
        group->DrawPath();
        EXPECT_EQ(engine::DebugDraw::lines().size(), c.lines);
        engine::World::Get().DestroyImmediate(group->gameObject());
    }
}

TEST_F(GroupAuthoringTest, ADeletedFakeModelShortensTheMemberListAndRenumbersTheRest) {
    LoadScene("LevelAuthoring");
    GroupA* group = Find("GroupA_1")->GetComponent<GroupA>();
    engine::Transform* npc = group->trsNPC.Get();
    ASSERT_EQ(group->m_arrNPCData.size(), 2u);
    // The reserve data 3 marks the second entry, so the check after the deletion can tell which of
    // the two survived.
    EXPECT_EQ(group->m_arrNPCData[1].m_iReserveData, 3);
    // Deleting the model must remove the entry with the same index. The entry behind it moves to
    // index 0 and its model's name prefix follows.
    engine::World::Get().DestroyImmediate(npc->GetChild(0)->gameObject());
    Frame();
    ASSERT_EQ(group->m_arrNPCData.size(), 1u);
    EXPECT_EQ(group->m_arrNPCData[0].m_iReserveData, 3);
    EXPECT_EQ(Names(npc), std::vector<std::string>{"0:Police_1"});
}

TEST_F(GroupAuthoringTest, AChangedModelSwapsItsFakeModelInPlaceAndANewEntryGetsOne) {
    LoadScene("LevelAuthoring");
    GroupB* group = Find("GroupB_2")->GetComponent<GroupB>();
    engine::Transform* npc = group->trsNPC.Get();
    // Taken before the swap, because the old model that holds this place is replaced in the next
    // frame.
    const engine::Vector3 place = npc->GetChild(1)->localPosition();
    group->m_arrNPCData[1].m_euCharacterType = EuCharacter::eu_prisoner2;
    // The entry comes without a model, and the empty handle is what the next frame has to fill.
    group->m_arrNPCData.push_back({EuCharacter::eu_police1, 100, {}});
    Frame();
    EXPECT_EQ(Names(npc),
              (std::vector<std::string>{"0:Prisoner_1", "1:Prisoner_2(Clone)", "2:Police_1(Clone)"}));
    RecordCharacterData* swapped = group->m_arrNPCData[1].m_oCharacter.Get();
    ASSERT_NE(swapped, nullptr);
    EXPECT_EQ(swapped->GetCharacter()._Character, EuCharacter::eu_prisoner2);
    // The reserve data belongs to the entry, so 11 is carried over to the new model although the
    // body changed.
    EXPECT_EQ(swapped->GetCharacter().m_reserveData, 11);
    EXPECT_FLOAT_EQ(swapped->transform()->localPosition().x, place.x);
    // In the record below, a member is its position, facing, body number and reserve data. The
    // added member had no predecessor to take a place from, so it stands at 5,0,-2, the group's
    // own position.
    EXPECT_EQ(group->m_arrNPCData[2].m_oCharacter.Get()->GetCharacter().m_reserveData, 100);
    // The swapped model keeps the old one's place, not its facing.
    EXPECT_EQ(group->Serialize("B", 0),
              "B|0|2|5,0,-2,0,0,0,|4,0,-2,6,0,-2,5,0,-4,|4,0,-2,0,0,0,1,6,/6,0,-2,0,0,0,2,11,/"
              "5,0,-2,0,0,0,0,100,/|");

    // Fewer entries switch the rest off; they go at the next member step.
    group->m_arrNPCData.resize(1);
    Frame();
    EXPECT_EQ(Names(npc), std::vector<std::string>{"0:Prisoner_1"});
    // The surplus models were switched off by the frame before; this one destroys them, which the
    // child count shows.
    Frame();
    EXPECT_EQ(npc->childCount(), 1);
}

TEST_F(GroupAuthoringTest, AnUnknownBodyOrAMissingFakeModelIsLogged) {
    GroupA* group = MakeGroup<GroupA>(5, {});
    Frame();
    engine::LogCapture log;
    // No fake model exists for this body, so the entry stays in the list with an empty handle,
    // which the record writer then meets.
    group->m_arrNPCData.push_back({EuCharacter::eu_man, 0, {}});
    Frame();
    EXPECT_TRUE(log.Contains("invalid type"));
    EXPECT_EQ(group->trsNPC.Get()->childCount(), 0);
    // Cleared so that the next check sees what writing the record logs, not the message from the
    // rebuild.
    log.Clear();
    // The member without a model is left out, but the line keeps its shape, with empty fields for
    // the path and the members.
    EXPECT_EQ(group->Serialize("A", 0), "A|0|5|0,0,0,0,0,0,|||");
    EXPECT_TRUE(log.Contains("is null 0  eu_man  ocharacter is null"));
}

TEST_F(GroupAuthoringTest, NamesKeepTheirIndexBeforeTheColon) {
    // Whatever stands before the first colon is replaced. A name without a colon gets the index
    // put in front, and later colons belong to the name, so "3:a:b" becomes "0:a:b".
    EXPECT_EQ(BaseGroup::ChangeName(2, "0:Police_1"), "2:Police_1");
    EXPECT_EQ(BaseGroup::ChangeName(1, "Police_1(Clone)"), "1:Police_1(Clone)");
    EXPECT_EQ(BaseGroup::ChangeName(0, "3:a:b"), "0:a:b");
}

// The group with that many members still to be placed.
template <typename G>
G* Populated(G* group, int members) {
    // This adds entries alone, with empty handles. Callers run a few frames afterwards, since the
    // previews work on the models those frames build.
    for (int i = 0; i < members; ++i) group->m_arrNPCData.push_back({EuCharacter::eu_prisoner1, 0, {}});
    return group;
}

TEST_F(GroupAuthoringTest, ThePatrolPreviewWalksToTheEndAndBack) {
    GroupA* group = MakeGroup<GroupA>(1, {{0, 0, 0}, {6, 0, 0}});
    group->gameObject()->AddComponent<TestGroupA>();
    engine::Transform* npc = group->trsNPC.Get();
    // At 2 m/s it turns back within 1.5 m of either end.
    std::vector<float> xs;
    // At 2 m/s the way out to about x 4.5 and back to 1.5 is 7.5 m, or 3.75 s, so six seconds'
    // worth of frames hold a full return.
    for (int i = 0; i < 6 * 60; ++i) {
        Frame();
        xs.push_back(npc->position().x);
        ASSERT_NEAR(npc->position().y, 0, 1e-5f);
    }
    auto out = std::max_element(xs.begin(), xs.end());
    // It turns 1.5 m before the end at x 6, so the farthest reach is near 4.5. The margin of 0.1
    // on both sides leaves room for the length of one frame's step.
    EXPECT_GT(*out, 4.4f);
    EXPECT_LT(*out, 4.6f);
    // The search starts at the farthest point. Over the whole walk the smallest x would be the
    // start near 0, and the check would pass without any return.
    EXPECT_LT(*std::min_element(out, xs.end()), 1.6f) << "walked back";
}

TEST_F(GroupAuthoringTest, TheStandingPreviewPutsEachMemberOnItsOwnPoint) {
    // A fixed seed makes the random placing the same on each run.
    engine::Random::InitState(5);
    GroupB* group = Populated(MakeGroup<GroupB>(1, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}), 2);
    auto* preview = group->gameObject()->AddComponent<TestGroupB>();
    Frames(3);
    ASSERT_EQ(group->m_listCurUsedNPC.size(), 2u);
    // Called directly, so the positions read next come from this one draw. Two members on three
    // points must land on different ones.
    preview->RandomPosInPoints();
    const float a = group->m_listCurUsedNPC[0].Get()->transform()->position().x;
    const float b = group->m_listCurUsedNPC[1].Get()->transform()->position().x;
    EXPECT_NE(a, b);
    for (float x : {a, b}) EXPECT_TRUE(x == 0 || x == 2 || x == 4) << x;

    // More members than points: the rest stay where they are, said once.
    group->m_arrNPCData.push_back({EuCharacter::eu_prisoner1, 0, {}});
    group->m_arrNPCData.push_back({EuCharacter::eu_prisoner1, 0, {}});
    // Gives the two added entries their models, making four members for three points.
    Frame();
    engine::LogCapture log;
    preview->RandomPosInPoints();
    EXPECT_EQ(log.Count("fewer points than members"), 1);
}

TEST_F(GroupAuthoringTest, TheAreaPreviewScattersMembersInsideTheAreaApart) {
    engine::Random::InitState(9);
    // The area is a right triangle with legs of 6 m along x and z. A spot lies inside when x and z
    // are not negative and x + z is at most 6, which is what the checks below test.
    GroupC* group = Populated(MakeGroup<GroupC>(1, {{0, 0, 0}, {6, 0, 0}, {0, 0, 6}}), 4);
    Frames(3);
    engine::LogCapture log;
    // Added after the models exist, because the preview scatters the members in its first frame.
    group->gameObject()->AddComponent<TestGroupC>();
    Frame();
    std::vector<engine::Vector3> spots;
    for (const auto& m : group->m_listCurUsedNPC) spots.push_back(m.Get()->transform()->position());
    ASSERT_EQ(spots.size(), 4u);
    for (size_t i = 0; i < spots.size(); ++i) {
        EXPECT_GE(spots[i].x, -1e-4f);
        EXPECT_GE(spots[i].z, -1e-4f);
        EXPECT_LE(spots[i].x + spots[i].z, 6 + 1e-4f);
        // Compares a spot with the ones before it, so each pair is measured once.
        for (size_t j = 0; j < i; ++j) EXPECT_GE((spots[i] - spots[j]).magnitude(), TestGroupC::MIN_DISTANCE);
    }
    EXPECT_FALSE(log.Contains("no room"));

    // An area too small for its members gives up after a bounded number of draws.
    GroupC* tiny = Populated(MakeGroup<GroupC>(2, {{0, 0, 0}, {0.1f, 0, 0}, {0, 0, 0.1f}}), 3);
    Frames(3);
    tiny->gameObject()->AddComponent<TestGroupC>();
    Frame();
    // The first member has nobody to keep away from and finds a spot. The corners are at most 0.14
    // m apart, so the other two fail and are logged once each.
    EXPECT_EQ(log.Count("no room for every member"), 2);
}

}  // namespace
