/*
 * Declares the classes for the player's interactions, each tied at construction to an
 * EuAttackInterface key that ends up in BaseState. EnterState and QuitState bracket a state, one
 * of two ExexuteState forms does its work, and the IsPermit queries answer whether a switch or a
 * move is allowed right now. Weapon states hold their weapon by shared_ptr, so one weapon can
 * serve several of them. Timed states keep a single end time and compare it with Now() on each
 * query, so nothing has to be reset when the time runs out.
 */
#pragma once
// The player's interaction states. The timed ones (sneak kills, roll, throws) refuse to be left until
// their end time has passed; the others may always be left.
#include <memory>

#include "characters/states/BaseState.h"

// A forward declaration is enough here because a shared_ptr can be held, moved and destroyed with
// an incomplete type; its deleter was fixed where the pointer was first made.
class BaseWeapon;

namespace INTERACTIONSTATE {

// A state that attacks with a weapon; the melee weapon is shared with the sneak states.
class WeaponState : public BaseState {
  public:
    WeaponState(EuAttackInterface key, std::shared_ptr<BaseWeapon> weapon)
        : BaseState(key), m_oWeapon(std::move(weapon)) {}
    // The old weapon's model goes; the new weapon is kept and taken up on the next entry.
    void ChangeWeapon(std::shared_ptr<BaseWeapon> weapon);
    std::shared_ptr<BaseWeapon> m_oWeapon;
};

class MeleeAttackState : public WeaponState {
  public:
    explicit MeleeAttackState(std::shared_ptr<BaseWeapon> meleeWeapon);
    void EnterState() override;
    // Takes a target and damage, whereas the sneak states override the form without arguments.
    // Declaring one form hides the other for calls made through the derived type, but not for
    // calls through BaseState.
    void ExexuteState(BaseEntity* oAttackEntity, float damage) override;
    void QuitState() override;
    float _fLastAttackEndTime = 0;
};

class RangedAttackState : public WeaponState {
  public:
    explicit RangedAttackState(std::shared_ptr<BaseWeapon> rangedWeapon)
        : WeaponState(EuAttackInterface::eu_ranged_attack, std::move(rangedWeapon)) {}
    void EnterState() override;
    void ExexuteState(BaseEntity* oAttackEntity, float damage) override;
    void QuitState() override;
};

// The three sneak kills: pressing starts the kill once its last one is over.
class SneakState : public WeaponState {
  public:
    using WeaponState::WeaponState;
    void ExexuteState() override;
    // The comparisons are strict on both sides: with an end time of 12.5, a query at exactly 12.5
    // reports neither sneaking nor permission to leave, and any later instant permits leaving.
    bool IsPermitQuit() const override { return Now() > _fSneakEndTime; }
    bool IsPermitMove() const override { return Now() > _fSneakEndTime; }
    bool IsSneaking() const override { return Now() < _fSneakEndTime; }
    // Starts at 0, so any positive clock value lets the state be left before its first kill.
    float _fSneakEndTime = 0;

  protected:
    // The kill's length in seconds, 0 when it did not start.
    virtual float Sneak(PlayerMgr& player) = 0;
};

class SneakBarehandState : public SneakState {
  public:
    explicit SneakBarehandState(std::shared_ptr<BaseWeapon> weapon)
        : SneakState(EuAttackInterface::eu_sneak_barehand_attack, std::move(weapon)) {}

  protected:
    float Sneak(PlayerMgr& player) override;
};

class SneakKnifeState : public SneakState {
  public:
    void EnterState() override;
    void QuitState() override;
    explicit SneakKnifeState(std::shared_ptr<BaseWeapon> weapon)
        : SneakState(EuAttackInterface::eu_sneak_knife_attack, std::move(weapon)) {}

  protected:
    float Sneak(PlayerMgr& player) override;
};

class SneakBatonState : public SneakState {
  public:
    void EnterState() override;
    void QuitState() override;
    explicit SneakBatonState(std::shared_ptr<BaseWeapon> weapon)
        : SneakState(EuAttackInterface::eu_sneak_baton_attack, std::move(weapon)) {}

  protected:
    float Sneak(PlayerMgr& player) override;
};

class FrontRollState : public BaseState {
  public:
    FrontRollState() : BaseState(EuAttackInterface::eu_rolling) {}
    void EnterState() override;
    void ExexuteState() override;
    void QuitState() override;
    bool IsPermitQuit() const override { return Now() > _fLastEndRollTime; }
    bool IsPermitMove() const override { return Now() > _fLastEndRollTime; }
    // Invisibility outlasts the roll by 0.2 seconds: with an end time of 10, leaving and moving
    // are allowed just after 10, while the player stays invisible until 10.2.
    bool IsInvisible() const override { return Now() < _fLastEndRollTime + 0.2f; }
    float _fLastEndRollTime = 0;
};

// Overrides nothing, so its behaviour and its answers are BaseState's own.
class OperateOrganState : public BaseState {
  public:
    OperateOrganState() : BaseState(EuAttackInterface::eu_operate_organ) {}
};

class ThrowingMolotovCocktailState : public BaseState {
  public:
    ThrowingMolotovCocktailState() : BaseState(EuAttackInterface::eu_throw_molotovcocktail) {}
    void EnterState() override;
    void ExexuteState() override;
    void QuitState() override;
    // The throw locks only leaving; the answer on movement stays BaseState's, unlike in the roll
    // and sneak states.
    bool IsPermitQuit() const override { return Now() > _fLastThrowTime; }
    float _fLastThrowTime = 0;
};

class ThrowingGrenadeState : public BaseState {
  public:
    ThrowingGrenadeState() : BaseState(EuAttackInterface::eu_throw_grenade) {}
    void EnterState() override;
    void ExexuteState() override;
    void QuitState() override;
    bool IsPermitQuit() const override { return Now() > _fLastThrowEndTime; }
    float _fLastThrowEndTime = 0;
};

class NoInputState : public BaseState {
  public:
    NoInputState() : BaseState(EuAttackInterface::eu_no_input) {}
    void EnterState() override;
};

class RunQuicklyState : public BaseState {
  public:
    RunQuicklyState() : BaseState(EuAttackInterface::eu_runquickly) {}
    void EnterState() override;
    void QuitState() override;
};

class SquatState : public BaseState {
  public:
    SquatState() : BaseState(EuAttackInterface::eu_squat) {}
    void EnterState() override;
    void QuitState() override;
};

class TalkState : public BaseState {
  public:
    TalkState() : BaseState(EuAttackInterface::eu_talk) {}
    void EnterState() override;
};

}  // namespace INTERACTIONSTATE
