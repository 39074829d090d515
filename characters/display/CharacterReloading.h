#pragma once
// On the menu's display figure: puts the chosen weapon's model into the right hand and loops the
// stand clip that goes with it.
#include <memory>
#include <string>

#include "characters/animation/EuCharacterAnim.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AnimPlayData;
class WeaponFactory;

class CharacterReloading : public engine::Component {
  public:
    CharacterReloading();
    ~CharacterReloading() override;

    // 211 (none) keeps the current model; bare hands shows empty hands.
    void ShiftWeapon(EuWeaponType weapon);
    // The rule table's clip of that key; empty for eu_default.
    std::string GetAnimName(EuCharacterAnim euAnim) const;
    // The stand clip of a weapon kind; empty for a kind without one.
    std::string StandClipOf(EuWeaponType weapon) const;

    void OnEnable() override;

    engine::Handle<engine::Transform> trsRightHand;
    engine::Handle<engine::GameObject> objShotGun;  // the weapon model now in the hand
    engine::Handle<engine::GameObject> objPistol;
    bool bShowShotGun = true;

    static void Register();

  private:
    std::unique_ptr<WeaponFactory> _oWeaponFactory;
    std::unique_ptr<AnimPlayData> m_oAnimPlayData;
    bool _bFirstPlay = true;
};
