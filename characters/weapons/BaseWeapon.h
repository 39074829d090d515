#pragma once
// The weapon a fighter attacks with: it owns the model in the right hand and performs one attack
// step when asked. The player's interaction states and every NPC's weapon holder own one each.
#include "characters/animation/EuCharacterAnim.h"
#include "characters/entity/EuHitWay.h"
#include "engine/core/Handle.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class GameObject;
}

class BaseEntity;
class GameMgr;

class BaseWeapon {
  public:
    // Half-angle (degrees) of the cone ahead of a shooter inside which a ranged weapon aims.
    static constexpr float RANGED_WEAPON_AIM_ANGLE = 10;
    // Melee reach, metres; a target at exactly this distance is out of reach.
    static constexpr float MELEE_REACH = 2.2f;

    // Makes the model in the wielder's right hand, on the character layer, hidden.
    BaseWeapon(BaseEntity* srcEntity, EuWeaponType type);
    virtual ~BaseWeapon();
    BaseWeapon(const BaseWeapon&) = delete;
    BaseWeapon& operator=(const BaseWeapon&) = delete;

    // Shows or hides the model with its children; nothing without a model.
    virtual void Active(bool active);
    virtual void DestroyWeapon();
    virtual void EnterAttack() = 0;
    // One attack step; damage 0 is a miss. Returns the step's length in seconds.
    virtual float Attack(BaseEntity* target, float damage) = 0;
    virtual void QuitAttack() = 0;
    virtual EuCharacterAnim GetAttackAnim() const = 0;

    EuWeaponType WeaponType() const { return m_euWeaponType; }
    engine::GameObject* GetWeaponObject() const { return m_objWeapon.Get(); }

    void MeleeAttack(EuHitWay hitWay, BaseEntity* wounded, EuCharacterAnim attackAnim, float damage,
                     EuAudioType hitAudio);
    // The cached distance to the player when either side is the player, else the 3D distance.
    float GetDistanceToAttack(BaseEntity* target) const;

  protected:
    BaseEntity* Src() const;
    GameMgr* Level() const;
    void PlayAudio(EuAudioType type) const;
    // Plays through the wielder's rule filter, and on its model directly.
    void PlayAnim(EuCharacterAnim anim) const;
    void PlayDirect(EuCharacterAnim anim) const;
    float AnimLength(EuCharacterAnim anim) const;
    bool InReach(BaseEntity* target) const;

    engine::Handle<BaseEntity> m_oSrcEntity;
    float m_fDamage = 0;
    engine::Handle<engine::GameObject> m_objWeapon;
    engine::Handle<GameMgr> m_oGameMgr;
    EuWeaponType m_euWeaponType;
};
