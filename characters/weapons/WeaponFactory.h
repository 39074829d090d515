#pragma once
// The one place that knows each weapon's model file and where the model sits in the right hand.
#include <memory>
#include <string>

#include "characters/weapons/EuNoWeaponPrefab.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

class WeaponFactory {
  public:
    // A weapon's model resource and its pose in the hand (local position; local Euler angles).
    struct WeaponPose {
        const char* path;
        engine::Vector3 position;
        engine::Vector3 euler;
    };
    // Null for bare hands, eu_null and any value outside the table.
    static const WeaponPose* GetWeaponPose(EuWeaponType type);

    // The model under the hand at its pose; with no hand it stands at the world root with the pose
    // as its world pose. Null for bare hands and for kinds without a model (logged).
    engine::GameObject* CreateWeapon(engine::Transform* trsRightHand, EuWeaponType type) const;
    engine::GameObject* CreateMuzzleFlash(engine::Transform* trsRightHand) const;

    // The model template; a kind without one logs "not deal type " and gives none.
    std::shared_ptr<engine::Prefab> GetObjectInResourcesFold(EuWeaponType type) const;
    std::shared_ptr<engine::Prefab> GetWeaponPrefab(EuWeaponType type) const {
        return GetObjectInResourcesFold(type);
    }
    std::shared_ptr<engine::Prefab> GetOtherPrefab(EuNoWeaponPrefab type) const;
    // Models are never kept among prefabs: always none.
    std::shared_ptr<engine::Prefab> GetObjectInPrefabsFold(EuWeaponType /*type*/) const { return nullptr; }

    // One builder per model pose: the template copied under the hand at that kind's pose.
    using Template = std::shared_ptr<engine::Prefab>;
    engine::GameObject* CreateKnife(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateBaton(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateWrench(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateAxe(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateHammer(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreatePan(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateGlassBottle(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateKnuckle(const Template& prefab, engine::Transform* hand) const;
    // The three pistols share one pose, the two AK-47s and the two M4A1s one each.
    engine::GameObject* CreatePistol(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateMachineGun(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateAK47(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateM4A1(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateShotGun(const Template& prefab, engine::Transform* hand) const;
    engine::GameObject* CreateBow(const Template& prefab, engine::Transform* hand) const;
    // A gun's own model at its pose, loaded here (no light-probe mark).
    engine::GameObject* CreatePistol_1(engine::Transform* hand) const;
    engine::GameObject* CreatePistol_2(engine::Transform* hand) const;
    engine::GameObject* CreatePistol_3(engine::Transform* hand) const;
    engine::GameObject* CreateMachineGun2(engine::Transform* hand) const;
    engine::GameObject* CreateMachineGun3(engine::Transform* hand) const;
    engine::GameObject* CreateMachineGun4(engine::Transform* hand) const;
    engine::GameObject* CreateMachineGun5(engine::Transform* hand) const;

    // Never read or written.
    std::string curSceneName;

  private:
    // The model of the kind at the kind's pose; bare hands and unknown kinds give none.
    engine::GameObject* Build(EuWeaponType type, const Template& prefab, engine::Transform* hand) const;
    static engine::GameObject* Clone(EuWeaponType posed, const Template& prefab, engine::Transform* hand);
    static engine::GameObject* CloneObject(const std::shared_ptr<engine::Prefab>& prefab,
                                           engine::Transform* hand, const engine::Vector3& position,
                                           const engine::Vector3& euler);
};
