// The character controller against floors, walls, steps, slopes and ceilings.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/math/Mathf.h"

using namespace engine;

namespace {

// Drives a capsule with Move and SimpleMove and checks where it stops, which flags it returns and
// which touches ContactLog records. SetUp leaves the player settled on a floor at y = 0, and Walk
// then moves it the way a game would. Move acts at once, so the tests step the engine only to set
// a frame time. Expected positions come from a shape's face, the radius of 0.5 and the skin of
// 0.08 that the controller keeps clear.
class CharacterControllerTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ContactLog::Clear();
        Floor();
        player = GameObject::Create("Player");
        player->transform()->SetPosition({0, 0.5f, 0});
        cc = player->AddComponent<CharacterController>();
        // Half the height of 2 is 1, so the capsule's bottom sits at the transform and
        // Position().y is the height of the feet.
        cc->SetCenter({0, 1, 0});  // height 2, radius 0.5, skin 0.08, step 0.3, slope 45
        player->AddComponent<ContactLog>();
        Engine::Step(1.0f / 60);  // a frame time for the controller's velocity
        Settle();
    }
    // Lets the controller come down onto whatever is below it.
    void Settle() {
        // Comes down at most 2 m in all. The last move presses against the ground, which leaves
        // the controller grounded for the test.
        for (int i = 0; i < 10; ++i) cc->Move({0, -0.2f, 0});
    }
    // Walks `frames` moves of `step` (metres) plus a little gravity, as the game's motor does.
    int Walk(const Vector3& step, int frames) {
        int flags = 0;
        // The downward part is added only while the last move left the controller off the ground.
        // The flags returned are those of the final move alone.
        for (int i = 0; i < frames; ++i)
            flags = cc->Move(step + Vector3{0, cc->isGrounded() ? 0.0f : -0.1f, 0});
        return flags;
    }
    Vector3 Position() const { return player->transform()->position(); }
    // A ramp rising along +z from z = 2, `degrees` steep, 4 m wide.
    void Ramp(float degrees) {
        // The rise over the 6 m run is about 3.46 at 30 degrees and 10.4 at 60.
        float run = 6, rise = run * std::tan(degrees * Mathf::Deg2Rad);
        GameObject* go = GameObject::Create("Ramp");
        go->AddComponent<MeshCollider>()->SetTriangles(
            {{-2, 0, 2}, {-2, rise, 2 + run}, {2, rise, 2 + run}, {2, 0, 2}}, {0, 1, 2, 0, 2, 3});
    }

    GameObject* player = nullptr;
    CharacterController* cc = nullptr;
};

TEST_F(CharacterControllerTest, LandsOnTheFloorAndReportsBelowWithATouch) {
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_EQ(cc->collisionFlags(), CollisionFlags::Below);
    EXPECT_NEAR(Position().y, cc->skinWidth(), 1e-3f);  // hovers by the skin
    ASSERT_FALSE(ContactLog::hits.empty());
    const ControllerColliderHit& hit = ContactLog::hits.back();
    EXPECT_EQ(hit.gameObject->name(), "Floor");
    EXPECT_EQ(hit.controller, cc);
    EXPECT_TRUE(Approximately(hit.normal, {0, 1, 0}, 1e-3f));
    // The direction is of unit length, although the moves that caused the touch were 0.2 long.
    EXPECT_TRUE(Approximately(hit.moveDirection, {0, -1, 0}, 1e-4f));
    // Standing still touches nothing; walking on keeps the ground.
    EXPECT_EQ(cc->Move({0, 0, 0}), CollisionFlags::None);
    // Touches the floor again after the empty move, so the level move that follows starts from
    // contact and should still report Below.
    cc->Move({0, -0.01f, 0});
    EXPECT_EQ(cc->Move({0.1f, 0, 0}), CollisionFlags::Below);
    EXPECT_NEAR(Position().y, cc->skinWidth(), 1e-3f);
}

TEST_F(CharacterControllerTest, StopsAtWallsAndSlidesAlongThem) {
    Box("Wall", {0, 1, 3}, {10, 2, 1});  // face at z = 2.5
    int flags = Walk({0, 0, 0.2f}, 30);
    EXPECT_EQ(flags, CollisionFlags::Sides | CollisionFlags::Below);
    // 30 moves of 0.2 would go 6 m. The wall stops the centre at 2.5 - 0.5 - 0.08 = 1.92.
    EXPECT_NEAR(Position().z, 2.5f - 0.5f - cc->skinWidth(), 2e-3f);
    // Into the wall at an angle: the part along it remains.
    float x = Position().x;
    Walk({0.1f, 0, 0.2f}, 10);
    // 10 moves of 0.1 along x lose nothing to the wall.
    EXPECT_NEAR(Position().x - x, 1.0f, 0.02f);
    EXPECT_NEAR(Position().z, 2.5f - 0.5f - cc->skinWidth(), 2e-3f);
    int wallHits = 0;
    // The log also holds touches of the floor, so the wall's are picked out by name.
    for (auto& h : ContactLog::hits) wallHits += h.gameObject->name() == "Wall";
    EXPECT_GT(wallHits, 10);
    EXPECT_NEAR(cc->velocity().x, 6.0f, 0.01f);  // 0.1 m in a 1/60 s frame
    EXPECT_NEAR(cc->velocity().z, 0.0f, 0.01f);
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffset) {
    Box("LowStep", {-3, 0.1f, 4}, {4, 0.2f, 4});   // 0.2 high: climbed
    Box("HighStep", {3, 0.25f, 4}, {4, 0.5f, 4});  // 0.5 high: a wall
    player->transform()->SetPosition({-3, 0.1f, 0});
    Settle();
    Walk({0, 0, 0.1f}, 40);
    EXPECT_NEAR(Position().y, 0.2f + cc->skinWidth(), 0.01f);
    // 40 moves of 0.1 end near z = 4, still on top of the step, which runs from z = 2 to 6.
    EXPECT_GT(Position().z, 3.0f);
    player->transform()->SetPosition({3, 0.1f, 0});
    Settle();
    int flags = Walk({0, 0, 0.1f}, 40);
    EXPECT_EQ(flags, CollisionFlags::Sides | CollisionFlags::Below);
    // Held off the step's top edge (z = 2, y = 0.5) by about the skin.
    Vector3 lowerSphere = Position() + Vector3{0, 0.5f, 0};
    // The lower sphere's centre is one radius above the feet. The step's edge is level with it but
    // for the skin, so the round bottom must stay 0.58 from the edge.
    EXPECT_NEAR(Vector3::Distance(lowerSphere, {3, 0.5f, 2}), 0.5f + cc->skinWidth(), 0.01f);
    EXPECT_LT(Position().y, 0.1f);
}

