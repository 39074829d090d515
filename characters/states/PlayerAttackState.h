#pragma once
// The player's interaction state machine: the registered states, the current one and the one before
// the last switch, and the melee and ranged weapon kinds in use.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/states/BaseState.h"
#include "foundation/common/EuWeaponType.h"

class BaseConsumption;
class BaseWeapon;

namespace INTERACTIONSTATE {

class PlayerAttackState {
  public:
    using GetRemainBulletCountDelegate = std::function<int()>;

    // Makes the melee and the ranged weapon for the entity; the machine starts in eu_no_input, not
    // yet entered.
    PlayerAttackState(BaseEntity* entity, EuWeaponType meleeWeapon, EuWeaponType rangedWeapon,
                      std::shared_ptr<BaseConsumption> consumption);
    ~PlayerAttackState();

    // False for a key that is not registered or while the current state may not be left.
    bool ShiftState(EuAttackInterface attackType);
    // Back to the state before the last switch, without asking the current one.
    void BackToLastState();
    void ExecuteCurState(BaseEntity* oAttackEntity, float damage);
    void ExecuteCurState();

    bool IsPermitMove() const;
    bool IsPermitQuitCurState() const;
    bool IsSneaking() const;
    bool IsInvisible() const;
    bool IsRangedAttackState() const { return m_euCurAttackInterface == EuAttackInterface::eu_ranged_attack; }
    bool IsMeleeAttackState() const { return m_euCurAttackInterface == EuAttackInterface::eu_melee_attack; }
    // Squatting, or rolling out of a squat.
    bool IsSquatMove() const;
    EuWeaponType GetCurWeaponType() const;
    EuWeaponType IsNeedAnimMixing() const;
    int GetRemainRangeAttacCount() const { return RemainBulletCount ? RemainBulletCount() : -1; }
    // The new weapon replaces the old one, whose model goes, in every state that holds it; the
    // state's EnterState runs at once whether or not it is current.
    void ChangeMeleeWeapon(EuWeaponType weaponType);
    void ChangeRangedWeapon(EuWeaponType weaponType);
    BaseWeapon* GetMeleeWeapon() const { return m_oMeleeWeapon.get(); }
    BaseWeapon* GetRangedWeapon() const { return m_oRangedWeapon.get(); }

    EuAttackInterface GetCurAttackInterface() const { return m_euCurAttackInterface; }
    BaseState* GetCurState() const { return _oCurState; }
    BaseState* GetLastState() const { return _oLastState; }
    BaseState* GetState(EuAttackInterface key) const;
    EuWeaponType GetMeleeAttackWeaponType() const { return m_euMeleeWeapon; }
    EuWeaponType GetRangedAttackWeaponType() const { return m_euRangedWeapon; }
    bool IsFirstEnterState() const { return m_bFirstEnterState; }
    std::string ToString() const;

    // The weapon of that kind for the entity, with the entity's ranged ammunition; null for
    // eu_null and any kind without a weapon class.
    static std::unique_ptr<BaseWeapon> CreateWeapon(BaseEntity* oEntity, EuWeaponType weaponType);

    GetRemainBulletCountDelegate RemainBulletCount;

  private:
    void InitDict(BaseEntity* entity, std::shared_ptr<BaseConsumption> consumption);
    // A melee kind without a weapon class fights bare-handed.
    static std::shared_ptr<BaseWeapon> CreateMeleeWeapon(BaseEntity* entity, EuWeaponType type);
    void HandMeleeWeapon();

    std::vector<std::pair<EuAttackInterface, std::unique_ptr<BaseState>>> m_dictAttackState;
    BaseState* _oCurState = nullptr;
    BaseState* _oLastState = nullptr;
    EuAttackInterface m_euCurAttackInterface = EuAttackInterface::eu_no_input;
    EuWeaponType m_euMeleeWeapon;
    EuWeaponType m_euRangedWeapon;
    bool m_bFirstEnterState = false;
    std::shared_ptr<BaseWeapon> m_oMeleeWeapon;
    std::shared_ptr<BaseWeapon> m_oRangedWeapon;
};

}  // namespace INTERACTIONSTATE
