#include "characters/player/PlayerMgr.h"

#include "characters/animation/AnimControl.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/stats/PlayerData.h"

PlayerMgr::PlayerMgr() = default;
PlayerMgr::~PlayerMgr() = default;

void PlayerMgr::Awake() {
    m_oInstance = this;
    m_euCharacterType = EuCharacter::eu_man;
    m_trs = transform();
}

void PlayerMgr::Start() {
    m_oPlayerData = std::make_unique<PlayerData>(this);
}

void PlayerMgr::OnDestroy() {
    if (m_oInstance.Get() == this) m_oInstance.Reset();
}

void PlayerMgr::PlayAttackIdle() {
    if (m_bMoving) return;
    AnimControl* anim = m_oAnimControl.Get();
    if (!anim || anim->IsPlayingAnim(EuCharacterAnim::eu_grenade_attack)) return;
    anim->PlayAtStandAnim(m_euWeaponType);
}

void PlayerMgr::Register() {
    engine::TypeBuilder<PlayerMgr>("PlayerMgr").Base<BaseEntity>();
}
