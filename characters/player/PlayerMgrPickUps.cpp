// What the player gains from the pick-ups he walks over.
#include <algorithm>

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "characters/states/PlayerAttackState.h"
#include "foundation/stats/PlayerData.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/NormalModeLevel.h"

namespace {

NormalModeLevel* StoryLevel() {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_normal_level) return nullptr;
    return GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
}

}  // namespace

void PlayerMgr::PickUpDollar(int count) {
    GameDataMgr* store = GameDataMgr::GetInstance();
    store->SetDollar(store->GetDollar() + count);
}

void PlayerMgr::PickUpDiamond(int count) {
    GameDataMgr* store = GameDataMgr::GetInstance();
    store->SetGoldBar(store->GetGoldBar() + count);
}

void PlayerMgr::PickUpHonor(int count) {
    float bonus = m_oPlayerData ? m_oPlayerData->GetHonorBuff() : 1.0f;
    GameDataMgr* store = GameDataMgr::GetInstance();
    store->SetPlayerHonor(store->GetPlayerHonor() + static_cast<int>(bonus * count));
}

void PlayerMgr::PickUpHealPack(int healCapacity) {
    m_fHp += healCapacity;
    if (m_fFullHP > 0) m_fHp = std::min(m_fHp, m_fFullHP);
}

void PlayerMgr::PickUpMedkit(int medkitId, int medkitCount) {
    GameDataMgr::GetInstance()->AddPickEquipCount(medkitId, medkitCount);
}

void PlayerMgr::PickUpBulletBox(int bulletId, int bulletCount) {
    bool ownKind = m_oPlayerData && static_cast<int>(m_oPlayerData->GetBulletType()) == bulletId;
    if (ownKind && GameDataMgr::m_euLevelMode == EuLevelMode::eu_survive_level) return;
    GameDataMgr::GetInstance()->AddPickEquipCount(bulletId, bulletCount);
}

void PlayerMgr::PickProp(int propId, int propCount) {
    if (m_oPlayerData && static_cast<int>(m_oPlayerData->GetBulletType()) == propId) {
        PickUpBulletBox(propId, propCount);
        return;
    }
    GameDataMgr::GetInstance()->AddPickEquipCount(propId, propCount);
}

void PlayerMgr::PickUpKey() {
    if (NormalModeLevel* level = StoryLevel()) level->SetKeyCount(level->GetKeyCount() + 1);
}

void PlayerMgr::PickUpAccessCard() {
    if (NormalModeLevel* level = StoryLevel()) level->SetAccessCardCount(level->GetAccessCardCount() + 1);
}

void PlayerMgr::PickMapPaper() {
    if (NormalModeLevel* level = StoryLevel()) level->SetMappaperCount(level->GetMappaperCount() + 1);
}

void PlayerMgr::ShiftMeleeWeapon(int weaponId, int weaponLevel) {
    m_euWeaponType = static_cast<EuWeaponType>(weaponId);
    if (NormalModeLevel* level = StoryLevel()) {
        level->m_bPickedUpMeleeWeapon = true;
        level->m_iMeleeWeaponId = weaponId;
        level->m_iMeleeWeaponLevel = weaponLevel;
    }
    const auto type = static_cast<EuWeaponType>(weaponId);
    AddWeaponAnim(type);
    if (m_oAttackState) {
        m_oAttackState->ChangeMeleeWeapon(type);
        m_euAttackType = EuAttackType::eu_melee_attack;
        m_oAttackState->ShiftState(EuAttackInterface::eu_melee_attack);
    }
    if (m_oPlayerData) m_oPlayerData->ChangeMeleeWeapon(weaponId, weaponLevel);
}

void PlayerMgr::ShiftRangedWeapon(int weaponId, int weaponLevel, int bulletId, int bulletCount) {
    m_euWeaponType = static_cast<EuWeaponType>(weaponId);
    if (NormalModeLevel* level = StoryLevel()) {
        level->m_bPickedUpRangedWeapon = true;
        level->m_iRangedWeaponId = weaponId;
        level->m_iRangedWeaponLevel = weaponLevel;
        level->m_iBulletId = bulletId;
        level->m_iBulletCount = bulletCount;
    }
    const auto type = static_cast<EuWeaponType>(weaponId);
    AddWeaponAnim(type);
    if (m_oAttackState) {
        m_oAttackState->ChangeRangedWeapon(type);
        m_euAttackType = EuAttackType::eu_ranged_attack;
        m_oAttackState->ShiftState(EuAttackInterface::eu_ranged_attack);
    }
    if (m_oPlayerData) m_oPlayerData->ChangeRangedWeapon(weaponId, weaponLevel, bulletId, bulletCount);
}
