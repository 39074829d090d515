#pragma once
// A run-time NPC group of a level scene, made from one group record: it places its members (type A
// in formation along a path, B on distinct points, C scattered in an area), walks a type A
// formation back and forth with pauses and turns, sends every member after the player once one is
// alerted, re-forms a patrol when all have walked home, and in survival brings a dead group back
// after the record's reborn time, remembering that time across scene visits.
#include <vector>

#include "characters/animation/EuCharacterAnim.h"
#include "characters/entity/EuCharacter.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/flow/EuScene.h"
#include "npc/group/Group.h"

class AIController;

class AIGroup : public engine::Component {
  public:
    static constexpr float MIN_MEMBER_SPACING = 0.6f;  // metres between members of a type C group
    static constexpr int MAX_PLACE_TRIES = 50;         // draws per member before the fallback spot
    static constexpr float ARRIVE_DISTANCE = 0.3f;     // metres
    // Game seconds after which a turn ends with every member put on its spot: a spot inside a
    // member's turning circle would otherwise be circled for ever.
    static constexpr float MAX_TURN_TIME = 6.0f;

    // Takes the record and the members in the record's character order, and places them.
    void InitGroupNPC(const Group& group, const std::vector<AIController*>& members);
    // Once per engagement: every member but the alerted one (none: all) goes for the player.
    void NotifyOtherGroupMemberToAttackPlayer(AIController* alerted);
    void SetGroupCamp();
    // Survival with the evil value above 100: members of camp 1 start looking for the player.
    void UpdateNPCToActiveAttack();
    // The player's attack singles the member out: the group stops carrying it.
    void SplitWillAssassinateNPC(AIController* npc);
    // A member died (or starts dead): it leaves the group object; a group with no one left is dead.
    void RemoveNPC(AIController* npc);
    // A member is back at its post; once all are, a patrol walks again.
    void BackToInitPos();
    // No member has health above 0 (true for a group without members).
    bool IsAllNPCDeathInGroup() const;
    EuCharacter GetFirstNpcType() const;
    void LeaveTaskState();
    // Paused, neither the patrol nor the reborn countdown runs.
    void OnPause() { SetEnabled(false); }
    void OnResume() { SetEnabled(true); }
    bool IsPause() const { return !enabled(); }
    void SetNPCPlayAnim(EuCharacterAnim anim);
    bool IsAttackPlay() const { return m_bAttackPlay; }
    // The living members, in record order.
    std::vector<AIController*> Members() const;

    // Times the groups of the loaded scene have been wiped out, a survival group once per life.
    static int KilledInScene();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    ~AIGroup() override;

    static void Register();

    Group m_oGroup;  // a copy of the level's record; its death mark is passed back to the level
    std::vector<engine::Handle<AIController>> m_arrAIController;
    bool m_bPatrol = false;
    bool m_bAttackPlay = false;
    engine::Vector3 _vtInitPos;
    engine::Vector3 _vtInitEuler;
    float m_fRebornTimeOfGroup = 0;  // real time
    bool m_bAllNPCAlive = true;
    int m_iKilledTimes = 0;  // wiped out while the player was in the scene
    EuScene _curInScene = EuScene::eu_default;
    int m_iCurIndex = 0;
    bool bToForward = true;
    float speed = 0;  // m/s
    float m_iSuspendPercentInPatrolPoint = 0;
    float _fsuspendEndTime = 0;  // real time
    bool bStop = false;
    bool _bBackRotate = false;
    std::vector<engine::Vector3> _arrNPCTmpPos;
    std::vector<bool> _arrToPos;

  private:
    std::vector<bool> _arrInTurn;  // members taking part in the current turn
    float _fTurnTime = 0;          // game seconds into the current turn

    AIController* Member(size_t i) const;
    void SetPosOfNPC();
    void PlaceInFormation();
    void SetNPCPosByRandomPosInPoints(std::vector<engine::Vector3> points);
    void SetNPCPosByRandomPosInArea(std::vector<engine::Vector3> points);
    static bool RandomPosInArea(std::vector<engine::Vector3>& points, engine::Vector3& spot);
    void InitGroupAData();
    void PatrolStep();
    bool MoveToTarget(const engine::Vector3& point);
    void LookTarget(const engine::Vector3& point, float factor);
    void ToBackRotate();
    void BackRotateStep();
    void NPCRebornOfGroup();
    void MarkLevelRecordDead();
};
