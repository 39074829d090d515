#pragma once
// The brain of every NPC object. The level sets it up from the NPC's enemy row, its placement record
// and its group's camp (CreateFSM); each frame it runs its behaviour state, lets its fight action
// switch weapons and, as an active enemy, looks for the player and alarms its group; it takes hits,
// changes its attack stage, dies, hands out its drop and rewards and hides its body.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/tables/EnemyDataTable.h"
#include "npc/ai/EuBehaviour.h"
#include "npc/fight/EuCamp.h"
#include "npc/fight/EuNPCAttackType.h"
#include "npc/fsm/FSMSystem.h"

namespace engine {
class UISprite;
}
class AIGroup;
class Character;
class FindPath;
class PlayerMgr;
namespace FSM {
class FightAction;
}

// Outside the FSM namespace: the combat and weapon code forward-declares it at global scope.
class AIController : public FSM::FSMSystem {
  public:
    using EnemyData = QDX_DATA_TABLE::EnemyDataTable::EnemyData;

    static constexpr float STOREY_HEIGHT = 2.5f;
    // Health marks at which the attack stage moves on (absolute health).
    static constexpr float STAGE2_HP = 80;
    static constexpr float STAGE3_HP = 40;

    AIController();
    ~AIController() override;

    // ---- set-up ----
    // Called once per new NPC object with its body's animation component.
    void Init(AnimControl* animControl);
    void SetBlip(engine::UISprite* sprite);
    void ResetData();
    // Builds the behaviour machine. The level calls it for every NPC it places: group members with the
    // group's camp and patrol flag, reinforcement police with eu_active_attack, permanent pursuit and
    // reserve data 100.
    void CreateFSM(const EnemyData& oEnemyData, const Character& oCharacter, int campID, bool isPatrolInGroup,
                   bool isPermanentPursuit);
    void ClearStateMachine();
    void InitBaseProperties(const EnemyData& row);
    // "1" to "4" give that type; any other text a random one.
    static EuNPCAttackType ChangeAttackType(const std::string& stage);
    void EnterInitState(bool isPatrolInGroup);
    // Takes the row whose last digits are replaced by offLevel; a missing row keeps the current one.
    void UpdateEnemyData(int offLevel);
    EuCamp Camp() const { return m_euCamp; }
    void Camp(EuCamp camp) { m_euCamp = camp; }
    void SetToAttackCamp();
    void SetToActiveAttack() { m_bActiveEnemy = true; }
    bool SelectedFlag() const { return m_bSelectedFlag; }
    void SelectedFlag(bool value) { m_bSelectedFlag = value; }
    bool IsCouldSpeak() const { return m_bCouldSpeak; }
    void IsCouldSpeak(bool value) { m_bCouldSpeak = value; }
    bool IsFinishSession() const { return m_bFinishSession; }
    void IsFinishSession(bool value) { m_bFinishSession = value; }
    bool IsInteractionNPC() const { return _bInteraction; }
    bool BeKicked() const { return m_bBeginMove; }
    void Pause();
    void Resume();
    float GetHPPercent() const;
    bool HPLess40Percent() const { return GetHPPercent() < 0.4f; }
    bool IsInSameFloor() const;
    bool IsInFire() const { return m_iInFire > 0; }
    bool IsStopAssignTask() const { return false; }
    bool IsTriggerSession(float /*dis*/) const { return false; }
    int GetSessionID() const { return -1; }
    void DoBeKicked(float /*t*/) {}
    void SummonSameCampNPCToAttack(float /*field*/) {}
    void InitPatrolPoint(const engine::Vector3& /*point*/) {}
    void UpdateHPTransform() {}

    // ---- per frame, sight and alarm ----
    void StateUpdate();
    // Pursuit or attack by the distance to the player; alarms the group.
    void ShiftToAttackPlayerState();
    void BackToLastState();
    void ShiftToScare();
    void ShiftToScareRunAway();
    void IncreaseInFireCounter();
    void DecreaseInFireCounter();
    AnimControl* ShiftToTalkState(engine::Transform* trsParent, const engine::Vector3& pos,
                                  const engine::Vector3& euler);
    void LeaveTaskState();
    void LeaveGroup();
    void BackToInitPosNotifyGroup();
    bool IsInNoAttackState() const;
    float PursuitSeconds() const { return GetStateKeepingTime(FSM::EuStateID::eu_persuit); }
    bool IsInView(float fieldAngle, float field) const;
    void BeCollidedByOtherPersuitStateNPC(AIController* collidedNPC);
    // The sight test alone (the last step of StateUpdate).
    void CheckSight();

