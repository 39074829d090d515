// Agents on the test room's mesh: reaching a destination around the wall, stopping and resuming,
// warping, following transforms moved by other code, and sharing the room.
#include <algorithm>
#include <cmath>
#include <vector>

#include "NavFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class NavMeshAgentTest : public NavTest {
  protected:
    void SetUp() override {
        NavTest::SetUp();
        Room();
        ASSERT_TRUE(NavMesh::Build());
    }
    // Steps frames until the agent has arrived (or the time runs out); returns the seconds taken.
    float WalkUntilArrived(NavMeshAgent* agent, float limit = 20) {
        float t = 0;
        while (t < limit) {
            Frames(1);
            t += 1.0f / 60;
            if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance() + 0.05f &&
                agent->velocity().magnitude() < 0.05f)
                break;
        }
        return t;
    }
};

TEST_F(NavMeshAgentTest, ReachesTheDestinationThroughTheGap) {
    NavMeshAgent* agent = Agent("Guard", {-5, 0, 0});
    agent->SetStoppingDistance(0.5f);
    Frames(1);
    ASSERT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(agent->remainingDistance(), 0);
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    float crossedAt = 100, lastX = -5;
    std::vector<float> remaining;
    float t = 0;
    while (t < 20) {
        Frames(1);
        t += 1.0f / 60;
        Vector3 p = agent->transform()->position();
        if (lastX < 0 && p.x >= 0) crossedAt = p.z;
        lastX = p.x;
        if (!agent->pathPending()) remaining.push_back(agent->remainingDistance());
        if (remaining.size() > 2 && remaining.back() <= 0.55f && agent->velocity().magnitude() < 0.05f) break;
    }
    EXPECT_LT(t, 10.0f);  // about 14 m at 3.5 m/s
    EXPECT_GT(crossedAt, 4.3f);
    EXPECT_LT(crossedAt, 5.7f);
    ASSERT_GT(remaining.size(), 10u);
    EXPECT_GT(remaining.front(), 13.0f);
    EXPECT_LE(remaining.back(), 0.55f);
    for (size_t i = 1; i < remaining.size(); ++i) EXPECT_LE(remaining[i], remaining[i - 1] + 0.05f) << i;
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(Vector3::Distance(agent->transform()->position(), {5, 0, 0}), 0.5f, 0.1f);
    // It faces the way it walked: the last leg runs from the gap (x = 0, z = 5) to the target.
    Vector3 heading = agent->transform()->forward();
    EXPECT_GT(Vector3::Dot(heading, Vector3{5, 0, -5}.normalized()), 0.8f);
}

TEST_F(NavMeshAgentTest, ChasingAMovingTargetKeepsThePathReady) {
    NavMeshAgent* agent = Agent("Dog", {-8, 0, -8});
    agent->SetStoppingDistance(1);
    Vector3 prey{-9, 0, 8};
    agent->SetDestination(prey);
    Frames(5);
    ASSERT_FALSE(agent->pathPending());
    int pendingFrames = 0;
    for (int f = 0; f < 400; ++f) {
        prey.x += 0.01f;  // the prey walks east along the north wall
        if (!agent->pathPending()) agent->SetDestination(prey);
        pendingFrames += agent->pathPending();
        Frames(1);
    }
    EXPECT_EQ(pendingFrames, 0);
    EXPECT_TRUE(Approximately(agent->destination(), prey, 0.2f));
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), prey), 1.2f);
}

