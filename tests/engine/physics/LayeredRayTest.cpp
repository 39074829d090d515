// Rays after a step visit only the objects on the layers their mask takes. They must hit what a
// ray testing every object hits, and follow moves, layer changes and removals at once.
#include <random>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr int kCrowdLayer = 10;
constexpr int kAllButCrowd = ~(1 << kCrowdLayer);

class LayeredRayTest : public PhysicsTest {
  protected:
    // Some layer changes: until the next step rays read every object's layer.
    static void TouchLayers() { GameObject::Create("Marker")->SetLayer(3); }
    struct Seen {
        const Collider* collider;
        float distance;
    };
    static Seen Cast(const Vector3& from, const Vector3& dir, int mask) {
        RaycastHit hit;
        if (!Physics::Raycast(from, dir, hit, 30, mask)) return {nullptr, -1};
        return {hit.collider, hit.distance};
    }
    static float Distance(const Vector3& from, const Vector3& dir, int mask = -1) {
        return Cast(from, dir, mask).distance;
    }
};

TEST_F(LayeredRayTest, RaysHitWhatATestOfEveryObjectHits) {
    // A crowd of balls and capsules among walls, a trigger, bodies and one body whose colliders lie
    // on two layers; random rays under several masks, first as placed at the step, then reading
    // every object's layer afresh.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-8, 8), size(0.2f, 2);
    const int layers[] = {0, 8, kCrowdLayer, 19};
    for (int i = 0; i < 60; ++i) {
        const Vector3 p(at(random), at(random) / 4, at(random));
        const int layer = layers[random() % 4];
        if (i % 3 == 0) {
            Box("Box" + std::to_string(i), p, {size(random), size(random), size(random)}, layer);
        } else if (i % 3 == 1) {
            Ball("Ball" + std::to_string(i), p, size(random) / 2, layer);
        } else {
            GameObject* go = GameObject::Create("Capsule" + std::to_string(i));
            go->SetLayer(layer);
            go->transform()->SetPosition(p);
            go->transform()->SetRotation(Quaternion::Euler(at(random) * 20, at(random) * 20, 0));
            go->AddComponent<CapsuleCollider>()->SetRadius(size(random) / 3);
        }
    }
    GameObject* trigger = Box("Trigger", {0, 0, 0}, {3, 3, 3}, 8);
    trigger->GetComponent<Collider>()->SetIsTrigger(true);
    GameObject* body = Box("Body", {2, 0, 2}, {1, 1, 1}, 8);
    Ball("Part", {0, 0, 0}, 0.4f, kCrowdLayer)->transform()->SetParent(body->transform(), false);
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* falling = Ball("Falling", {-2, 3, -2}, 0.5f, 19);
    falling->AddComponent<Rigidbody>();
    Steps(3);

    struct Ray {
        Vector3 from, dir;
        int mask;
    };
    std::vector<Ray> rays;
    const int masks[] = {-1, kAllButCrowd, 1 << kCrowdLayer, (1 << 8) | (1 << 19), 1};
    for (int mask : masks)
        for (int i = 0; i < 150; ++i) {
            const Vector3 from(at(random) * 1.5f, at(random) / 2, at(random) * 1.5f);
            const Vector3 to(at(random), at(random) / 4, at(random));
            rays.push_back({from, to - from, mask});
        }
    std::vector<Seen> placed;
    std::vector<size_t> placedAll;
    for (const Ray& r : rays) {
        placed.push_back(Cast(r.from, r.dir, r.mask));
        placedAll.push_back(Physics::RaycastAll(r.from, r.dir, 30, r.mask).size());
    }
    TouchLayers();
    int hits = 0;
    for (size_t i = 0; i < rays.size(); ++i) {
        const Seen fresh = Cast(rays[i].from, rays[i].dir, rays[i].mask);
        EXPECT_EQ(placed[i].collider, fresh.collider) << "ray " << i;
        EXPECT_EQ(placed[i].distance, fresh.distance) << "ray " << i;
        EXPECT_EQ(placedAll[i], Physics::RaycastAll(rays[i].from, rays[i].dir, 30, rays[i].mask).size())
            << "ray " << i;
        hits += fresh.collider != nullptr;
    }
    EXPECT_GT(hits, 200) << "the rays should mostly meet something";
}

