#pragma once
// Moves one NPC over the navigation mesh through its agent: chases a transform or goes to a point,
// picks a speed and a locomotion clip from the distance left, leads a fleeing target a little and
// side-steps other NPCs in its way.
#include "characters/animation/EuCharacterAnim.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EnumNames.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
class BaseEntity;

class FindPath : public engine::Component {
  public:
#define EU_FIND_PATH_TYPE_LIST(X) \
    X(eu_pursuit, 0)              \
    X(eu_to_point, 1)             \
    X(run_afraid, 2)              \
    X(eu_default, 3)
    CELLBLOCK_NESTED_ENUM(EuFindPathType, EU_FIND_PATH_TYPE_LIST)

    static constexpr float BYPASS_TIME = 0.5f;    // seconds of one side-step
    static constexpr float ANIM_INTERNAL = 0.5f;  // game seconds between two close attack-walk requests
    static constexpr float npc_stair_speed = 3.0f;
    static constexpr float npc_stair_acc = 3.0f;
    static constexpr float npc_horizontal_speed = 3.5f;
    static constexpr float npc_horizontal_acc = 2.0f;

    void EnterPersuitState(EuFindPathType type, EuWeaponType equip, engine::Transform* target,
                           float stopDistance);
    void EnterToPointState(EuFindPathType type, const engine::Vector3& point, BaseEntity* entity);
    void EnterToPointState(engine::Transform* target, BaseEntity* entity, EuCharacterAnim runAnim);
    void SetFindPoint(const engine::Vector3& point);
    void QuitState();
    void ResetStopDis(float dis);
    float GetDeltaDistance() const;
    void Pause();
    void Resume();
    void AdjustNavmeshSpeed(float speed, EuCharacterAnim anim, float moved);
    void PlayAnim(EuCharacterAnim anim, float moved);
    void AdjustAnimSpeed(EuCharacterAnim anim, float speed);

    bool IsStarted() const {
        return m_bStart;
    }
    bool IsPersuitCharacter() const {
        return m_bPersuitCharacter;
    }
    bool IsToPoint() const {
        return m_bToPoint;
    }
    EuFindPathType PathType() const {
        return _euFindPathType;
    }
    engine::NavMeshAgent* Agent() const;
    float ByPassTime() const {
        return _fByPassTime;
    }
    const engine::Vector3& AvoidPos() const {
        return _avoidPos;
    }
    // The destination chosen in the last chase step.
    const engine::Vector3& LastTargetPos() const {
        return lastTargetPos;
    }

    void Awake() override;
    void Update() override;

    static void Register();

  private:
    // One step towards p.
    void StepTo(engine::Vector3 p);
    void SideStep();

    engine::Vector3 m_vtLastPos;
    engine::Handle<engine::Transform> m_trs;
    engine::Handle<engine::Transform> m_trsPersuitTarget;
    bool m_bStart = false;
    bool m_bPersuitCharacter = false;
    bool m_bToPoint = false;
    engine::Vector3 m_vtTargetPoint;
    engine::Handle<BaseEntity> _oEntity;
    float _fByPassTime = -1;
    engine::Vector3 _avoidPos;
    bool m_bToNPC = false;
    EuFindPathType _euFindPathType = EuFindPathType::eu_default;
    engine::Handle<engine::NavMeshAgent> m_oNavmeshAgent;
    int layerMask = 0;
    engine::Vector3 lastTargetPos;
    float _fRestTime = 0;
    float _fLastPlayTime = -1;
};
