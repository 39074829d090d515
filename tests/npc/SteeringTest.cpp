// Steering over a real navigation mesh: a pursuer goes round a wall to reach the player, its speed
// tiers and clips follow the distance left, and a target on its own spot gives no bad destination.
#include <cmath>

#include "NpcFixture.h"
#include "characters/animation/AnimControl.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/nav/FindPath.h"
#include "npc/nav/PathGuide.h"
#include "npc/nav/PathPoint.h"

using FSM::EuStateID;

namespace {

// One NaN or infinite component is enough to fail, as when a direction of zero length is
// normalised by dividing by it.
bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST_F(NpcTest, PursuerGoesRoundAWallToThePlayerAndAttacks) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(8);
    // The wall covers x from -4 to 4 and z from 4.8 to 5.2, straight between the NPC and the
    // player. It must stand before the mesh is built, or the path would lead through it.
    wall->transform()->SetPosition({0, 1.5f, 5});
    wall->AddComponent<engine::BoxCollider>()->SetSize({8, 3, 0.4f});
    ASSERT_TRUE(engine::NavMesh::Build());
    PlacePlayer({0, 0, 10});
    AIController* npc = Npc({0, 0, 0}, 0, 100);
    ASSERT_EQ(npc->CurrentStateID(), EuStateID::eu_persuit);
    float widest = 0;
    bool throughWall = false;
    bool ranQuick = false;
    // Runs at most 720 frames and stops as soon as the pursuit ends, so a pursuer that gets stuck
    // fails the state check below instead of hanging the test.
    for (int i = 0; i < 60 * 12 && npc->CurrentStateID() == EuStateID::eu_persuit; ++i) {
        Frame();
        const engine::Vector3 p = npc->transform()->position();
        ASSERT_TRUE(Finite(p));
        widest = std::max(widest, std::fabs(p.x));
        // Counts as inside the wall only up to 3.8, a little short of its end at 4, so cutting
        // close round the corner is not taken for a pass through it.
        if (std::fabs(p.z - 5) < 0.2f && std::fabs(p.x) < 3.8f) throughWall = true;
        // Sampled on each frame, since the quick run is played only while the player is far and is
        // over by the time the NPC attacks.
        if (npc->GetAnimControl()->IsPlayingAnim(EuCharacterAnim::eu_run_quick)) ranQuick = true;
    }
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_attack);
    EXPECT_FALSE(throughWall);
    EXPECT_GT(widest, 4.0f);  // round the end of the wall
    EXPECT_TRUE(ranQuick);    // far off it runs at its quickest
    EXPECT_LT(engine::Vector3::Distance(npc->transform()->position(), player->transform()->position()), 2.3f);
}

TEST_F(NpcTest, SteeringSkipsATargetOnItsOwnSpot) {
    AIController* npc = Npc({0, 0, 0}, 0, 1);
    FindPath* path = npc->GetComponent<FindPath>();
    ASSERT_NE(path, nullptr);
    // The NPC's own transform is the target, so the distance is zero and there is no direction to
    // steer in. Position, destination, last target and facing must all stay finite.
    path->EnterPersuitState(FindPath::EuFindPathType::eu_pursuit, EuWeaponType::eu_bare_handed,
                            npc->transform(), 1);
    Frames(10);
    EXPECT_TRUE(Finite(npc->transform()->position()));
    EXPECT_TRUE(Finite(path->Agent()->destination()));
    EXPECT_TRUE(Finite(path->LastTargetPos()));
    EXPECT_TRUE(Finite(npc->transform()->forward()));
    path->QuitState();
    EXPECT_FALSE(path->IsStarted());
    // Read after the first stop, so the comparison covers only what the second QuitState does.
    const float speed = path->Agent()->speed();
    path->QuitState();  // a stopped steering is left as it is
    EXPECT_FLOAT_EQ(path->Agent()->speed(), speed);
}

TEST_F(NpcTest, StoppedAgentStandsAndTheDeadStopSteering) {
    ASSERT_TRUE(engine::NavMesh::Build());
    PlacePlayer({0, 0, 12});
    AIController* npc = Npc({0, 0, 0}, 0, 100);
    FindPath* path = npc->GetComponent<FindPath>();
    ASSERT_NE(path, nullptr);
    Frames(30);
    EXPECT_TRUE(path->IsStarted());
    // The damage is far more than needed to kill at once. The running steering has to be off one
    // frame later, or the body would go on after the player.
    npc->GetHit(EuHitWay::eu_barehand, 10000);
    Frame();
    EXPECT_FALSE(path->IsStarted());
    EXPECT_EQ(npc->CurrentStateID(), EuStateID::eu_dead);
}

}  // namespace

namespace {

TEST_F(GameTest, GuideArrowsEveryThreeMetresReusedByShorterLines) {
    PathGuide guide;
    // A line of 8 m gives two arrows, at 0 and 3 m, and none at 6: the count is the whole number
    // of 3 m steps, with at least one arrow.
    guide.DrawLine({0, 0, 0}, {0, 0, 8});
    ASSERT_EQ(guide.Arrows().size(), 2u);
    EXPECT_EQ(guide.Arrows()[0]->transform()->position(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(guide.Arrows()[1]->transform()->position(), engine::Vector3(0, 0, 3));
    EXPECT_NEAR(guide.Arrows()[1]->transform()->forward().z, 1, 1e-5f);
    guide.DrawLine({1, 0, 0}, {3, 0, 0});  // 2 m: one arrow at the start, the other off
    ASSERT_EQ(guide.Arrows().size(), 2u);
    EXPECT_EQ(guide.Arrows()[0]->transform()->position(), engine::Vector3(1, 0, 0));
    EXPECT_TRUE(guide.Arrows()[0]->activeSelf());
    // The spare arrow is switched off, not removed, so the list keeps its size and a longer line
    // can use it again.
    EXPECT_FALSE(guide.Arrows()[1]->activeSelf());
    guide.DrawLine({5, 0, 5}, {5, 0, 5});  // no direction: still one arrow at the start
    EXPECT_EQ(guide.Arrows()[0]->transform()->position(), engine::Vector3(5, 0, 5));
}

TEST_F(GameTest, PathPointsTakeTheCubesByNumber) {
    engine::GameObject* root = engine::GameObject::Create("Path");
    // The names are out of order, so a component that took the children as they come would put
    // Cube2 first. Cube1, at x 2, belongs in slot 0 and Cube2, at x 1, in slot 1.
    const char* names[] = {"Cube2", "Cube1", "Cube9"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* child = engine::GameObject::Create(names[i]);
        child->transform()->SetParent(root->transform(), false);
        child->transform()->SetPosition({static_cast<float>(i + 1), 0, 0});
    }
    // Must exist before the component is added, because the children are read at that moment.
    engine::LogCapture log;
    PathPoint* points = root->AddComponent<PathPoint>();
    // There is one slot for each child, so three here. Cube9 would need the ninth, so it is logged
    // and left out.
    ASSERT_EQ(points->m_arrPoint.size(), 3u);
    EXPECT_EQ(points->m_arrPoint[0], engine::Vector3(2, 0, 0));
    EXPECT_EQ(points->m_arrPoint[1], engine::Vector3(1, 0, 0));
    EXPECT_TRUE(log.Contains("path point out of range: Cube9"));
}

}  // namespace
