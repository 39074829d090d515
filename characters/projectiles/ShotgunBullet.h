#pragma once
// The shotgun's pooled slug: a bullet that flies on after it strikes, and whose pellets spread
// around it while a kill-cam follows it. An NPC's slug also hits NPCs of another character kind.
#include <vector>

#include "characters/entity/EuCharacter.h"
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

class ShotgunBullet : public engine::Component {
  public:
    std::vector<engine::Handle<engine::Transform>> arrSmallBullet;
    std::vector<engine::Vector3> bulletSpreadDir;
    engine::Handle<engine::GameObject> _objBulletLight;
    engine::Handle<engine::Transform> charger;
    engine::Handle<engine::Transform> _trsBullet;
    engine::Handle<engine::Transform> _trsBulletBody;
    float maxSpeed = 100;
    float lifeTime = 5;  // game seconds
    engine::Vector3 currentPos;
    engine::Vector3 nextPos;
    engine::Vector3 velocity;
    engine::RaycastHit hitInfo;
    bool isHit = false;
    float _fDamageValue = 0;
    int colliderLayer = -1;
    bool _bSpreadSmallBullet = false;
    float _fSpreadBeginTime = 0;  // real seconds
    EuCharacter _sendCharacterType = EuCharacter::eu_man;
    bool _bCouldFly = false;
    bool _bCheckInjure = false;
    EuWeaponType _euWeaponType = EuWeaponType::eu_shotgun;
    engine::Vector3 _vtBeginPos;
    float _fValidShootRangeSquare = 0;
    bool m_bEnableLensFeature = false;

    void ActiveWeapon(EuCharacter characterType, EuWeaponType euWeapon, const engine::Vector3& pos,
                      const engine::Vector3& forward, float pistolDamage, float dis, bool bEnableLensFeature);
    void InitWeapon(engine::Transform* parent);
    void Fire() { Flying(); }
    // Hides body and glow and every pellet.
    void HideBullet();

    void Awake() override;
    void Update() override;

    static void Register();

  private:
    void BumpEffect();
    void RestorePellets();
    void Flying();
    void MovePellets();
    engine::Routine DestroyWeapon(float desTime);

    std::vector<engine::Vector3> m_vtPelletRest;  // pellets' local positions in the template
};
