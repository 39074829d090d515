#pragma once
// A pooled bullet of the pistols and rifles: flies in straight steps on game time, tests each step
// with a ray, and the first fighter of the other side it strikes within range takes the hit. It
// drives the kill-cam it carries and goes back to its pool once.
#include "characters/entity/EuCharacter.h"
#include "characters/entity/EuHitWay.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SimpleBullet : public engine::Component {
  public:
    engine::Handle<engine::Transform> charger;
    engine::Handle<engine::Transform> _trsBullet;
    engine::Handle<engine::Transform> _trsBulletBody;
    engine::Handle<engine::GameObject> _objLight;
    float maxSpeed = 100;
    float lifeTime = 5;  // game seconds until it goes back in any case
    engine::Vector3 currentPos;
    engine::Vector3 nextPos;
    engine::Vector3 velocity;
    engine::RaycastHit hitInfo;
    bool isHit = false;
    float _fDamageValue = 0;
    int colliderLayer = -1;
    bool m_bEnableLensFeature = false;
    EuCharacter _euSendCharacter = EuCharacter::eu_man;
    bool _bPlayerOfSender = false;
    EuWeaponType _euWeaponType = EuWeaponType::eu_pistol_1;
    engine::Vector3 _BeginPos;
    float _fShootRangeSquare = 0;

    // Reaches the aimed point dis metres away after 1/6 s of game time.
    void ActiveWeapon(EuCharacter characterType, EuWeaponType weaponType, const engine::Vector3& pos,
                      const engine::Vector3& forward, float pistolDamage, float dis, bool bEnableLensFeature);
    void InitWeapon(engine::Transform* parent);
    void Fire() { Flying(); }

    static EuHitWay HitWayOf(EuWeaponType weaponType);

    void Update() override;

    static void Register();

  private:
    void Flying();
    // Waits desTime game seconds, ends its kill-cam and goes back to the pool.
    engine::Routine DestroyWeapon(float desTime);
};
