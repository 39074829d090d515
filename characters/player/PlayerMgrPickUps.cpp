// What the player gains from the pick-ups he walks over.
#include <algorithm>

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/weapons/BaseConsumption.h"
#include "engine/math/Mathf.h"
#include "foundation/common/Saturating.h"
#include "foundation/stats/PlayerData.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "hud/display/ControlUI.h"
#include "levels/NormalModeLevel.h"

namespace {

// Returns null in every mode but the story one, and callers must also allow for a level that is
// not there yet, so each tests the result before touching a counter.
NormalModeLevel* StoryLevel() {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_normal_level) return nullptr;
    return GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
}

}  // namespace

// Without a HUD the notice is simply dropped; the gain itself is stored by the caller and does not
// depend on it.
void Notice(EuSpawnType kind, int count) {
    if (ControlUI* hud = ControlUI::GetInstance()) hud->PickUpItem(kind, count);
}

void RefreshPropCounts() {
    if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdatePropCount();
}

void PlayerMgr::PickUpDollar(int count) {
    GameDataMgr* store = GameDataMgr::GetInstance();
    // The sum stops at an int's limit instead of wrapping round, so a rich player cannot end up
    // with a negative purse.
    store->SetDollar(AddSaturating(store->GetDollar(), count));
    Notice(EuSpawnType::eu_dollar, count);
}

void PlayerMgr::PickUpDiamond(int count) {
    GameDataMgr* store = GameDataMgr::GetInstance();
    store->SetGoldBar(AddSaturating(store->GetGoldBar(), count));
    Notice(EuSpawnType::eu_diamond, count);
}

void PlayerMgr::PickUpHonor(int count) {
    // Without player data the factor is 1, so the count is credited unscaled.
    float bonus = m_oPlayerData ? m_oPlayerData->GetHonorBuff() : 1.0f;
    GameDataMgr* store = GameDataMgr::GetInstance();
    // As the kill rewards: a large count times the buff stops at an int's limit.
    const int honor = engine::Mathf::TruncToInt(bonus * static_cast<float>(count));
    // Store and notice both take the truncated figure: a buff of 1.25 on a count of 5 gives 6.25,
    // so 6 is added and 6 is shown.
    store->SetPlayerHonor(AddSaturating(store->GetPlayerHonor(), honor));
    Notice(EuSpawnType::eu_hornor, honor);
}

// Heals at once through AddHealth, with its sound and effect; nothing goes into the store and no
// notice is shown.
void PlayerMgr::PickUpHealPack(int healCapacity) {
    AddHealth(static_cast<float>(healCapacity));
}

void PlayerMgr::PickUpMedkit(int medkitId, int medkitCount) {
    // The medkit only joins the stock here; it heals later, when UseProp spends it. The HUD
    // refresh follows so that it reads the new count.
    GameDataMgr::GetInstance()->AddPickEquipCount(medkitId, medkitCount);
    RefreshPropCounts();
    Notice(EuSpawnType::eu_medkit, medkitCount);
}

void PlayerMgr::PickUpBulletBox(int bulletId, int bulletCount) {
    // Shown before the branches below, so the player sees the box whichever of the three ways it
    // goes: dropped, stored or loaded.
    Notice(EuSpawnType::eu_a_box_bullet, bulletCount);
    GameDataMgr* store = GameDataMgr::GetInstance();
    const bool ownKind = m_oPlayerData && static_cast<int>(m_oPlayerData->GetBulletType()) == bulletId;
    NormalModeLevel* story = StoryLevel();
    // A survival run shows its own-kind boxes and adds them nowhere.
    if (ownKind && GameDataMgr::m_euLevelMode == EuLevelMode::eu_survive_level) return;
    // In a story level they refill the magazine until a gun is picked up. A picked-up gun's temporary
    // magazine is not refilled, so it never becomes own stock that would be saved over the store's
    // count; its boxes go to the store.
    const bool refill = ownKind && m_oRangedConsumption && !m_oRangedConsumption->IsTmpEquip() && story &&
                        !story->m_bPickedUpRangedWeapon;
    // Boxes of another kind come here in every mode: with a gun that takes 301, a box of 302 is
    // stored and the magazine stays as it is.
    if (!refill) {
        store->AddPickEquipCount(bulletId, bulletCount);
        return;
    }
    const QDX_DATA_TABLE::EquipInfo* row = store->m_oEquipInfoDataTable->FindEquipInfo(bulletId);
    // Boxes become rounds through the table: 2 boxes at 30 per buy make 60. With no row the result
    // is 0 and the gun keeps just what it had.
    const int bullets = bulletCount * (row ? row->m_iCountPerBuy : 0);
    // The base is what is left in the gun, so 60 new rounds on 12 remaining give 72. The total is
    // written to the player data first and then read back for the gun, which keeps the two equal.
    // The player data needs no test here, since refill implies ownKind, which already checked it.
    m_oPlayerData->SetBulletCount(bullets + m_oRangedConsumption->GetRemainBulletCount());
    m_oRangedConsumption->UpdateNewBullet(m_oPlayerData->GetBulletCount(), false);
    if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdateBulletCount();
}

