#pragma once
// The player character of a level scene, reached through Instance: its stats for the run, its
// interaction state machine and its movement motor. It walks, runs, squats and rolls under the stick,
// takes hits, dies on the front death clip and revives; pick-ups reach it here as well.
#include <functional>
#include <memory>

#include "characters/animation/EuCharacterAnim.h"
#include "characters/entity/BaseEntity.h"
#include "characters/states/EuAttackInterface.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "npc/ai/EuBehaviour.h"
#include "npc/mission/EuMissionState.h"

class AIController;
class Console;
class HealthPack;
class MissionState;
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
    RESET_WITH_ENGINE(m_bIsMeleeAttack);

    // The stats for the run, built from the progress store when the player starts.
    std::unique_ptr<PlayerData> m_oPlayerData;
    std::unique_ptr<INTERACTIONSTATE::PlayerAttackState> m_oAttackState;
    engine::Handle<ThirdPersonControl> m_oThirdPersonControl;
    engine::Handle<AIController> m_oLastAttackControl;  // the locked target
    engine::Handle<AIController> m_oTmpSelectedNPC;     // the nearest attackable NPC
    engine::Handle<AIController> m_oSneakNPC;
    engine::Handle<::HealthPack> m_oHeathPack;
    // The mission flags and counts, made on the first frame.
    std::unique_ptr<MissionState> m_oMissionState;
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

    // ---- attacks and the target lock; each returns the button's cool-down, 0 when refused ----
    float Attack();
    float MeleeAttack();
    float RangedAttack();
    // The melee twin of the turn before a shot: waits until the player faces the locked target within
    // 10 degrees, then strikes it from the current state. Nothing in the game starts it.
    engine::Routine MeleeAimRoutine();
    bool IsRangedAttackState() const;
    bool IsLockNPC() const;
    EuAttackInterface GetCurAttackInterface() const;
    EuWeaponType GetCurWeaponType() const;
    // The nearest attackable NPC when it is nearer than dis or less than angle degrees off the facing.
    AIController* GetTmpSelectedNPC(float dis, float angle) const;
    void AdjustForward(const engine::Vector3& forward);
    void BeginSmoothAim(AIController* aiControl);
    void EndSmoothAim();
    void ResetAttackTarget();
    // Leaves the running aim routines running: each ends by itself with the lock or the target.
    void StopAutoAimAtCoutine() {}
    // Toggles melee and ranged when a ranged weapon is equipped: 0.5, else 0.
    float ShiftWeapon();
    bool IsCanShiftWeapon() const;
    int GetRemainBulletCount() const;
    // The own stock's remaining count to the store; nothing for a picked-up gun's or the bow's.
    void SaveBullet();
    void SaveData() { SaveBullet(); }

    // ---- sneak kills; the preparations return how long the kill lasts, 0 when it does not start ----
    void AutoCheckSneak();
    // The display's marker over the nearest attackable NPC the last check found (none while sneaking,
    // locked on a target or once that NPC is dead).
    void ShowNearestMarker() const;
    void SneakBareHand();
    void SneakByKnife();
    void SneakByBaton();
    float BareHandSneak();
    float KnifeSneak();
    float BatonSneak();
    bool IsInSneaking() const;
    // Whether the sneak kill is offered on the action button now.
    bool IsSneakOffered() const { return m_bActSneakAction; }
    bool m_bActSneakAction = false;

    // ---- props and throws; UseProp returns the slot's cool-down, 0 when nothing was used ----
    float UseProp(int toolSlotIndex);
    float ThrowGrenade();
    float MolotovCocktail();
    float UseGrenade();
    float UseMolotovCocktail();
    void ActiveGrenade(bool bActive);
    void ActiveMolotovCocktail(bool bActive);
    // Heals by the run's heal amount; 0 without healing when less than 0.1 is missing.
    float HealthPack();
    void AddHealth(float buff);
    // Where the last throw was aimed: its velocity and flight time.
    engine::Vector3 m_vtLastThrowVelocity;
    float m_fLastThrowTime = 0;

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
    bool m_bFoundByMonitor = false;
    bool IsFoundByMonitor() const { return m_bFoundByMonitor; }
    void IsFoundByMonitor(bool value) { m_bFoundByMonitor = value; }
    // What a mission giver sees of the player's own mission; nothing gives him one yet.
    EuMissionState m_euMissionState = EuMissionState::eu_no_mission;

    // ---- talks, tasks and the body ----
    // The base keeps no health label of its own.
    void InitHP(engine::GameObject* objLabHp, engine::Transform* trsHpCamera) {
        InitLabHp(objLabHp, trsHpCamera);
    }
    void ShowMesh(bool bActive);
    // The console whose door OpenDoor opens, once.
    engine::Handle<Console> _oCurConsole;
    void OpenDoor();
    // The talk pose with the model held by trsParent (pos and euler are not used); returns the
    // model's animation.
    AnimControl* ShiftToTalkState(engine::Transform* trsParent, const engine::Vector3& pos,
                                  const engine::Vector3& euler);
    // The model back on the player where it stood, and the state before the talk.
    void LeaveTaskState();
    engine::Vector3 localPos;  // the model's own place under the player, kept during a talk

    // ---- other targets ----
    // Keeps a lock that is still marked; else takes the nearest NPC in reach ahead when there is no
    // target or it is more than 1 nearer than the target.
    void FindAIInViewField(float attackDis);
    // Turns the aim toward the nearest attackable NPC for as long as it lives.
    engine::Routine AimAtTmpNPCAI();
    // Whom a sneak kill may not take: mission givers, plain speakers and escorted NPCs.
    static constexpr EuBehaviour behaviourSet[] = {EuBehaviour::eu_assign_mission, EuBehaviour::eu_null,
                                                   EuBehaviour::eu_escort_object};
    // Not one of behaviourSet, unalarmed, and nobody chases the player.
    bool IsSuitableNPC(AIController* npc) const;
    // Stops the blows still waiting for their hit window, when the state may be left.
    void MyStopAllCoroutine();

    // ---- the ground underfoot ----
    bool IsOnStairSlope() const { return m_euFootBottomType == EuFootBottomType::eu_stair_slope; }
    // What the feet touch names the floor; a stair slope slows the run by its steepness.
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    // Set while a sneak kill runs; the kill's end clears it and returns to the state before it.
    bool m_bSneakKilling = false;
    void BackToMeleeStateAfterSneak();

    // ---- kill rewards ----
    void AddExpAndDollar(int exp, int dollarCount);
    // After a level-up: the record for the new level, and its full health; health itself stays.
    void RefreshUpgradeLevelData();
    void PickUpTmpTool(int toolId);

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
    void Update() override;
    void OnDestroy() override;

    static void Register();

  private:
    void TakeModel();
    void CreateWeapon();
    void ResetData();
    // HP at 0: input held, the front death clip, the revive screen.
    void Die();
    // The weapon-kill kind offered next, rolled anew each frame the offer holds.
    EuAttackInterface RollSneakKind() const;
    // What the three kinds share before the kill plays.
    void PrepareSneak(AIController* npc, EuWeaponType weapon);
    bool SneakConditionsHold(AIController* npc) const;
    // A target is locked and the player faces more than 10 degrees away from it.
    bool IsTurningToTarget() const;
    engine::Routine RangedAimRoutine();
    engine::Routine AimAtTargetRoutine();
    engine::Routine ThrowRoutine(bool grenade);
    float MeleeDamage(BaseEntity* target) const;
    float RangedDamage(BaseEntity* target) const;
    void LockOn(AIController* npc);
    void OfferBuyDialog(int equipId, std::function<void()> onClose);
    ThirdPersonControl* Motor() const;
    AnimControl* Anim() const;

    static inline engine::Handle<PlayerMgr> m_oInstance;
    RESET_WITH_ENGINE(m_oInstance);
    bool _bSuspend = false;
};
