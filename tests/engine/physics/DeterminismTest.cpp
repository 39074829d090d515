// Two runs of the same scripted scene give bit-identical poses.
#include <cmath>
#include <cstring>

#include "PhysicsFixture.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Sweeps a kinematic paddle back and forth in the fixed step.
class Sweeper : public Component {
  public:
    float phase = 0;
    void FixedUpdate() override {
        phase += Time::deltaTime();
        auto* rb = GetComponent<Rigidbody>();
        rb->MovePosition({std::sin(phase * 2) * 4, 0.5f, 0});
    }
};

// Walks a character controller in circles each frame, with gravity.
class Walker : public Component {
  public:
    float fall = 0, angle = 0;
    void Update() override {
        auto* cc = GetComponent<CharacterController>();
        float dt = Time::deltaTime();
        angle += dt;
        fall = cc->isGrounded() ? 0 : fall - 30 * dt;
        cc->Move(Vector3{std::cos(angle), 0, std::sin(angle)} * (4 * dt) + Vector3{0, fall * dt, 0});
    }
};

class DeterminismTest : public PhysicsTest {
  protected:
    std::vector<float> Run() {
        Engine::Reset();
        PhysicsModule::Install();
        Floor();
        Box("Wall", {0, 1, 6}, {20, 2, 1});
        GameObject* paddle = Box("Paddle", {0, 0.5f, 0}, {1, 1, 4});
        paddle->AddComponent<Rigidbody>()->SetIsKinematic(true);
        paddle->AddComponent<Sweeper>();
        for (int i = 0; i < 24; ++i) {
            Vector3 at{-3.0f + (i % 6) * 1.1f, 1.0f + (i / 6) * 1.2f, 2.0f + (i % 3) * 0.3f};
            GameObject* go = i % 2 ? Ball("B", at, 0.4f) : Box("C", at, {0.8f, 0.8f, 0.8f});
            go->AddComponent<Rigidbody>()->SetMass(1 + i % 3);
        }
        GameObject* player = GameObject::Create("Player");
        player->transform()->SetPosition({0, 1, -3});
        player->AddComponent<CharacterController>()->SetCenter({0, 1, 0});
        player->AddComponent<Walker>();
        // Uneven frame times: fixed steps per frame vary.
        for (int frame = 0; frame < 240; ++frame) Engine::Step(frame % 3 ? 1.0f / 60 : 1.0f / 30);
        std::vector<float> poses;
        for (GameObject* go : World::Get().objects()) {
            Vector3 p = go->transform()->position();
            Quaternion q = go->transform()->rotation();
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return poses;
    }
};

TEST_F(DeterminismTest, TheSameScriptGivesTheSamePoses) {
    std::vector<float> first = Run();
    std::vector<float> second = Run();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // And the walker did walk (its pose is the last one).
    EXPECT_NE(first[first.size() - 5], -3.0f);
}

}  // namespace
