// Our exact ray and overlap tests for boxes, spheres and capsules against the library's own casts:
// every query answers the same with them on and off.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// A small fixed generator so every run casts the same rays.
struct Lcg {
    uint32_t state = 2024;
    float Next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
    }
    Vector3 Point(float extent) {
        return {Next(-extent, extent), Next(-extent, extent), Next(-extent, extent)};
    }
};

class PlainShapeTestsTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // One of every plain shape, turned, scaled, thin, on a body and under a scaled parent.
        Box("Box", {0, 0, 0}, {2, 1, 3})->transform()->SetRotation(Quaternion::Euler(20, 35, 10));
        Box("Plate", {6, 0, 0}, {3, 0.02f, 3})->transform()->SetRotation(Quaternion::Euler(0, 0, 15));
        Ball("Ball", {0, 0, 6}, 0.8f)->transform()->SetLocalScale({1.5f, 1, 1});
        for (int axis = 0; axis < 3; ++axis) {
            GameObject* go = GameObject::Create("Capsule" + std::to_string(axis));
            go->transform()->SetPosition({6, 0, 6.0f + 4 * axis});
            go->transform()->SetRotation(Quaternion::Euler(10, 25 * axis, 5));
            auto* c = go->AddComponent<CapsuleCollider>();
            c->SetDirection(axis);
            c->SetRadius(0.4f + 0.1f * axis);
            c->SetHeight(2.5f);
        }
        GameObject* carried = Ball("Carried", {-6, 0, 0}, 0.6f);
        carried->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->SetPosition({-6, 0, 6});
        parent->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
        parent->transform()->SetLocalScale({1.5f, 0.5f, 1});
        GameObject* child = Box("Child", {-6, 0, 6}, {1, 1, 1});
        child->transform()->SetParent(parent->transform());
        child->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 40));
        Steps();
        // Where the shapes stand, for aiming.
        targets = {{0, 0, 0},  {6, 0, 0},  {0, 0, 6},  {6, 0, 6},
                   {6, 0, 10}, {6, 0, 14}, {-6, 0, 0}, {-6, 0, 6}};
    }
    void TearDown() override {
        PhysicsWorld::Get().SetPlainShapeTests(true);
        PhysicsTest::TearDown();
    }
    static bool Cast(bool plain, const Vector3& origin, const Vector3& direction, float length,
                     RaycastHit& hit) {
        PhysicsWorld::Get().SetPlainShapeTests(plain);
        return Physics::Raycast(origin, direction, hit, length, Physics::kAllLayers);
    }
    static std::set<std::string> Overlap(bool plain, const Vector3& centre, float radius) {
        PhysicsWorld::Get().SetPlainShapeTests(plain);
        std::set<std::string> names;
        for (Collider* c : Physics::OverlapSphere(centre, radius)) names.insert(c->gameObject()->name());
        return names;
    }
    // Whether our rays shifted sideways by `shift` meet another face than the one at `hit`: there
    // the library's approximate normal may come from either face.
    static bool NearAnEdge(const Vector3& origin, const Vector3& direction, float length,
                           const RaycastHit& hit, float shift) {
        Vector3 side =
            Vector3::Cross(direction, std::abs(direction.y) < 0.9f ? Vector3::up() : Vector3::right());
        side = side.normalized() * shift;
        Vector3 other = Vector3::Cross(direction, side);
        for (const Vector3& offset : {side, -side, other, -other}) {
            RaycastHit next;
            if (!Cast(true, origin + offset, direction, length, next) || next.collider != hit.collider ||
                Vector3::Dot(next.normal, hit.normal) < 0.99f)
                return true;
        }
        return false;
    }
    std::vector<Vector3> targets;
};

TEST_F(PlainShapeTestsTest, RaysHitWhatTheLibraryHitsAtTheSameDistanceAndNormal) {
    // The library's ray against a convex shape is approximate (a centimetre or two, normals off by up
    // to some 20 degrees, and the odd hit on a ray passing just outside); ours are exact, so the two
    // agree within that.
    constexpr float kLibraryPrecision = 0.025f;
    constexpr float kLibraryNormalDot = 0.9f;
    Lcg rng;
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        Vector3 aim = targets[i % targets.size()] + rng.Point(1.5f);
        Vector3 origin = aim + rng.Point(6);
        Vector3 direction = (aim - origin).normalized();
        float length = rng.Next(2, 12);
        RaycastHit ours, library;
        bool hitOurs = Cast(true, origin, direction, length, ours);
        bool hitLibrary = Cast(false, origin, direction, length, library);
        if (hitOurs != hitLibrary) {
            const RaycastHit& h = hitOurs ? ours : library;
            // A ray passing within the library's precision of a surface, or ending there.
            RaycastHit near;
            bool grazing = hitOurs ? std::abs(Vector3::Dot(h.normal, direction)) < 0.2f
                                   : Physics::SphereCast(origin, kLibraryPrecision, direction, near, length,
                                                         Physics::kAllLayers);
            bool atTheEnd = std::abs(length - h.distance) < kLibraryPrecision;
            EXPECT_TRUE(grazing || atTheEnd)
                << "ray " << i << " only " << (hitOurs ? "ours" : "the library's") << " hit "
                << h.collider->gameObject()->name();
            continue;
        }
        if (!hitOurs) continue;
        ++hits;
        EXPECT_EQ(ours.collider, library.collider) << "ray " << i;
        EXPECT_NEAR(ours.distance, library.distance, kLibraryPrecision) << "ray " << i;
        if (!NearAnEdge(origin, direction, length, ours, kLibraryPrecision)) {
            EXPECT_GT(Vector3::Dot(ours.normal, library.normal), kLibraryNormalDot) << "ray " << i;
        }
    }
    EXPECT_GT(hits, 300);  // the rays were aimed: most of them must land
}

TEST_F(PlainShapeTestsTest, RaysStartingInsideAShapeMissItBothWays) {
    for (const Vector3& t : targets) {
        RaycastHit hit;
        EXPECT_FALSE(Cast(true, t, {0.3f, 0.1f, 1}, 0.2f, hit));
        EXPECT_FALSE(Cast(false, t, {0.3f, 0.1f, 1}, 0.2f, hit));
    }
}

TEST_F(PlainShapeTestsTest, OverlapSpheresFindWhatTheLibraryFinds) {
    Lcg rng;
    for (int i = 0; i < 2000; ++i) {
        Vector3 centre = targets[i % targets.size()] + rng.Point(2.5f);
        float radius = rng.Next(0.01f, 1.2f);
        // Surfaces within 5 mm of the sphere's may fall either side: such spheres are left out.
        if (Overlap(true, centre, radius - 0.005f) != Overlap(true, centre, radius + 0.005f)) continue;
        EXPECT_EQ(Overlap(true, centre, radius), Overlap(false, centre, radius)) << "sphere " << i;
    }
}

}  // namespace
