#pragma once
// Knows which model belongs to which weapon kind and where it sits in the hand.
#include <memory>
#include <string>

#include "foundation/common/EuWeaponType.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

class WeaponFactory {
  public:
    // The kind's model under the hand (at the world root without one) in its pose; none for bare
    // hands and for kinds without a model (logged).
    engine::GameObject* CreateWeapon(engine::Transform* trsRightHand, EuWeaponType type) const;
    // The model template of a kind; none (logged) for any other value.
    std::shared_ptr<engine::Prefab> GetObjectInResourcesFold(EuWeaponType type) const;

    std::string curSceneName;
};
