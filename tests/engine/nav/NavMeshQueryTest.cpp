// Building the mesh from colliders, and sampling, paths and rays on it.
#include "NavFixture.h"

using namespace engine;

namespace {

// Builds a mesh from the fixture's room before each test, then asks it for nearest points, paths
// and straight rays. The numbers rest on the room's layout: a wall along x = 0 with a gap around z
// = 5, and a mesh that ends about 0.7 from the wall's middle. The mesh shows the colliders as they
// were when Build ran, so a test that changes the scene must build again before it asks.
class NavMeshQueryTest : public NavTest {
  protected:
    void SetUp() override {
        NavTest::SetUp();
        Room();
        ASSERT_TRUE(NavMesh::Build());
    }
};

TEST_F(NavMeshQueryTest, SamplingFindsTheFloorAndMissesOffTheMesh) {
    EXPECT_GT(NavMesh::polygonCount(), 0);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0.5f, 3}, hit, 1));
    EXPECT_NEAR(hit.position.x, -5, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0, 0.15f);
    EXPECT_TRUE(hit.hit);
    // Inside the middle wall: the mesh keeps the agent radius (0.5) clear of it.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.3f));
    // A reach of 2 gets past the 0.7 or so to the mesh's edge. Either side of the wall is about as
    // near, so the sign of x is left open.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 2));
    EXPECT_NEAR(std::abs(hit.position.x), 0.7f, 0.2f);
    EXPECT_NEAR(hit.distance, std::abs(hit.position.x), 0.15f);
    // Outside the room, on top of a wall, and high above the floor.
    EXPECT_FALSE(NavMesh::SamplePosition({15, 0, 0}, hit, 2));
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 8, 0}, hit, 2));
    // The same hit was filled by a successful call above, so a miss has to clear the flag.
    EXPECT_FALSE(hit.hit);
}

TEST_F(NavMeshQueryTest, APathGoesAroundTheWallThroughTheGap) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_TRUE(Approximately(path.corners.front(), {-5, 0, 0}, 0.2f));
    EXPECT_TRUE(Approximately(path.corners.back(), {5, 0, 0}, 0.2f));
    // Every leg crossing x = 0 crosses it inside the gap.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        Vector3 a = path.corners[i - 1], b = path.corners[i];
        // Ends on the same side do not cross. Skipping them also keeps b.x - a.x below from being
        // zero.
        if ((a.x < 0) == (b.x < 0)) continue;
        // Interpolates z where the leg meets x = 0: from (-1, 4) to (1, 5) in x and z, the factor
        // is 0.5 and z is 4.5.
        float z = a.z + (b.z - a.z) * (-a.x / (b.x - a.x));
        EXPECT_GT(z, 4.4f);
        EXPECT_LT(z, 5.6f);
    }
    // The straight line would be 10. Bending at about (-0.7, 4.5) and (0.7, 4.5) gives 6.2 + 1.4 +
    // 6.2, or about 13.8.
    EXPECT_GT(path.Length(), 13.0f);
    EXPECT_LT(path.Length(), 15.5f);
    // A straight run on one side has just its two ends.
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {30, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshQueryTest, RaysOnTheMeshStopAtItsEdges) {
    NavMeshHit hit;
    // True means the ray was stopped. It ends at the mesh's edge near x = -0.7, so it travelled 5
    // - 0.7 = 4.3, and the normal points back towards the start.
    EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit));
    EXPECT_NEAR(hit.position.x, -0.7f, 0.2f);
    EXPECT_NEAR(hit.normal.x, -1, 0.05f);
    EXPECT_NEAR(hit.distance, 4.3f, 0.2f);
    EXPECT_FALSE(NavMesh::Raycast({-5, 0, -5}, {-5, 0, 5}, hit));
    // An unblocked ray still fills in the hit, with the end point as its position.
    EXPECT_TRUE(Approximately(hit.position, {-5, 0, 5}, 1e-4f));
    EXPECT_FALSE(NavMesh::Raycast({-5, 0, 5}, {5, 0, 5}, hit));  // through the gap
}

TEST_F(NavMeshQueryTest, ModifiersAndLayersLeaveCollidersOut) {
    GameObject* door = Block("Door", {0, 1.5f, 5}, {0.4f, 3, 2});  // shuts the gap
    ASSERT_TRUE(NavMesh::Build());
    NavMeshPath path;
    NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path);
    // With the gap shut the far side cannot be reached, which is told apart from the invalid path
    // of an end off the mesh.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    door->AddComponent<NavMeshModifier>();
    ASSERT_TRUE(NavMesh::Build());
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // With the modifier off, only the layer mask of the next build can leave the door out.
    door->GetComponent<NavMeshModifier>()->SetEnabled(false);
    door->SetLayer(12);
    NavMeshBuildSettings s;
    s.includeLayers = ~(1 << 12);
    ASSERT_TRUE(NavMesh::Build(s));
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshQueryTest, NothingToBuildFromIsReported) {
    // Drops the room that SetUp built, so the new world has no colliders to build from.
    Engine::Reset();
    PhysicsModule::Install();
    NavModule::Install();
    LogCapture log;
    EXPECT_FALSE(NavMesh::Build());
    EXPECT_FALSE(NavMesh::isBuilt());
    EXPECT_TRUE(log.Contains("navigation mesh"));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5));
}

}  // namespace
