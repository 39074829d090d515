#pragma once
// The player character of a level scene, reached through Instance. So far it answers what the
// player's model asks: whether the player moves, its running animation and whether it aims a gun.
#include "characters/animation/EuCharacterAnim.h"
#include "characters/entity/BaseEntity.h"
#include "engine/core/Handle.h"

class PlayerMgr : public BaseEntity {
  public:
    static PlayerMgr* GetInstance() { return m_oInstance.Get(); }

    bool IsMoving() const { return m_bMoving; }
    // The running animation while the player moves, else eu_default.
    EuCharacterAnim GetCurRunAnim() const { return m_bMoving ? _euCurRunAnim : EuCharacterAnim::eu_default; }
    bool IsRangedAttackState() const { return m_bRangedAttackState; }

    void PlayAttackIdle() override;

    void Awake() override;
    void OnDestroy() override;

    static void Register();

    // Set by the movement and the interaction states.
    bool m_bMoving = false;
    EuCharacterAnim _euCurRunAnim = EuCharacterAnim::eu_stand;
    bool m_bRangedAttackState = false;

  private:
    static inline engine::Handle<PlayerMgr> m_oInstance;
};