void PlayerMgr::PickProp(int propId, int propCount) {
    // Rounds for the gun in use take the bullet box's path, which does its own storing and notice.
    // The return keeps them from being counted a second time below.
    if (m_oPlayerData && static_cast<int>(m_oPlayerData->GetBulletType()) == propId) {
        PickUpBulletBox(propId, propCount);
        return;
    }
    GameDataMgr::GetInstance()->AddPickEquipCount(propId, propCount);
    RefreshPropCounts();
    // The id only picks the notice. The stock has already grown, so an id not listed here is still
    // stored, just without a notice.
    switch (propId) {
        case 301:
        case 302:
        case 303:
        case 304:
        case 305:
            Notice(EuSpawnType::eu_a_box_bullet, propCount);
            break;
        case 501:
            Notice(EuSpawnType::eu_grenade, propCount);
            break;
        case 502:
            Notice(EuSpawnType::eu_grenade_2, propCount);
            break;
        case 511:
            Notice(EuSpawnType::eu_molotov_cocktail, propCount);
            break;
        case 521:
            Notice(EuSpawnType::eu_medkit, propCount);
            break;
        default:
            break;
    }
}

// These tools are counted on the story level, not in the store; an id outside 1 to 3 does nothing.
void PlayerMgr::PickUpTmpTool(int toolId) {
    if (toolId == 1) {
        PickUpKey();
    } else if (toolId == 2) {
        PickUpAccessCard();
    } else if (toolId == 3) {
        PickMapPaper();
    }
}

void PlayerMgr::PickUpKey() {
    NormalModeLevel* level = StoryLevel();
    // Outside a story level there is neither a count nor a notice; the card and the map paper
    // follow the same rule.
    if (!level) return;
    level->SetKeyCount(level->GetKeyCount() + 1);
    Notice(EuSpawnType::eu_key, 1);
}

void PlayerMgr::PickUpAccessCard() {
    NormalModeLevel* level = StoryLevel();
    if (!level) return;
    level->SetAccessCardCount(level->GetAccessCardCount() + 1);
    Notice(EuSpawnType::eu_accesscard, 1);
}

void PlayerMgr::PickMapPaper() {
    NormalModeLevel* level = StoryLevel();
    if (!level) return;
    level->SetMappaperCount(level->GetMappaperCount() + 1);
    Notice(EuSpawnType::eu_mappaper, 1);
}

void PlayerMgr::ShiftMeleeWeapon(int weaponId, int weaponLevel) {
    m_euWeaponType = static_cast<EuWeaponType>(weaponId);
    if (NormalModeLevel* level = StoryLevel()) {
        // The level remembers the weapon's id and level besides the player data, which is updated
        // further down.
        level->m_bPickedUpMeleeWeapon = true;
        level->m_iMeleeWeaponId = weaponId;
        level->m_iMeleeWeaponLevel = weaponLevel;
    }
    const auto type = static_cast<EuWeaponType>(weaponId);
    AddWeaponAnim(type);
    if (m_oAttackState) {
        m_oAttackState->ChangeMeleeWeapon(type);
        // Set before the shift, so the attack type already says melee while the new state is being
        // entered.
        m_euAttackType = EuAttackType::eu_melee_attack;
        m_oAttackState->ShiftState(EuAttackInterface::eu_melee_attack);
    }
    if (m_oPlayerData) m_oPlayerData->ChangeMeleeWeapon(weaponId, weaponLevel);
    // The HUD comes last, once the state and the player data both hold the new weapon.
    if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdateAttackType();
}

void PlayerMgr::ShiftRangedWeapon(int weaponId, int weaponLevel, int bulletId, int bulletCount) {
    // The own stock goes to the store before the picked gun's temporary magazine takes its place.
    SaveBullet();
    const QDX_DATA_TABLE::EquipInfo* row =
        GameDataMgr::GetInstance()->m_oEquipInfoDataTable->FindEquipInfo(bulletId);
    // As in PickUpBulletBox, boxes become rounds: 3 boxes at 20 per buy make 60, and a missing row
    // leaves the gun empty.
    const int bullets = bulletCount * (row ? row->m_iCountPerBuy : 0);
    if (NormalModeLevel* level = StoryLevel()) {
        // From here on PickUpBulletBox no longer refills in this level; boxes of the gun's own
        // kind go to the store.
        level->m_bPickedUpRangedWeapon = true;
        level->m_iRangedWeaponId = weaponId;
        level->m_iRangedWeaponLevel = weaponLevel;
        level->m_iBulletId = bulletId;
        // Holds rounds, not boxes; the same figure goes to the player data and the gun below, so
        // all three start out equal.
        level->m_iBulletCount = bullets;
    }
    const auto type = static_cast<EuWeaponType>(weaponId);
    m_euWeaponType = type;
    AddWeaponAnim(type);
    if (m_oAttackState) {
        m_oAttackState->ChangeRangedWeapon(type);
        m_euAttackType = EuAttackType::eu_ranged_attack;
        m_oAttackState->ShiftState(EuAttackInterface::eu_ranged_attack);
    }
    if (m_oPlayerData) m_oPlayerData->ChangeRangedWeapon(weaponId, weaponLevel, bulletId, bullets);
    if (m_oRangedConsumption) m_oRangedConsumption->UpdateNewBullet(bullets, true);
    if (ControlUI* hud = ControlUI::GetInstance()) {
        hud->UpdateAttackType();
        hud->UpdateBulletCount();
        hud->ActiveShiftAttackTypeGuide();
    }
}
