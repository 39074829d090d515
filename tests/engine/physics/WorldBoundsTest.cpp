// Values the physics library cannot take, handed straight to the engine: a place, size or move that
// is not finite or lies beyond the world's bounds leaves the object out of the world (with a log
// line) or is refused, and rays through the rest of the world go on working.
#include <limits>
#include <string>

#include "PhysicsFixture.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
const float kBadValues[] = {kInf, -kInf, kNan, 1e30f, 1e18f, 3e38f, 2e5f};

class WorldBoundsTest : public PhysicsTest {
  protected:
    // A crowd of boxes, enough that the rays' trees are rebalanced when a ray comes, and a wall the
    // rays below must keep hitting.
    static void Crowd() {
        for (int i = 0; i < 48; ++i)
            Box("Crowd" + std::to_string(i),
                {static_cast<float>(i % 8) * 2, 5, static_cast<float>(i / 8) * 2}, {1, 1, 1});
        Box("Wall", {0, 0, 10}, {4, 4, 1});
    }
    // Rays the way a follow camera casts them, each frame.
    static void RaysStillHitTheWall() {
        for (int i = 0; i < 5; ++i) {
            Steps();
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
            EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
            EXPECT_EQ(Physics::RaycastAll({0, 5, -1}, {0, 0, 1}, 20).size(), 6u);
            EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.5f));
        }
    }
};

TEST_F(WorldBoundsTest, PlacesBeyondTheBoundsLeaveTheObjectOutUntilItComesBack) {
    // A static box born there, a controller and a kinematic body moved there, a child carried there
    // by its parent, one after the other, every bad value.
    for (float bad : kBadValues) {
        SCOPED_TRACE(bad);
        Engine::Reset();
        PhysicsModule::Install();
        Crowd();
        Steps();
        LogCapture log;
        Box("Born", {bad, 0, 0}, {1, 1, 1});
        GameObject* player = GameObject::Create("Player");
        player->AddComponent<CharacterController>();
        GameObject* body = Box("Body", {0, 0, 5}, {1, 1, 1});
        body->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* parent = GameObject::Create("Parent");
        Ball("Child", {0, 0, 0}, 0.5f)->transform()->SetParent(parent->transform(), false);
        Steps();
        player->transform()->SetPosition({0, bad, 0});
        body->transform()->SetPosition({0, 0, bad});
        parent->transform()->SetPosition({bad, bad, 0});
        RaysStillHitTheWall();
        for (const char* name : {"Born", "Player", "Body", "Child"})
            EXPECT_EQ(log.Count(std::string("physics: ") + name + " left out of the world"), 1) << name;
        // Each moves among the rest again once it stands somewhere that fits.
        player->transform()->SetPosition({0, 0, 3});
        body->transform()->SetPosition({0, 0, 5});
        parent->transform()->SetPosition({0, 0, 7});
        Steps();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20));
        EXPECT_EQ(hit.collider->gameObject()->name(), "Player");
        EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 20).size(), 4u);
    }
}

TEST_F(WorldBoundsTest, SizesBeyondTheBoundsLeaveTheObjectOut) {
    for (float bad : kBadValues) {
        SCOPED_TRACE(bad);
        Engine::Reset();
        PhysicsModule::Install();
        Crowd();
        LogCapture log;
        Box("Huge", {0, 0, 5}, {1, bad, 1});
        Ball("Ball", {0, 0, 5}, bad);
        GameObject* player = GameObject::Create("Player");
        player->transform()->SetPosition({0, 0, 5});
        player->AddComponent<CharacterController>()->SetRadius(bad);
        GameObject* scaled = Box("Scaled", {0, 0, 5}, {1, 1, 1});
        scaled->transform()->SetLocalScale({bad, 1, 1});
        // A dynamic body whose child stands far from it.
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetPosition({0, 0, 5});
        Box("Far", {0, 0, 0}, {1, 1, 1})->transform()->SetParent(body->transform(), false);
        body->transform()->GetChild(0)->SetLocalPosition({0, bad, 0});
        body->AddComponent<Rigidbody>();
        RaysStillHitTheWall();
        for (const char* name : {"Huge", "Ball", "Scaled", "Body"})
            EXPECT_TRUE(log.Contains(std::string("physics: ") + name + " left out of the world")) << name;
        // A controller left out meets nothing and moves where it is told.
        EXPECT_EQ(player->GetComponent<CharacterController>()->Move({0, 0, 1}), CollisionFlags::None);
    }
}

TEST_F(WorldBoundsTest, MovesAndSpeedsBeyondTheBoundsAreRefused) {
    Crowd();
    GameObject* go = Box("Body", {3, 0, 5}, {1, 1, 1});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    GameObject* kin = Box("Kinematic", {-3, 0, 7}, {1, 1, 1});
    auto* krb = kin->AddComponent<Rigidbody>();
    krb->SetIsKinematic(true);
    Steps();
    for (float bad : kBadValues) {
        SCOPED_TRACE(bad);
        LogCapture log;
        rb->SetVelocity({bad, 0, 0});
        rb->SetAngularVelocity({0, bad, 0});
        rb->AddForce({0, 0, bad}, ForceMode::VelocityChange);
        rb->AddTorque({bad, 0, 0});
        krb->MovePosition({0, bad, 7});
        EXPECT_EQ(log.Count("physics: velocity of Body refused"), 1);
        EXPECT_EQ(log.Count("physics: angular velocity of Body refused"), 1);
        EXPECT_EQ(log.Count("physics: force of Body refused"), 1);
        EXPECT_EQ(log.Count("physics: torque of Body refused"), 1);
        EXPECT_EQ(log.Count("physics: move of Kinematic refused"), 1);
        RaysStillHitTheWall();
        EXPECT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, 20));
        EXPECT_TRUE(Physics::Raycast({-3, 0, 0}, {0, 0, 1}, 20));
        EXPECT_EQ(go->transform()->position(), Vector3(3, 0, 5));
        EXPECT_EQ(kin->transform()->position(), Vector3(-3, 0, 7));
    }
}

}  // namespace
