#pragma once
// The player character of a level scene, reached through Instance. So far it answers what the
// player's model asks: whether the player moves, its running animation and whether it aims a gun; it
// keeps its stats for the run and holds still while a screen such as a mini-game suspends it. As a
// fighter it takes hits and dies at the end of its health on the front death clip.
#include <memory>

#include "characters/animation/EuCharacterAnim.h"
#include "characters/entity/BaseEntity.h"
#include "engine/core/Handle.h"

class PlayerData;

class PlayerMgr : public BaseEntity {
  public:
    PlayerMgr();
    ~PlayerMgr() override;

    static PlayerMgr* GetInstance() { return m_oInstance.Get(); }

    // The stats for the run, built from the progress store when the player starts.
    std::unique_ptr<PlayerData> m_oPlayerData;

    // Holds the player still until the matching resume; a second call changes nothing.
    void SuspendMoveOperate() { m_bSuspendMove = true; }
    void ResumeMoveOperate() { m_bSuspendMove = false; }
    bool IsSuspendMove() const { return m_bSuspendMove; }

    bool IsMoving() const { return m_bMoving; }
    // The running animation while the player moves, else eu_default.
    EuCharacterAnim GetCurRunAnim() const { return m_bMoving ? _euCurRunAnim : EuCharacterAnim::eu_default; }
    bool IsRangedAttackState() const { return m_bRangedAttackState; }

    void PlayAttackIdle() override;
    // Ignored while the player performs a sneak kill.
    void GetHit(EuHitWay hithway, float injureValue) override;
    void SetArrowInjure(float injureValue) override;
    void AdjustAttackEuler(BaseEntity* /*oAttackEntity*/) override {}
    void AdjustAttackPos(BaseEntity* oAttackEntity, EuWeaponType equip) override;
    float RangedArmorFreeRate(int /*attackLevelId*/, float /*attackSunder*/) override { return 1; }
    float MeleeArmorFreeRate(int /*attackLevelId*/) override { return 1; }
    float MeleeAvoidRate() override { return 0; }
    float RangedAvoidRate() override { return 0; }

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

    // Set by the movement and the interaction states.
    bool m_bMoving = false;
    EuCharacterAnim _euCurRunAnim = EuCharacterAnim::eu_stand;
    bool m_bRangedAttackState = false;

  private:
    static inline engine::Handle<PlayerMgr> m_oInstance;
    bool m_bSuspendMove = false;
};
