#pragma once
// The combat-entity base of the player and of every NPC: health, whether it can be hit, its model
// kind and weapon kind, the bones blows land on, the cached way to the player, the floor it stands
// on and a death cry once per life. Weapons, projectiles and the fight logic act on any fighter
// through its virtual operations; the melee hit windows, sneak kills and ranged hits live here too.
#include <memory>
#include <string>
#include <vector>

#include "characters/animation/EuCharacterAnim.h"
#include "characters/entity/EuCharacter.h"
#include "characters/entity/EuFootBottomType.h"
#include "characters/entity/EuHitWay.h"
#include "characters/entity/IPlayAttackIdle.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/KeptComponent.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/common/Delegates.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/common/EuProp.h"
#include "foundation/common/EuWeaponType.h"
#include "foundation/pools/EuSpawnType.h"

namespace engine {
class GameObject;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace engine

class AnimControl;
class BaseConsumption;
class GameMgr;

class BaseEntity : public engine::Component, public IPlayAttackIdle {
  public:
    // One melee hit window: which clip is watched and when inside it a blow may land.
    struct MeleeWindow {
        EuCharacterAnim clip;
        float from;   // normalized time, exclusive
        float to;     // normalized time; inclusive for the fists, kick and knife
        bool freeze;  // the punches hold the clip still for a moment at the window
    };
    static const MeleeWindow LEFT_PUNCH;
    static const MeleeWindow RIGHT_PUNCH;
    static const MeleeWindow RIGHT_LEG;
    static const MeleeWindow KNIFE;
    static const MeleeWindow BATON;
    static const MeleeWindow WRENCH;
    static constexpr float PUNCH_FREEZE = 0.1f;  // game seconds
    static constexpr float GIVE_UP_TIME = 0.8f;  // normalized time after which the fists and knife stop

    BaseEntity();

    engine::Handle<engine::Transform> m_trs;
    engine::Handle<engine::Renderer> render;
    engine::Handle<GameMgr> m_oGameMgr;
    engine::Handle<AnimControl> m_oAnimControl;
    float m_fFullHP = 0;
    float m_fHp = 0;
    float m_fRadius = 0;
    EuFootBottomType m_euFootBottomType = EuFootBottomType::eu_first_floor;
    EuCharacter m_euCharacterType = EuCharacter::eu_police1;
    engine::Handle<engine::Transform> _trsLeftFinger;
    engine::Handle<engine::Transform> _trsRightFinger;
    float m_fDamage = 0;
    float m_fDefense = 0;
    std::vector<engine::Handle<engine::GameObject>> m_listArrowInBody;
    int m_iArrowCount = 0;
    bool m_bHitted = false;
    engine::Vector3 _toPlayer;
    float _distanceToPlayer = 0;
    engine::Handle<engine::Transform> _trsRightHand;
    engine::Handle<engine::GameObject> m_objGrenate;
    engine::Handle<engine::GameObject> m_objMolotov;
    bool m_bPlayer = false;
    bool m_bDisplaceToRagdoll = false;
    EuWeaponType m_euWeaponType = EuWeaponType::eu_bare_handed;
    engine::Handle<engine::GameObject> objRagdoll;
    engine::Handle<BaseEntity> _oBaseEnemy;
    EuSpawnType m_euGrenade = EuSpawnType::eu_null;
    bool m_bPlayDeathAudio = false;
    // Ammunition of the ranged weapon; the player and each NPC set their own.
    std::shared_ptr<BaseConsumption> m_oRangedConsumption;

    // ---- virtual operations ----
    void PlayAttackIdle() override {}
    virtual void GetHit(EuHitWay hithway, float injureValue) = 0;
    virtual void SetArrowInjure(float injureValue) = 0;
    virtual bool IsLastHit(float damage) const { return damage >= m_fHp; }
    virtual void PlayAnim(EuCharacterAnim euAnim);
    virtual void AdjustAttackEuler(BaseEntity* oAttackEntity) = 0;
    virtual void AdjustAttackPos(BaseEntity* oAttackEntity, EuWeaponType equip) = 0;
    virtual bool IsInvisible() const { return false; }
    virtual float RangedArmorFreeRate(int attackLevelId, float attackSunder) = 0;
    virtual float MeleeArmorFreeRate(int attackLevelId) = 0;
    virtual float MeleeAvoidRate() = 0;
    virtual float RangedAvoidRate() = 0;

