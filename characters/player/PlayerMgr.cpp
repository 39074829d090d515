#include "characters/player/PlayerMgr.h"

#include <cmath>

#include "characters/animation/AnimControl.h"
#include "engine/core/Probes.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/EnumNames.h"
#include "foundation/stats/PlayerData.h"
#include "foundation/stores/GameDataMgr.h"

PlayerMgr::PlayerMgr() = default;
PlayerMgr::~PlayerMgr() = default;

void PlayerMgr::Awake() {
    m_oInstance = this;
    m_euCharacterType = EuCharacter::eu_man;
    m_trs = transform();
    m_bPlayer = true;
}

void PlayerMgr::Start() {
    m_oPlayerData = std::make_unique<PlayerData>(this);
    m_bHitted = true;
}

void PlayerMgr::GetHit(EuHitWay /*hithway*/, float injureValue) {
    if (m_bSneakKilling) return;
    SetArrowInjure(injureValue);
}

void PlayerMgr::SetArrowInjure(float injureValue) {
    if (!IsAlive()) return;
    m_fHp -= injureValue;
    DecreaseHP(injureValue, false);
    if (m_fHp <= 0) PlayAnim(EuCharacterAnim::eu_death_front);
}

void PlayerMgr::AdjustAttackPos(BaseEntity* oAttackEntity, EuWeaponType equip) {
    if (!oAttackEntity) return;
    engine::Vector3 target = oAttackEntity->transform()->position();
    engine::Vector3 self = transform()->position();
    engine::Vector3 d = self - target;
    d.y = 0;
    const float dis = d.magnitude();
    const float want = CommonData::BATTLE_DIS(equip);
    if (std::fabs(dis - want) <= 0.05f || dis <= 0) return;
    engine::Vector3 spot = target + d.normalized() * want;
    spot.y = self.y;
    transform()->SetPosition(spot);
}

void PlayerMgr::BackToMeleeStateAfterSneak() {
    m_bSneakKilling = false;
    if (AnimControl* anim = m_oAnimControl.Get()) anim->PlayAtStandAnim(m_euWeaponType);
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
    // For the script runner: the melee weapon, gun and bullet count of the player's run; before the
    // player stands in the scene, those the stored loadout gives it.
    engine::Probes::Set("player_weapon", [] {
        PlayerMgr* player = GetInstance();
        if (const PlayerData* data = player ? player->m_oPlayerData.get() : nullptr)
            return EnumToString(data->GetMeleeWeaponType()) + "," +
                   EnumToString(data->GetRangedWeaponType()) + "," + std::to_string(data->GetBulletCount());
        GameDataMgr* store = GameDataMgr::GetInstance();
        const int bullets = store->GetSelectedWeaponIndex()[2];
        return EnumToString(store->m_euSelectedMeleeWeapon) + "," +
               EnumToString(store->m_euSelectedRangedWeapon) + "," +
               std::to_string(bullets == -1 ? 0 : store->GetEquipItemCount(bullets));
    });
}