TEST_F(CharacterControllerTest, WalksUpGentleSlopesButNotSteepOnes) {
    Ramp(30);
    Walk({0, 0, 0.1f}, 50);
    // The 5 m walk leaves about 3 m for the ramp, which would lift the feet by about 1.7.
    EXPECT_GT(Position().y, 1.0f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(ContactLog::hits.back().normal.y, std::cos(30 * Mathf::Deg2Rad), 0.01f);
    // Starts over in a fresh world, so the two ramps never overlap. SetUp also replaces player and
    // cc, which pointed into the old world.
    Engine::Reset();
    SetUp();
    Ramp(60);
    int flags = Walk({0, 0, 0.1f}, 50);
    EXPECT_LT(Position().y, 0.5f);
    EXPECT_LT(Position().z, 2.5f);
    // Tests the one bit, since other flags may be set along with it.
    EXPECT_NE(flags & CollisionFlags::Sides, 0);
}

TEST_F(CharacterControllerTest, ReportsCeilingsAbove) {
    Box("Ceiling", {0, 3, 0}, {4, 1, 4});  // underside at 2.5
    int flags = cc->Move({0, 1, 0});
    EXPECT_NE(flags & CollisionFlags::Above, 0);
    // The head is 2 above the feet and stops at 2.42, though the full move would have taken it
    // past 3.
    EXPECT_NEAR(Position().y + 2, 2.5f - cc->skinWidth(), 2e-3f);
}

TEST_F(CharacterControllerTest, IgnoresWhatItsLayerDoesNotCollideWithAndTriggers) {
    Box("Fence", {0, 1, 3}, {10, 2, 1}, 17);
    Box("Zone", {0, 1, 6}, {10, 2, 1})->GetComponent<Collider>()->SetIsTrigger(true);
    Physics::IgnoreLayerCollision(0, 17);
    Walk({0, 0, 0.2f}, 50);
    // 50 moves of 0.2 make 10 m, through both the fence and the trigger behind it.
    EXPECT_GT(Position().z, 9.0f);
    Physics::IgnoreLayerCollision(0, 17, false);
    Walk({0, 0, -0.2f}, 50);
    // With the layers colliding again, the way back ends at the fence's far face: 3.5 + 0.5 + 0.08
    // = 4.08.
    EXPECT_NEAR(Position().z, 3.5f + 0.5f + cc->skinWidth(), 2e-3f);
}

TEST_F(CharacterControllerTest, AnInactiveControllerDoesNotMove) {
    cc->SetEnabled(false);
    LogCapture log;
    Vector3 before = Position();
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Position(), before);
    EXPECT_TRUE(log.Contains("Player"));
    cc->SetEnabled(true);
    EXPECT_EQ(cc->Move({1, -0.1f, 0}), CollisionFlags::Below);
    EXPECT_NEAR(Position().x, before.x + 1, 1e-4f);
}

TEST_F(CharacterControllerTest, SimpleMoveAppliesGravity) {
    player->transform()->SetPosition({0, 3, 0});
    Engine::Step(1.0f / 60);
    // The argument is a speed, not a distance: 120 calls at 1/60 s are 2 s, so about 2 m at 1 m/s.
    // The fall from 3 m takes about 0.8 s of that.
    for (int i = 0; i < 120; ++i) cc->SimpleMove({1, 0, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Position().y, cc->skinWidth(), 0.01f);
    EXPECT_GT(Position().x, 1.5f);
}

TEST_F(CharacterControllerTest, PushesOutOfBodiesThatMoveIntoIt) {
    GameObject* door = Box("Door", {0, 1, 2}, {2, 2, 0.2f});
    door->AddComponent<Rigidbody>()->SetIsKinematic(true);
    door->transform()->SetPosition({0, 1, 0.3f});  // swings into the capsule
    // The move is straight down, so any change in z comes from being pushed out. The door's near
    // face is at 0.3 - 0.1 = 0.2, which puts the centre at -0.3 or less.
    cc->Move({0, -0.05f, 0});
    EXPECT_LT(Position().z, 0.3f - 0.1f - 0.5f + 1e-3f);
}

}  // namespace
