#pragma once
// The combat-entity base of the player and of every NPC. So far it holds what the character
// models ask of their fighter: its model kind, its weapon kind, its health and its animation.
#include "characters/animation/EuCharacterAnim.h"
#include "characters/entity/EuCharacter.h"
#include "characters/entity/IPlayAttackIdle.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class Transform;
}

class AnimControl;

class BaseEntity : public engine::Component, public IPlayAttackIdle {
  public:
    engine::Handle<engine::Transform> m_trs;
    engine::Handle<AnimControl> m_oAnimControl;
    float m_fFullHP = 0;
    float m_fHp = 0;
    EuCharacter m_euCharacterType = EuCharacter::eu_police1;
    bool m_bPlayer = false;
    EuWeaponType m_euWeaponType = EuWeaponType::eu_bare_handed;

    bool IsAlive() const { return m_fHp > 0; }
    AnimControl* GetAnimControl() const { return m_oAnimControl.Get(); }

    // Plays by rule on the model's animation control.
    virtual void PlayAnim(EuCharacterAnim euAnim);

    static void Register();
};
