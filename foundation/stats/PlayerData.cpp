/*
 * Turns the chosen equipment into the player's fighting stats. The constructor and the two weapon
 * changes pick table rows, keep skill-enhanced copies of weapons and armour, and then rebuild the
 * record through ResetPlayerData. Damage and armour questions are passed on to that record. Kill
 * rewards are booked through it too, and a level-up triggers another rebuild. The weapon copies
 * must be in place before a rebuild, because the rebuild reads them from the members.
 */
#include "foundation/stats/PlayerData.h"

#include "characters/player/PlayerMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/SkillDataTable.h"
#include "levels/NormalModeLevel.h"

namespace {

// The last digit of an equipment id is the level, so dividing by 10 leaves the type: row 30 gives
// bullet type 3. No row means no bullet type.
EuBullet BulletTypeOf(const QDX_DATA_TABLE::EquipDataTable::EquipData* row) {
    return row ? static_cast<EuBullet>(row->m_iID / 10) : EuBullet::eu_null;
}

}  // namespace

PlayerData::PlayerData(PlayerMgr* player) : m_oPlayer(player), m_oGameData(GameDataMgr::GetInstance()) {
    oSkillData = m_oGameData->m_oSkillDataTable.get();
    const auto& equip = *m_oGameData->m_oEquipAttackDataTable;
    // Outside the story mode this stays null, which sends both weapon choices below to the loadout
    // and skips the time adjustment.
    NormalModeLevel* story = GameDataMgr::m_euLevelMode == EuLevelMode::eu_normal_level
                                 ? m_oGameData->m_oNormalModeLevel.get()
                                 : nullptr;

    const EquipData* meleeRow = nullptr;
    if (story && story->m_bPickedUpMeleeWeapon) {
        _euMeleeWeaponType = static_cast<EuWeaponType>(story->m_iMeleeWeaponId);
        // Id and level are packed into one key: weapon 12 at level 3 is row 123.
        meleeRow = equip.FindEquipByID(story->m_iMeleeWeaponId * 10 + story->m_iMeleeWeaponLevel);
    } else {
        meleeRow = m_oGameData->GetMeleeEquipData();
        _euMeleeWeaponType = m_oGameData->m_euSelectedMeleeWeapon;
    }
    meleeEquip = oSkillData->WeaponSkillEnhance(_euMeleeWeaponType, meleeRow);

    const EquipData* rangedRow = nullptr;
    if (story && story->m_bPickedUpRangedWeapon) {
        _euRangedWeaponType = static_cast<EuWeaponType>(story->m_iRangedWeaponId);
        rangedRow = equip.FindEquipByID(story->m_iRangedWeaponId * 10 + story->m_iRangedWeaponLevel);
        // Bullets are looked up at level 0, so bullet 4 is row 40.
        bulletEquip = equip.FindEquipByID(story->m_iBulletId * 10);
        _iBulletCount = story->m_iBulletCount;
        _bulletType = BulletTypeOf(bulletEquip);
    } else {
        rangedRow = m_oGameData->GetRangedEquipData();
        _euRangedWeaponType = m_oGameData->m_euSelectedRangedWeapon;
        bulletEquip = m_oGameData->GetEquipBulletData();
        // The type has to be known first, since the store's bullet count is asked for by type.
        _bulletType = BulletTypeOf(bulletEquip);
        _iBulletCount = m_oGameData->GetBulletsCount(_bulletType);
    }
    rangedEquip = oSkillData->WeaponSkillEnhance(_euRangedWeaponType, rangedRow);

    const auto armors = m_oGameData->GetArmorsEquipData();
    for (int slot = 0; slot < 3; ++slot) arrArmors[slot] = oSkillData->ArmorsSkillEnhance(armors[slot]);
    arrProp = m_oGameData->GetPropEquipData();

    // The record gets the same store, so rewards are booked where this class reads the player
    // level.
    m_oData_QDX = std::make_unique<QDX_DATA_TABLE::PlayerData_QDX>(m_oGameData);
    ResetPlayerData(nullptr, nullptr, bulletEquip, ArmorRows(), arrProp);

    // The level sets the flag when it starts, so the limit is stretched once per run even though the
    // player is rebuilt in every scene of the level.
    if (story && story->m_bAdjustLevelTimeBySkill) {
        story->m_bAdjustLevelTimeBySkill = false;
        // The buff is read only after the rebuild, since InitData first puts it at 1 and the
        // skills are applied after that. With a buff of 1.2, 100 s left become 120 s.
        story->m_fLeftTime *= m_oData_QDX->m_fLevelTimeBuff;
    }
}