TEST_F(NavMeshAgentTest, StopsAndResumesKeepingItsPath) {
    NavMeshAgent* agent = Agent("Guard", {-5, 0, -5});
    agent->SetDestination({-5, 0, 7});
    Frames(60);
    Vector3 before = agent->transform()->position();
    EXPECT_GT(before.z, -3.5f);
    agent->SetIsStopped(true);
    Frames(60);  // brakes, then stands
    Vector3 stopped = agent->transform()->position();
    Frames(30);
    EXPECT_TRUE(Approximately(agent->transform()->position(), stopped, 1e-4f));
    EXPECT_LT(agent->velocity().magnitude(), 1e-3f);
    EXPECT_TRUE(agent->hasPath());
    agent->SetIsStopped(false);
    WalkUntilArrived(agent);
    EXPECT_NEAR(agent->transform()->position().z, 7, 0.1f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
}

TEST_F(NavMeshAgentTest, AWalkerSteersAroundAStandingAgentAfterAStop) {
    NavMeshAgent* standing = Agent("Standing", {-5, 0, -2});
    NavMeshAgent* walker = Agent("Walker", {-5, 0, -8});
    Frames(1);
    Vector3 stood = standing->transform()->position();
    ASSERT_TRUE(walker->SetDestination({-5, 0, 4}));
    Frames(40);
    walker->SetIsStopped(true);  // stands with its path: steering still runs, at no speed
    Frames(30);
    walker->SetIsStopped(false);
    float closest = 100, t = 0;
    while (t < 10 && walker->transform()->position().z < 3.9f) {
        Frames(1);
        t += 1.0f / 60;
        closest = std::min(closest, Vector3::Distance(walker->transform()->position(), stood));
    }
    EXPECT_GT(walker->transform()->position().z, 3.9f);
    // It went round: neither bumped into the other nor pushed it aside.
    EXPECT_GT(closest, 1.0f);
    EXPECT_LT(Vector3::Distance(standing->transform()->position(), stood), 0.01f);
}

TEST_F(NavMeshAgentTest, WarpsOntoTheMeshAndRefusesPointsOffIt) {
    NavMeshAgent* agent = Agent("Guard", {-5, 0, 0});
    agent->SetBaseOffset(0.1f);
    agent->SetDestination({5, 0, 0});
    Frames(10);
    ASSERT_TRUE(agent->Warp({5, 0.3f, -5}));
    EXPECT_NEAR(agent->transform()->position().x, 5, 1e-3f);
    EXPECT_NEAR(agent->transform()->position().y, 0.1f, 0.15f);  // on the surface, plus the offset
    EXPECT_FALSE(agent->hasPath());
    Frames(10);
    EXPECT_NEAR(agent->transform()->position().x, 5, 1e-3f);  // no path: it stays
    EXPECT_FALSE(agent->Warp({40, 0, 0}));
    ASSERT_TRUE(agent->SetDestination({5, 0, 5}));
    WalkUntilArrived(agent);
    EXPECT_NEAR(agent->transform()->position().z, 5, 0.1f);
}

TEST_F(NavMeshAgentTest, FollowsItsTransformWhenOtherCodeMovesIt) {
    NavMeshAgent* agent = Agent("Guard", {-5, 0, 0});
    agent->SetDestination({-5, 0, -8});
    Frames(40);
    // A nudge sideways (a push, a physics correction) keeps the agent going at speed.
    float speed = agent->velocity().magnitude();
    ASSERT_GT(speed, 2.0f);
    agent->transform()->Translate({0.3f, 0, 0}, true);
    float x = agent->transform()->position().x;
    Frames(1);
    EXPECT_NEAR(agent->transform()->position().x, x, 0.1f);
    EXPECT_GT(agent->velocity().magnitude(), speed - 0.5f);
    agent->SetDestination({-8, 0, 0});
    Frames(20);
    agent->transform()->SetPosition({5, 0, -5});  // put on the other side by game code
    Frames(1);
    EXPECT_NEAR(agent->transform()->position().x, 5, 0.2f);
    WalkUntilArrived(agent);  // still heading for its destination, now through the gap
    EXPECT_NEAR(agent->transform()->position().x, -8, 0.1f);

    // An agent that does not write the transform simulates on; the transform stays.
    agent->SetUpdatePosition(false);
    Vector3 held = agent->transform()->position();
    agent->SetDestination({-8, 0, -6});
    Frames(90);
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_LT(agent->nextPosition().z, -2.0f);
}

TEST_F(NavMeshAgentTest, AgentsOffTheMeshAreReported) {
    LogCapture log;
    NavMeshAgent* agent = Agent("Lost", {40, 0, 40});
    Frames(2);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_EQ(log.Count("Lost"), 1);  // once, not every frame
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    EXPECT_TRUE(log.Contains("SetDestination"));
    agent->transform()->SetPosition({-5, 0, 0});
    Frames(1);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({-5, 0, 5}));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({-5, 0, 5}));
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, TwoRunsOfACrowdGiveTheSamePositions) {
    auto run = [] {
        Engine::Reset();
        PhysicsModule::Install();
        NavModule::Install();
        Room();
        NavMesh::Build();
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 8; ++i) {
            agents.push_back(Agent("A", {-8.0f + i % 4, 0, -6.0f + 1.5f * (i / 4)}));
            agents.back()->SetRadius(0.4f);
        }
        Frames(1);
        for (size_t i = 0; i < agents.size(); ++i) agents[i]->SetDestination({6.0f - i % 3, 0, -4.0f + i});
        for (int f = 0; f < 900; ++f) Engine::Step(f % 2 ? 1.0f / 60 : 1.0f / 45);
        std::vector<float> out;
        for (auto* a : agents) {
            Vector3 p = a->transform()->position();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    std::vector<float> first = run();
    std::vector<float> second = run();
    EXPECT_EQ(first, second);
    EXPECT_GT(first[0], 0);  // they crossed over
}

TEST_F(NavMeshAgentTest, AScenesSettingsBuildItsMeshWhenItLoads) {
    SceneManager::SetBuildList({"NavRoom", "Bare"});
    ASSERT_TRUE(SceneManager::LoadScene("NavRoom"));
    Frames(1);  // the switch is made as the next frame begins
    ASSERT_TRUE(NavMesh::isBuilt());
    EXPECT_EQ(NavMesh::settings().agentRadius, 0.3f);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 2));
    EXPECT_NEAR(std::abs(hit.position.x), 0.5f, 0.15f);  // 0.2 half-wall + 0.3 radius
    auto* agent = GameObject::Find("Guard")->GetComponent<NavMeshAgent>();
    EXPECT_EQ(agent->speed(), 5);
    EXPECT_EQ(agent->stoppingDistance(), 1);
    EXPECT_TRUE(agent->isOnNavMesh());
    // A scene without settings builds with the defaults on first need.
    ASSERT_TRUE(SceneManager::LoadScene("Bare"));
    Frames(1);
    EXPECT_FALSE(NavMesh::isBuilt());
    ASSERT_TRUE(NavMesh::SamplePosition({1, 0, 1}, hit, 1));
    EXPECT_EQ(NavMesh::settings().agentRadius, 0.5f);
}

}  // namespace
