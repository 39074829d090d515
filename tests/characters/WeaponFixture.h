#pragma once
// Weapons and projectiles in a small level: the combat fixture's level manager and fighters, a camera
// rig for the kill-cam, walls to shoot at, and fighters with bodies a ray can strike.
#include "CombatFixture.h"
#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "characters/projectiles/ArrowFly.h"
#include "characters/projectiles/ShotgunBullet.h"
#include "characters/projectiles/SimpleBullet.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "foundation/pools/Spawner.h"

// A target dummy that also counts the turns its weapons make before each attack step.
class ShooterDummy : public TargetDummy {
  public:
    int attackSteps = 0;
    void AdjustAttackEuler(BaseEntity* /*target*/) override { ++attackSteps; }
};

class WeaponTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // The rig as the level's main camera carries it: orbit camera, child camera, lens features.
        engine::GameObject* go = engine::GameObject::Create("CameraRig");
        go->AddComponent<engine::Camera>();
        engine::GameObject* child = engine::GameObject::Create("Camera");
        child->transform()->SetParent(go->transform(), false);
        child->AddComponent<engine::Camera>();
        go->AddComponent<ThirdPersonFollow>();
        rig = go->AddComponent<CameraFollow>();
        Frame();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        CombatTest::TearDown();
    }

    Spawner& Pool();

    // A wall across the z axis at distance z, on the given layer.
    static engine::GameObject* Wall(float z, int layer = 0) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition({0, 1.5f, z + 0.5f});
        wall->AddComponent<engine::BoxCollider>()->SetSize({20, 3, 1});
        return wall;
    }
    // A ground slab whose top lies at height y.
    static engine::GameObject* Floor(float y = 0) {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->SetPosition({0, y - 0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 60});
        return floor;
    }
    // A fighter of the given kind with a body on the character layer, facing +z.
    template <typename T = TargetDummy>
    static T* Body(const engine::Vector3& pos, EuCharacter kind = EuCharacter::eu_prisoner1, float yaw = 0) {
        T* fighter = Fighter<T>(pos, yaw, "Model/Prisoner_1", kind);
        fighter->gameObject()->SetLayer(10);
        auto* capsule = fighter->gameObject()->template AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 0.9f, 0});
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        return fighter;
    }

    // A bullet from the level's pool launched from pos along +z.
    SimpleBullet* Bullet(const engine::Vector3& pos, float dis, EuCharacter shooter = EuCharacter::eu_man,
                         float damage = 10, bool killCam = false,
                         EuWeaponType weapon = EuWeaponType::eu_pistol_1) {
        auto* bullet = Pool().Spawn(EuSpawnType::eu_bullet)->GetComponent<SimpleBullet>();
        bullet->ActiveWeapon(shooter, weapon, pos, {0, 0, 1}, damage, dis, killCam);
        return bullet;
    }
    ShotgunBullet* Slug(const engine::Vector3& pos, float dis, EuCharacter shooter, float damage = 10,
                        bool killCam = false) {
        auto* slug = Pool().Spawn(EuSpawnType::eu_shotgun_bullet)->GetComponent<ShotgunBullet>();
        slug->ActiveWeapon(shooter, EuWeaponType::eu_shotgun, pos, {0, 0, 1}, damage, dis, killCam);
        return slug;
    }
    ArrowFly* Arrow(const engine::Vector3& pos, float dis, EuCharacter shooter = EuCharacter::eu_man,
                    float damage = 10, bool killCam = false) {
        engine::GameObject* obj = Pool().Spawn(EuSpawnType::eu_arrow);
        obj->transform()->SetPosition(pos);
        obj->transform()->SetForward({0, 0, 1});
        auto* arrow = obj->GetComponent<ArrowFly>();
        arrow->SendArrow(shooter, EuWeaponType::eu_bow, dis, damage, killCam);
        return arrow;
    }
    // Objects of the kind waiting in their pool.
    int Waiting(EuSpawnType type) const;

    CameraFollow* rig = nullptr;
};
