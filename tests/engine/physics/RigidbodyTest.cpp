// Rigid bodies: gravity, forces, kinematic moves, freeze constraints as the game sums them,
// continuous collision against thin walls, bodies carrying child colliders.
#include "PhysicsFixture.h"

using namespace engine;

namespace {

class RigidbodyTest : public PhysicsTest {
  protected:
    Rigidbody* DynamicBall(const std::string& name, const Vector3& at, float radius = 0.5f) {
        return Ball(name, at, radius)->AddComponent<Rigidbody>();
    }
};

TEST_F(RigidbodyTest, GravityAccumulatesUnlessSwitchedOff) {
    Rigidbody* falling = DynamicBall("Falling", {0, 100, 0});
    Rigidbody* floating = DynamicBall("Floating", {5, 100, 0});
    floating->SetUseGravity(false);
    Steps(50);  // one second
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(falling->transform()->position().y, 100 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(floating->transform()->position().y, 100);
    Physics::SetGravity({0, 0, 0});
    Vector3 before = falling->velocity();
    Steps(5);
    EXPECT_TRUE(Approximately(falling->velocity(), before, 1e-3f));
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        Vector3 amount;
        Vector3 expected;  // velocity after one 0.02 s step, mass 2
    };
    const Case cases[] = {
        {ForceMode::Impulse, {4, 0, 0}, {2, 0, 0}},
        {ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}},
        {ForceMode::Force, {100, 0, 0}, {1, 0, 0}},
        {ForceMode::Acceleration, {100, 0, 0}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = DynamicBall("Ball", {0, 0, 0});
        rb->SetMass(2);
        rb->AddForce(c.amount, c.mode);
        Steps();
        EXPECT_TRUE(Approximately(rb->velocity(), c.expected, 1e-3f)) << static_cast<int>(c.mode);
        rb->gameObject()->SetActive(false);
    }
}

TEST_F(RigidbodyTest, ConstraintSumsFreezeTheNamedAxes) {
    struct Case {
        int constraints;
        bool movesX, movesY, turns;
    };
    const Case cases[] = {
        {0, true, true, true},
        {116, true, false, false},   // rotations and position Y
        {126, false, false, false},  // everything
        {122, false, true, false},   // rotations, positions X and Z
    };
    float x = 0;
    for (const Case& c : cases) {
        Rigidbody* rb = DynamicBall("Ball", {x, 10, 0});
        rb->SetConstraints(c.constraints);
        EXPECT_EQ(rb->constraints(), c.constraints);
        rb->SetVelocity({3, 0, 0});
        rb->SetAngularVelocity({0, 5, 0});
        Steps(10);
        Vector3 p = rb->transform()->position();
        EXPECT_EQ(std::abs(p.x - x) > 0.1f, c.movesX) << c.constraints;
        EXPECT_EQ(p.y < 9.9f, c.movesY) << c.constraints;
        EXPECT_EQ(Quaternion::Angle(rb->transform()->rotation(), Quaternion::identity()) > 1, c.turns)
            << c.constraints;
        x += 20;
    }
    Rigidbody* rb = DynamicBall("Camera", {0, 0, 0});
    rb->SetFreezeRotation(true);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(rb->freezeRotation());
}

TEST_F(RigidbodyTest, KinematicBodiesMoveWhereToldAndPushDynamicOnes) {
    Floor();
    GameObject* pusher = Box("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
    Rigidbody* kin = pusher->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    Rigidbody* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1})->AddComponent<Rigidbody>();
    Steps(5);
    kin->MovePosition({-2.5f, 0.5f, 0});
    EXPECT_EQ(pusher->transform()->position().x, -3);  // takes effect at the step
    Steps();
    EXPECT_NEAR(pusher->transform()->position().x, -2.5f, 1e-5f);
    EXPECT_NEAR(kin->velocity().x, 25.0f, 0.1f);  // 0.5 m in one 0.02 s step
    for (int i = 0; i < 50; ++i) {
        kin->MovePosition(kin->position() + Vector3{0.04f, 0, 0});
        Steps();
    }
    EXPECT_NEAR(pusher->transform()->position().x, -0.5f, 1e-3f);
    EXPECT_GT(crate->transform()->position().x, 0.4f);  // pushed ahead
    // A transform moved by code carries a kinematic body with it.
    pusher->transform()->SetPosition({5, 0.5f, 5});
    EXPECT_TRUE(Approximately(kin->position(), {5, 0.5f, 5}, 1e-5f));
    kin->MoveRotation(Quaternion::Euler(0, 90, 0));
    Steps();
    EXPECT_EQ(pusher->transform()->rotation(), Quaternion::Euler(0, 90, 0));
}