    // ---- hits, death and rewards ----
    void GetHit(EuHitWay hithway, float injureValue) override;
    void SetArrowInjure(float injureValue) override;
    void DealHP(EuHitWay hitWay, float injureValue);
    void UpdateHpDisplay(float injureValue);
    void HitReaction();
    void StatisticNPCDeath(EuHitWay hitWay);
    void DeadEvent();
    // The death moment of a sneak kill, when its animation is over.
    void SneakToDeath();
    void EndMyself();
    void SetToInitDeath();
    // The death has been handled: its drop and rewards are due or done.
    bool IsDead() const { return m_bDead; }

    // ---- combat-entity overrides ----
    void PlayAttackIdle() override;
    void PlayAnim(EuCharacterAnim euAnim) override;
    void AdjustAttackEuler(BaseEntity* /*oAttackEntity*/) override {}
    void AdjustAttackPos(BaseEntity* /*oAttackEntity*/, EuWeaponType /*equip*/) override {}
    // The main camera does not see its model.
    bool IsInvisible() const override;
    float RangedArmorFreeRate(int attackLevelId, float attackSunder) override;
    float MeleeArmorFreeRate(int attackLevelId) override;
    float MeleeAvoidRate() override;
    float RangedAvoidRate() override;

    FSM::FightAction* GetFightAction() const { return m_oFightAction.get(); }
    FindPath* GetFindPath() const;
    const EnemyData& EnemyRow() const { return m_oEnemyData; }
    const Character* CharacterRecord() const { return m_oCharacter.get(); }
    bool IsActiveEnemy() const { return m_bActiveEnemy; }
    bool IsSightBlocked() const { return m_bExistNoTransparentItemToPlayer; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    static void Register();
    // Living, set-up NPCs of the loaded scene.
    static int LivingCount();
    // Every controller of the loaded scene, active or pooled (check activeInHierarchy).
    static const std::vector<AIController*>& All();
    // Some living NPC pursues or attacks the player.
    static bool IsAlarmRaised();
    // The foes a player would fight, as "name x y z engaged" entries cut at ";": living NPCs that can be
    // hit and are hostile (marked as enemies on the radar) or already chase or strike the player.
    static std::string FoesText();
    // Where the player and every NPC of the scene stand, bit for bit, as "name x y z" entries cut at
    // ";": the player first, then the NPCs in the order they were made.
    static std::string BodiesText();

    engine::Handle<AIGroup> m_oGroup;
    EuCamp m_euCamp = EuCamp::eu_no_active_attack;
    engine::Handle<PlayerMgr> m_oPlayer;
    bool m_bSelectedFlag = false;
    engine::Handle<engine::UISprite> m_spriteBlip;
    bool m_bPrisoner = true;
    FSM::EuStateID m_euLastStateID = FSM::EuStateID::eu_null_stateID;
    engine::Vector3 _vtAttractTargetPoint;
    float m_fLastBeAttractedTime = 0;  // game time
    EuBehaviour m_euBehaviour = EuBehaviour::eu_null;
    bool m_bAttackEscort = false;
    bool m_bColliderWithPlayer = false;
    engine::Vector3 m_vtHitNormal;
    bool m_bToInitPosFromPursuit = false;
    bool m_bManualKill = false;
    bool m_bBeginMove = false;
    bool bChangeBeCollidedNPCPos = false;
    std::string strChangePosNPCName;
    engine::Handle<AIController> oBeCollidedNPC;
    bool m_bActiveEnemy = false;
    bool m_bCouldRollInFire = false;
    int m_iInFire = 0;
    float _fPursuitDistance = 20;
    ActionDelegate ActHitReaction;
    // Weapon preference; the first fight action is made with melee only.
    EuNPCAttackType m_euAttackType = EuNPCAttackType::eu_melee_attack;
    engine::Vector3 localPos;

  private:
    void PublishProbes();
    void WithdrawProbes();

    bool m_bCouldSpeak = false;
    bool m_bFinishSession = false;
    bool _bInteraction = false;
    bool m_bExistNoTransparentItemToPlayer = false;
    bool m_bInitDone = false;
    bool m_bStarted = false;
    bool m_bDead = false;
    std::unique_ptr<Character> m_oCharacter;
    EnemyData m_oEnemyData;
    std::unique_ptr<FSM::FightAction> m_oFightAction;
    engine::Handle<FindPath> m_oFindPath;
    std::string m_strProbeName;
};
