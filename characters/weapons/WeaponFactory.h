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

    // Never read or written.
    std::string curSceneName;

  private:
    static engine::GameObject* CloneObject(const std::shared_ptr<engine::Prefab>& prefab,
                                           engine::Transform* hand, const engine::Vector3& position,
                                           const engine::Vector3& euler);
};
