#pragma once
// The player character of a level scene, reached through Instance: its stats for the run, its
// interaction state machine and its movement motor. It walks, runs, squats and rolls under the stick,
// takes hits, dies on the front death clip and revives; pick-ups reach it here as well.
#include <memory>

#include "characters/animation/EuCharacterAnim.h"
#include "characters/entity/BaseEntity.h"
#include "characters/states/EuAttackInterface.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class AIController;
class HealthPack;
class PlayerData;
class ThirdPersonControl;
namespace INTERACTIONSTATE {
class PlayerAttackState;
}

enum class EuAttackType : int { eu_melee_attack = 0, eu_ranged_attack = 1, eu_default = 2 };

class PlayerMgr : public BaseEntity {
  public:
    PlayerMgr();
    ~PlayerMgr() override;

    static PlayerMgr* GetInstance() { return m_oInstance.Get(); }
    // The attack mode last entered; kept across levels.
    static inline bool m_bIsMeleeAttack = true;

    // The stats for the run, built from the progress store when the player starts.
    std::unique_ptr<PlayerData> m_oPlayerData;
    std::unique_ptr<INTERACTIONSTATE::PlayerAttackState> m_oAttackState;
    engine::Handle<ThirdPersonControl> m_oThirdPersonControl;
    engine::Handle<AIController> m_oLastAttackControl;  // the locked target
    engine::Handle<AIController> m_oTmpSelectedNPC;     // the nearest attackable NPC
    engine::Handle<AIController> m_oSneakNPC;
    engine::Handle<HealthPack> m_oHeathPack;
    EuAttackType m_euAttackType = EuAttackType::eu_melee_attack;
    bool m_bNormalMove = true;

    // ---- movement and posture ----
    void BeginMove(const engine::Vector2& delta);
    void EndMove();
    void SetPlayerForward();
    // Holds the player still until the matching resume; nested calls do not stack.
    void SuspendMoveOperate();
    void ResumeMoveOperate();
    bool IsSuspendMove() const { return _bSuspend; }
    void AccRun();
    void EndAccRun();
    // True when the roll clip plays; the display then starts the roll cool-down.
    bool RollFront();
    float FrontRolling();
    void BackStateBeforeRolling();
    bool IsFrontRolling() const;
    void ChangeMoveType();
    void UpdateMoveType(bool bMoveType);
    bool IsSquatMove() const;
    bool IsNormalMove() const { return m_bNormalMove; }
    void ResetEuler();
    bool IsMoving() const;
    // Whether a player built without a motor counts as moving.
    bool m_bMoving = false;
    float GetSpeed() const;
    // The running animation while the player moves, else eu_default.
    EuCharacterAnim GetCurRunAnim() const;
    bool IsDashOrRoll() const;
    void ForbidCharacterController(bool bActive);
    void ShiftNoInputState();

    // ---- animation glue ----
    void PlayAnim(EuCharacterAnim euAnim) override;
    void PlayAttackIdle() override;
    void BeginRunAnimOverLay();
    void EndRunAnimMixing();
    void BeginAttackAnimMixing(EuCharacterAnim euAttackAnim);
    void EndAttackAnimMixing();

    // ---- attacks and the target lock ----
    bool IsRangedAttackState() const;
    bool IsLockNPC() const;
    EuAttackInterface GetCurAttackInterface() const;
    EuWeaponType GetCurWeaponType() const;
    // What the melee and ranged states let the weapon do; the length of the attack in seconds.
    float MeleeWeaponAttack(BaseEntity* target, float damage);
    void RangedWeaponAttack(BaseEntity* target, float damage);

    // ---- sneak kills and throws; each returns how long it lasts ----
    float BareHandSneak();
    float KnifeSneak();
    float BatonSneak();
    void ActiveGrenade(bool /*bActive*/) {}
    void ActiveMolotovCocktail(bool /*bActive*/) {}
    float UseGrenade() { return 0; }
    float UseMolotovCocktail() { return 0; }

    // ---- damage, death and revive ----
    void GetHit(EuHitWay hithway, float injureValue) override;
    void SetArrowInjure(float injureValue) override;
    bool IsInvisible() const override;
    void Revive();
    void AdjustAttackEuler(BaseEntity* /*oAttackEntity*/) override {}
    void AdjustAttackPos(BaseEntity* oAttackEntity, EuWeaponType equip) override;
    float RangedArmorFreeRate(int attackLevelId, float attackSunder) override;
    float MeleeArmorFreeRate(int attackLevelId) override;
    float MeleeAvoidRate() override;
    float RangedAvoidRate() override;

    // Raised by a guard dog that notices the player; nothing reads it yet.
    bool m_bFoundByDog = false;
    bool IsFoundByDog() const { return m_bFoundByDog; }
    void IsFoundByDog(bool value) { m_bFoundByDog = value; }

    // Set while a sneak kill runs; the kill's end clears it and gives the ready pose back.
    bool m_bSneakKilling = false;
    void BackToMeleeStateAfterSneak();

    // Pick-ups: the gain goes to the progress store, the story level or the player at once.
    void PickUpDollar(int count);
    void PickUpDiamond(int count);
    void PickUpHonor(int count);  // scaled by the honor bonus, whole part
    void PickUpHealPack(int healCapacity);
    void PickUpMedkit(int medkitId, int medkitCount);
    void PickUpBulletBox(int bulletId, int bulletCount);
    void PickProp(int propId, int propCount);
    // One key, access card or map paper for the story level; nothing in survival.
    void PickUpKey();
    void PickUpAccessCard();
    void PickMapPaper();
    // The weapon is taken at once; a story level remembers it for the run.
    void ShiftMeleeWeapon(int weaponId, int weaponLevel);
    void ShiftRangedWeapon(int weaponId, int weaponLevel, int bulletId, int bulletCount);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Register();

  private:
    void TakeModel();
    void CreateWeapon();
    void ResetData();
    // HP at 0: input held, the front death clip, the revive screen.
    void Die();
    ThirdPersonControl* Motor() const;
    AnimControl* Anim() const;

    static inline engine::Handle<PlayerMgr> m_oInstance;
    bool _bSuspend = false;
};