// A body walked as kinematic (by its transform or by moves) and then let go stands where it was let
// go: the pace its moves were worth is no push, while a dynamic body changed in mass keeps its own.
TEST_F(RigidbodyTest, AKinematicBodyMadeDynamicStartsAtRest) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* walked = DynamicBall("Walked", {0, 0, 0});
    walked->SetIsKinematic(true);
    Rigidbody* moved = DynamicBall("Moved", {0, 0, 5});
    moved->SetIsKinematic(true);
    for (int i = 0; i < 10; ++i) {
        walked->transform()->SetPosition({0.05f * (i + 1), 0, 0});
        moved->MovePosition(moved->position() + Vector3{0.05f, 0, 0});
        Steps();
    }
    EXPECT_GT(moved->velocity().x, 1.0f);  // 2.5 m/s while it is moved
    walked->SetIsKinematic(false);
    moved->SetIsKinematic(false);
    const float walkedAt = walked->transform()->position().x, movedAt = moved->transform()->position().x;
    Steps(25);
    EXPECT_NEAR(walked->transform()->position().x, walkedAt, 1e-3f);
    EXPECT_NEAR(moved->transform()->position().x, movedAt, 1e-3f);
    EXPECT_NEAR(moved->velocity().magnitude(), 0, 1e-4f);

    Rigidbody* rolling = DynamicBall("Rolling", {0, 0, 10});
    rolling->SetVelocity({1, 0, 0});
    Steps();
    rolling->SetMass(3);
    Steps();
    EXPECT_NEAR(rolling->velocity().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
    Physics::SetGravity({0, 0, 0});
    Box("Wall", {0, 0, 10}, {4, 4, 0.05f});
    Rigidbody* discrete = DynamicBall("Discrete", {-1, 0, 0}, 0.1f);
    Rigidbody* continuous = DynamicBall("Continuous", {1, 0, 0}, 0.1f);
    continuous->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    // 200 m/s: 4 m per fixed step, eighty times the wall's thickness.
    discrete->SetVelocity({0, 0, 200});
    continuous->SetVelocity({0, 0, 200});
    Steps(10);
    EXPECT_GT(discrete->transform()->position().z, 20.0f);  // the plain step jumps over the wall
    EXPECT_LT(continuous->transform()->position().z, 10.0f);
    EXPECT_GT(continuous->transform()->position().z, 9.0f);
}

TEST_F(RigidbodyTest, TeleportingAMovingBodyKeepsItsVelocity) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* rb = DynamicBall("Ball", {0, 0, 0});
    rb->SetVelocity({1, 0, 0});
    Steps();
    rb->transform()->SetPosition({10, 0, 0});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit, 10));  // queries see the new place at once
    Steps();
    EXPECT_NEAR(rb->transform()->position().x, 10.02f, 1e-4f);
    rb->SetPosition({20, 0, 0});
    EXPECT_EQ(rb->transform()->position().x, 20);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, ABodyCarriesChildCollidersAndTheyGoStaticWithoutIt) {
    Floor();
    GameObject* root = GameObject::Create("Ragdoll");
    root->transform()->SetPosition({0, 3, 0});
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    root->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    GameObject* arm = GameObject::Create("Arm");
    arm->transform()->SetParent(root->transform(), false);
    arm->transform()->SetLocalPosition({1, 0, 0});
    auto* armCollider = arm->AddComponent<SphereCollider>();
    armCollider->SetRadius(0.25f);
    EXPECT_EQ(armCollider->attachedRigidbody(), rb);
    // The centre of mass lies between the parts, weighted by volume.
    float box = 0.125f, sphere = 4.18879f * 0.015625f;
    EXPECT_NEAR(rb->worldCenterOfMass().x, sphere / (box + sphere), 1e-3f);
    Steps(100);
    EXPECT_LT(root->transform()->position().y, 1.0f);  // fell with both parts
    EXPECT_NEAR(arm->GetComponent<Collider>()->bounds().min().y, 0, 0.05f);
    rb->SetEnabled(false);
    EXPECT_EQ(armCollider->attachedRigidbody(), nullptr);
    Vector3 rest = root->transform()->position();
    Steps(10);
    EXPECT_EQ(root->transform()->position(), rest);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(arm->transform()->position() + Vector3{0, 3, 0}, {0, -1, 0}, hit, 5));
    EXPECT_EQ(hit.collider, armCollider);
}

}  // namespace