    // ---- shared state ----
    bool IsAlive() const { return m_fHp > 0; }
    float GetHP() const { return m_fHp; }
    // Never above full health once full health is known.
    void SetHP(float value) { m_fHp = (m_fFullHP > 0 && value > m_fFullHP) ? m_fFullHP : value; }
    float GetRadius() const { return m_fRadius; }
    EuFootBottomType GetFootBottomType() const { return m_euFootBottomType; }
    bool GetIsHitted() const { return m_bHitted; }
    void SetIsHitted(bool value) { m_bHitted = value; }
    const engine::Vector3& GetToPlayer() const { return _toPlayer; }
    float GetDistanceToPlayer() const { return _distanceToPlayer; }
    EuWeaponType GetEuWeaponType() const { return m_euWeaponType; }
    void SetEuWeaponType(EuWeaponType value) { m_euWeaponType = value; }
    AnimControl* GetAnimControl() const;

    // Horizontal way to the player; more than 0.5 up or down counts 100 further.
    void UpdateDistance();
    void InitModelData(AnimControl* anim, bool ispalyer);
    // The model's body renderer: the one kept at set-up, else the model's own.
    engine::Renderer* ModelRenderer() const;
    void InitDamageData(float damage, float defense);
    void InitLabHp(engine::GameObject* /*objLabHp*/, engine::Transform* /*trsHpCamera*/) {}
    void AddWeaponAnim(EuWeaponType weapon);
    void RefreshFootBottomType(engine::GameObject* objCollider);
    void PlayStandAnim();
    // Turns the rigid body of trs to face targetPos horizontally; factor is not used.
    void LookTarget(const engine::Vector3& targetPos, float factor, engine::Transform* trs);
    // A floating number over the head; health is not changed here.
    void DecreaseHP(float damageValue, bool bAddHp);
    void PlayDeathAudio();

    // ---- melee hit windows ----
    void ExecuteBareHandAttack(BaseEntity* wounded, float damage);
    void ExecuteKnifeAttack(BaseEntity* wounded, float damage);
    void MeleeAttackCommon(EuHitWay hitWay, BaseEntity* wounded, EuCharacterAnim attackAnim,
                           engine::GameObject* objWeapon, float damage, EuAudioType euHitAudio);
    void AttackWithWrench(BaseEntity* wounded, engine::GameObject* objWrench, float damage);
    void CancelKnifeAttack();
    void CancelAttack();
    void StopMyCoroutine();
    void ShowAttackRes(const engine::Vector3& pos, float damageValue, EuHitWay hitWay, BaseEntity* wounded);
    void PlayGetHitLeftAnim(BaseEntity* wounded);
    void PlayGetHitRightAnim(BaseEntity* wounded);
    void PlayFistGoAudio();
    void PlayFistHitAudio();

    // ---- sneak kills; each returns how long the kill lasts ----
    float SneakEntity(BaseEntity* hittedEntity);
    float KnifeSpecialAttack(BaseEntity* hittedEntity);
    float BatonSpecialAttack(EuWeaponType meleeWeapon, BaseEntity* hittedEntity);

    // ---- ranged hits, ragdoll, arrows, throwables ----
    void WasShoot(EuHitWay hitWay, const engine::Vector3& point, float pistolDamage);
    void ArrowInjure(const engine::Vector3& point, const engine::Vector3& forward, float arrowDamage);
    void PlayShotDieAnim(const engine::Vector3& velocity);
    void CloneGrenate(EuProp euGrenade);
    void CloneMolotov();
    engine::GameObject* EnableRagdoll();
    void AddForceToRagdoll(const engine::Vector3& force);
    void RecycleRagdoll();
    void SaveArrowsInBody(engine::GameObject* objArrow);
    void RebackArrows();

    static void Register();

  protected:
    // The level manager this fighter belongs to, or the scene's one.
    GameMgr* Level() const;

  private:
    enum class Strike { LeftPunch, RightPunch, RightLeg, Knife };
    static const char* StrikeName(Strike strike);
    // The fists, the kick and the knife: one blow inside the clip's window, then the routine ends.
    engine::Routine StrikeAttack(Strike strike, engine::Handle<BaseEntity> wounded, float damage);
    // The baton group and the wrench.
    engine::Routine MeleeAttackCoroutine(EuHitWay hitWay, engine::Handle<BaseEntity> wounded,
                                         EuCharacterAnim attackAnim,
                                         engine::Handle<engine::GameObject> objWeapon, float damage,
                                         EuAudioType euHitAudio, bool wrench);
    engine::Routine SneakAdjustPosAndEuler(EuWeaponType meleeWeapon, float duration, float playDeathAudioTime,
                                           engine::Handle<BaseEntity> hittedEntity, ActionDelegate endAct);
    // The victim is ahead of this fighter and within reach; horizontal drops the vertical part.
    bool InFront(const BaseEntity& wounded, bool horizontal, float maxAngle) const;
    bool InReach(const BaseEntity& wounded, bool horizontal, EuWeaponType weapon) const;
    void PlayFistAudio(EuAudioType type, bool stopFirst);
    engine::Vector3 Position() const;

    // The body LookTarget turns, on the object it last turned.
    engine::KeptComponent<engine::Rigidbody> m_oLookBody;
};
