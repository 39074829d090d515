// Physics components built from scene files, and per-scene settings that last as long as the scene.
#include "PhysicsFixture.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Loads scenes by name and checks what they leave in the physics world, both in single components
// and in the settings shared by the whole world. SetUp runs the base fixture before it registers
// the two scene names the tests load. The last test loads no scene: it builds a settings component
// in code and applies it by hand.
class SceneTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        SceneManager::SetBuildList({"PhysicsScene", "Empty"});
    }
};

TEST_F(SceneTest, ComponentsAndSettingsComeFromTheSceneFile) {
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadNow("PhysicsScene"));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    EXPECT_TRUE(Approximately(Physics::gravity(), {0, -20, 0}));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(19, 10));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 10));

    GameObject* crate = GameObject::Find("Crate");
    auto* rb = crate->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->mass(), 3);
    EXPECT_EQ(rb->constraints(), 116);
    EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    auto* cc = GameObject::Find("Player")->GetComponent<CharacterController>();
    EXPECT_EQ(cc->radius(), 0.3f);
    EXPECT_EQ(cc->stepOffset(), 0.4f);
    EXPECT_EQ(cc->slopeLimit(), 50);
    auto* capsule = GameObject::Find("Player")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_TRUE(capsule->isTrigger());
    ASSERT_TRUE(GameObject::Find("Ramp")->GetComponent<MeshCollider>()->mesh());

    // Constraint 116 holds the crate's height; the ghost's layer passes through the floor.
    Steps(50);
    // Fifty steps are one second, in which a free body under the scene's gravity of 20 drops about
    // 0.5 * 20 * 1 = 10 units. The crate staying at 2 and the ghost ending below -5 are therefore
    // both clear of rounding error.
    EXPECT_NEAR(crate->transform()->position().y, 2, 1e-4f);
    EXPECT_LT(GameObject::Find("Ghost")->transform()->position().y, -5);
    // The collider's centre sits half a unit above the crate's own position, 2 + 0.5.
    EXPECT_NEAR(crate->GetComponent<Collider>()->bounds().center.y, 2.5f, 1e-3f);
}

TEST_F(SceneTest, LeavingTheSceneRestoresTheDefaults) {
    ASSERT_TRUE(SceneManager::LoadNow("PhysicsScene"));
    ASSERT_TRUE(SceneManager::LoadNow("Empty"));
    EXPECT_TRUE(Approximately(Physics::gravity(), {0, -9.81f, 0}));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    // No collider of the scene just left may remain under this ray.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10));
}

TEST_F(SceneTest, BadValuesAreLoggedWithTheirPlace) {
    LogCapture log;
    GameObject* go = GameObject::Create("Settings");
    auto* s = go->AddComponent<PhysicsSettings>();
    // Layer 40 is the value to be refused; the log has to name both the object and the field.
    s->ignoreLayerCollisions = {{3, 40}};
    s->Apply();
    EXPECT_TRUE(log.Contains("Settings"));
    EXPECT_TRUE(log.Contains("ignoreLayerCollisions"));
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetDirection(5);
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_TRUE(log.Contains("capsule direction"));
}

}  // namespace