PlayerData::~PlayerData() = default;

// Gives borrowed pointers to the armour copies; they are valid only while arrArmors keeps those
// copies.
std::array<const PlayerData::EquipData*, 3> PlayerData::ArmorRows() const {
    return {arrArmors[0].get(), arrArmors[1].get(), arrArmors[2].get()};
}

void PlayerData::ResetPlayerData(const EquipData* /*meleeEquipData*/, const EquipData* /*rangedEquipData*/,
                                 const EquipData* bullet, const std::array<const EquipData*, 3>& armors,
                                 const std::array<const EquipData*, 3>& props) {
    const auto* row = m_oGameData->GetCurLevelDataOfPlayer();
    // Without a row for the level the record keeps what it held.
    if (!row) return;
    m_oData_QDX->InitData(*row, meleeEquip.get(), rangedEquip.get(), bullet, armors, &props);
    // Skills change the finished record in place, so they must follow InitData, which would
    // overwrite their changes to the fields it assigns.
    oSkillData->EnhancePlayerDataBySkill(*m_oData_QDX);
}

void PlayerData::ChangeMeleeWeapon(int weaponId, int weaponLevel) {
    _euMeleeWeaponType = static_cast<EuWeaponType>(weaponId);
    // The new copy replaces the old one and frees it, so a pointer taken from meleeEquip earlier
    // must not be used after this call.
    meleeEquip = oSkillData->WeaponSkillEnhance(
        _euMeleeWeaponType, m_oGameData->m_oEquipAttackDataTable->FindEquipByID(weaponId * 10 + weaponLevel));
    RefreshUpgradeLevelData();
}

void PlayerData::ChangeRangedWeapon(int weaponId, int weaponLevel, int bulletId, int bulletCount) {
    const auto& equip = *m_oGameData->m_oEquipAttackDataTable;
    _euRangedWeaponType = static_cast<EuWeaponType>(weaponId);
    rangedEquip =
        oSkillData->WeaponSkillEnhance(_euRangedWeaponType, equip.FindEquipByID(weaponId * 10 + weaponLevel));
    bulletEquip = equip.FindEquipByID(bulletId * 10);
    _bulletType = BulletTypeOf(bulletEquip);
    // The caller's count is taken as it is; the store is not asked, unlike in the loadout case of
    // the constructor.
    _iBulletCount = bulletCount;
    RefreshUpgradeLevelData();
}

void PlayerData::RefreshUpgradeLevelData() {
    ResetPlayerData(meleeEquip.get(), rangedEquip.get(), bulletEquip, ArmorRows(), arrProp);
}

// Each call rolls anew, so equal rates can give different damage; take the result once per hit.
float PlayerData::MeleeAttackPower(float meleeArmorFreeRate, float avoidRate) const {
    return m_oData_QDX->GetMeleeAttackDamage(meleeArmorFreeRate, avoidRate);
}

float PlayerData::RangedAttackPower(float rangedArmorFreeRate, float avoidRate) const {
    return m_oData_QDX->GetRangedAttackDamage(rangedArmorFreeRate, avoidRate);
}

float PlayerData::MeleeArmorFreeRate(int attackerLevelId) const {
    return m_oData_QDX->MeleeArmorFreeRate(attackerLevelId);
}

float PlayerData::RangedArmorFreeRate(int attackerLevelId, float attackerSunder) const {
    return m_oData_QDX->RangedArmorFreeRate(attackerLevelId, attackerSunder);
}

void PlayerData::AddExpAndDollar(int exp, int dollarCount) {
    // Read before the reward is booked, because booking experience can raise the level in the
    // store.
    const int levelBefore = m_oGameData->GetPlayerLevel();
    m_oData_QDX->AddExpAndDollar(exp, dollarCount);
    // A level-up rebuilds the record once: through the player, who takes the new full health.
    if (m_oGameData->GetPlayerLevel() == levelBefore) return;
    // Without an owner the record is rebuilt directly, and no player health is touched.
    if (m_oPlayer)
        m_oPlayer->RefreshUpgradeLevelData();
    else
        RefreshUpgradeLevelData();
}
