#pragma once
// The bow's pooled arrow: flies in straight steps on game time, spinning, and is tested only within
// the bow's range. It sticks where it strikes and goes back to its pool 2 s later; one that leaves
// its range or has flown its duration goes back the same way, so no arrow flies forever.
#include "characters/entity/EuCharacter.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class Transform;
}

class ArrowFly : public engine::Component {
  public:
    engine::Handle<engine::Transform> m_trs;
    bool m_bFly = false;
    engine::Vector3 _vtOldPos;
    engine::Vector3 _vtNewPos;
    engine::Vector3 _velocity;
    float forceToApply = 80;
    bool _bHasHit = false;
    float arrowGravity = 10;
    float _fDurationTime = 3;  // real seconds of flight before it goes back unstruck
    engine::Handle<engine::Transform> trsArrow;
    engine::Handle<engine::Transform> trsArrowBody;
    engine::Handle<engine::Transform> trsArrowHead;
    float _damageValue = 0;
    int colliderLayer = ~(1 << 17);  // every layer but the see-through fences
    bool m_bEnableLensfeature = false;
    EuCharacter _euSendCharacter = EuCharacter::eu_man;
    EuWeaponType _euWeaponType = EuWeaponType::eu_bow;
    engine::Vector3 _vtBeginPos;
    float _fValidAttackRangeSquare = 0;
    float startTime = 0;  // real seconds

    // Flies from where it stands along its forward, reaching dis metres after 1/4.75 s.
    void SendArrow(EuCharacter characterType, EuWeaponType weaponType, float dis, float damageValue,
                   bool bEnableLensfeature);
    void DealyRecycleArrow(engine::Transform* trsNPC);
    bool IsReturning() const { return m_bReturning; }

    void Awake() override;
    void Update() override;

    static void Register();

  private:
    void ShootFly();
    void StartReturn();
    engine::Routine DelayRecycle();
    void Reback();

    bool m_bReturning = false;
};