TEST_F(LayeredRayTest, RaysFollowMovesLayerChangesAndRemovalsAfterAStep) {
    Floor(8);
    GameObject* wall = Box("Wall", {0, 1, 5}, {4, 2, 1}, 8);
    GameObject* ball = Ball("Ball", {0, 4, 0}, 0.5f, 19);
    ball->AddComponent<Rigidbody>();
    Steps(1);
    EXPECT_NEAR(Distance({0, 1, 0}, {0, 0, 1}, kAllButCrowd), 4.5f, 1e-3f);

    // Each ray below passes wide of where its object stood before.
    const Vector3 eye(6, 1, 0), ahead(0, 0, 1);
    wall->transform()->SetPosition({6, 1, 8});
    EXPECT_NEAR(Distance(eye, ahead, kAllButCrowd), 7.5f, 1e-3f) << "moved after the step";

    Steps(60);  // the ball falls to the floor
    EXPECT_NEAR(Distance({-5, 0.5f, 0}, {1, 0, 0}, 1 << 19), 4.5f, 0.02f) << "a body the step moved";

    wall->SetLayer(kCrowdLayer);
    EXPECT_LT(Distance(eye, ahead, kAllButCrowd), 0) << "on a left-out layer at once";
    EXPECT_NEAR(Distance(eye, ahead, 1 << kCrowdLayer), 7.5f, 1e-3f);
    Steps(1);
    EXPECT_LT(Distance(eye, ahead, kAllButCrowd), 0) << "and after the step placed it there";
    EXPECT_NEAR(Distance(eye, ahead, 1 << kCrowdLayer), 7.5f, 1e-3f);
    wall->SetLayer(8);
    Steps(1);
    EXPECT_NEAR(Distance(eye, ahead, kAllButCrowd), 7.5f, 1e-3f) << "back on its layer";

    wall->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_LT(Distance(eye, ahead), 0) << "disabled";
    wall->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_NEAR(Distance(eye, ahead), 7.5f, 1e-3f) << "enabled again";
    Destroy(wall);
    Steps(1);
    EXPECT_LT(Distance(eye, ahead), 0) << "destroyed";
}

TEST_F(LayeredRayTest, ABodyWithCollidersOnTwoLayersIsHitOnlyWhereTheMaskTakes) {
    GameObject* body = Box("Body", {0, 0, 5}, {2, 2, 1}, 8);            // near face at z = 4.5
    GameObject* part = Ball("Part", {0, 0, -1.5f}, 0.5f, kCrowdLayer);  // sticks out to z = 3
    part->transform()->SetParent(body->transform(), false);
    body->AddComponent<Rigidbody>()->SetIsKinematic(true);
    for (int round = 0; round < 2; ++round) {
        Steps(1);
        EXPECT_NEAR(Distance({0, 0, 0}, {0, 0, 1}), 3.0f, 1e-3f) << round;
        EXPECT_NEAR(Distance({0, 0, 0}, {0, 0, 1}, kAllButCrowd), 4.5f, 1e-3f) << round;
        EXPECT_NEAR(Distance({0, 0, 0}, {0, 0, 1}, 1 << kCrowdLayer), 3.0f, 1e-3f) << round;
        EXPECT_LT(Distance({0, 0, 0}, {0, 0, 1}, 1 << 19), 0) << round;
        // The part joins the body's layer: the body lies on one layer now.
        part->SetLayer(8);
        EXPECT_NEAR(Distance({0, 0, 0}, {0, 0, 1}, kAllButCrowd), 3.0f, 1e-3f) << round;
        Steps(1);
        EXPECT_NEAR(Distance({0, 0, 0}, {0, 0, 1}, kAllButCrowd), 3.0f, 1e-3f) << round;
        EXPECT_LT(Distance({0, 0, 0}, {0, 0, 1}, 1 << kCrowdLayer), 0) << round;
        part->SetLayer(kCrowdLayer);
    }
}

}  // namespace
