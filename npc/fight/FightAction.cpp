/*
 * Decides which weapon an NPC fights with and how much each attack hurts. The constructor and
 * UpdateEnemyData build a melee holder and, if the row names a gun, a ranged one, then load the
 * table rows and pick the first weapon. ShiftAttackType is the one place that puts a holder in
 * use: it sets m_oWeapon, m_euWeapon and m_bMeleeAttack together, and the damage and rate methods
 * read these. RunningTimeChangeAttackType reconsiders the choice during a fight, while Fight aims,
 * rolls the damage and hands it to the current holder.
 */
#include "npc/fight/FightAction.h"

#include <algorithm>
#include <climits>
#include <string>

#include "characters/weapons/NPCWeapon.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "foundation/common/CommonData.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/TablePath.h"
#include "npc/ai/AIController.h"

namespace FSM {

namespace {

// A whole number from 0 to 100, both included.
int Roll() {
    return engine::Random::Range(0, 101);
}

// Null while the store or its table is missing; TakeRowData then leaves both equipment rows empty.
const QDX_DATA_TABLE::EquipDataTable* EquipTable() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    return data ? data->m_oEquipAttackDataTable.get() : nullptr;
}

// The equipment row of a guard's weapon, the weapon's id times ten. An id the table does not hold
// (one whose row id would pass an int among them) is told with the enemy row that names it, and the
// guard fights that weapon without a row.
const QDX_DATA_TABLE::EquipDataTable::EquipData* WeaponRow(
    const QDX_DATA_TABLE::EquipDataTable& table, long long rowId,
    const QDX_DATA_TABLE::EnemyDataTable::EnemyData& enemy) {
    if (rowId >= INT_MIN && rowId <= INT_MAX && table.HasEquip(static_cast<int>(rowId)))
        return table.FindEquipByID(static_cast<int>(rowId));
    engine::Log::Error("invalid equip ID " + std::to_string(rowId) + " in " +
                       QDX_DATA_TABLE::TablePath(QDX_DATA_TABLE::EquipDataTable::TABLE_NAME) +
                       ", named by enemy " + std::to_string(enemy.m_iID) + " of " +
                       QDX_DATA_TABLE::TablePath(QDX_DATA_TABLE::EnemyDataTable::TABLE_NAME));
    return nullptr;
}

bool IsPistol(EuWeaponType type) {
    const int t = static_cast<int>(type);
    return t >= 201 && t <= 203;
}

bool IsMachineGun(EuWeaponType type) {
    const int t = static_cast<int>(type);
    return t >= 204 && t <= 208;
}

}  // namespace

FightAction::FightAction(AIController* npc, EuWeaponType euMeleeWeapon, float meleeDamage,
                         EuWeaponType euRangedWeapon, float rangedDamage, const EnemyData& oEnemyItem)
    : m_oEnemyItem(oEnemyItem),
      m_fMeleeDamage(meleeDamage),
      m_euMeleeWeapon(euMeleeWeapon),
      m_fRangedDamage(rangedDamage),
      m_euRangedWeapon(euRangedWeapon) {
    // The holders must exist before TakeRowData, which passes them their intervals and
    // percentages.
    m_oMeleeWeapon = std::make_unique<NPCWeapon>(npc, euMeleeWeapon);
    if (euRangedWeapon != EuWeaponType::eu_null)
        m_oRangedWeapon = std::make_unique<NPCWeapon>(npc, euRangedWeapon);
    m_iLevelId = oEnemyItem.m_iLevelID;
    m_fSunder = 0;
    // The rows come before the first choice, so a ranged preference finds its ranged row.
    TakeRowData(oEnemyItem, true);
    ChooseFirstWeapon(npc);
}

FightAction::~FightAction() = default;

// Moves a living NPC to another enemy row. A holder is rebuilt only if its weapon type changed;
// the rows and the first choice are always renewed.
void FightAction::UpdateEnemyData(AIController* npc, const EnemyData& row) {
    const EuWeaponType melee = row.MeleeWeapon();
    if (melee != m_euMeleeWeapon) {
        // m_oWeapon only borrows a holder. It is cleared before that holder is replaced, or it
        // would point at a destroyed object.
        if (m_oWeapon == m_oMeleeWeapon.get()) m_oWeapon = nullptr;
        if (m_oMeleeWeapon) m_oMeleeWeapon->DestroyWeapon();
        m_oMeleeWeapon = std::make_unique<NPCWeapon>(npc, melee);
        m_euMeleeWeapon = melee;
        m_fMeleeDamage = row.m_fMeleeAttackPower;
    }
    const EuWeaponType ranged = row.RangedWeapon();
    if (ranged != m_euRangedWeapon) {
        // The old gun goes with its type; no ranged type leaves no ranged holder.
        if (m_oWeapon && m_oWeapon == m_oRangedWeapon.get()) m_oWeapon = nullptr;
        if (m_oRangedWeapon) m_oRangedWeapon->DestroyWeapon();
        m_oRangedWeapon.reset();
        m_euRangedWeapon = ranged;
        if (ranged != EuWeaponType::eu_null) m_oRangedWeapon = std::make_unique<NPCWeapon>(npc, ranged);
        m_fRangedDamage = row.m_fRangedAttackPower;
    }
    m_oEnemyItem = row;
    if (m_oWeapon) m_oWeapon->QuitFight();
    // Clearing the choice makes ShiftAttackType select again; with the old type and holder in
    // place it could return early.
    m_oWeapon = nullptr;
    m_euWeapon = EuWeaponType::eu_null;
    TakeRowData(row, row.m_iRangedWeaponID > 0);
    ChooseFirstWeapon(npc);
}

// Starts with the gun only if the preference leans to ranged and both the ranged row and the
// holder exist. Without an NPC the preference is melee.
void FightAction::ChooseFirstWeapon(AIController* npc) {
    m_euNPCAttackType = npc ? npc->m_euAttackType : EuNPCAttackType::eu_melee_attack;
    const bool ranged = (m_euNPCAttackType == EuNPCAttackType::eu_priority_ranged_attack ||
                         m_euNPCAttackType == EuNPCAttackType::eu_ranged_attack) &&
                        m_oRangedAttackData && m_oRangedWeapon;
    // Without a ranged row the melee holder fights, so there is always a current weapon.
    ShiftAttackType(!ranged);
    // ShiftAttackType has just put the weapon into the fight; this takes it out again, so it is
    // selected but waits for EnterFight.
    if (m_oWeapon) m_oWeapon->QuitFight();
    if (npc) npc->SetEuWeaponType(m_euWeapon);
}

void FightAction::TakeRowData(const EnemyData& row, bool takeSunder) {
    const QDX_DATA_TABLE::EquipDataTable* table = EquipTable();
    // Weapon 203 leads to row 2030, and an enemy without a melee weapon uses row 1000. The
    // multiplication is done in long long, so a huge id cannot overflow before WeaponRow checks
    // its range.
    const long long meleeId = row.m_iMeleeWeaponID > 0 ? row.m_iMeleeWeaponID * 10LL : 1000;
    m_oMeleeAttackData = table ? WeaponRow(*table, meleeId, row) : nullptr;
    m_oRangedAttackData =
        table && row.m_iRangedWeaponID > 0 ? WeaponRow(*table, row.m_iRangedWeaponID * 10LL, row) : nullptr;
    if (takeSunder && m_oRangedAttackData) m_fSunder = m_oRangedAttackData->m_fSunder;
    // The row has a single avoid percentage, which serves against both kinds of attack.
    m_fMeleeAvoidRate = static_cast<float>(row.m_iAvoidPercent);
    m_fRangedAvoidRate = static_cast<float>(row.m_iAvoidPercent);
    if (m_oMeleeWeapon)
        m_oMeleeWeapon->UpdateAttackData(row.m_fMeleeAttackInternal, row.m_iMeleeFirePercent,
                                         row.m_iMeleeHitPercent);
    if (m_oRangedWeapon)
        m_oRangedWeapon->UpdateAttackData(row.m_fRangedAttackInternal, row.m_iRangedFirePercent,
                                          row.m_iRangedHitPercent);
}

// Asking for ranged without a ranged holder gives the melee one. Asking for the weapon already in
// use does nothing, so its fight is not interrupted. Otherwise the old weapon quits before the new
// one enters.
void FightAction::ShiftAttackType(bool bMeleeAttack) {
    const EuWeaponType wanted = bMeleeAttack || !m_oRangedWeapon ? m_euMeleeWeapon : m_euRangedWeapon;
    if (wanted == m_euWeapon && m_oWeapon) return;
    if (m_oWeapon) m_oWeapon->QuitFight();
    m_bMeleeAttack = bMeleeAttack;
    if (!bMeleeAttack && m_oRangedWeapon) {
        m_oWeapon = m_oRangedWeapon.get();
        m_fDamage = m_fRangedDamage;
        m_euWeapon = m_euRangedWeapon;
    } else {
        m_oWeapon = m_oMeleeWeapon.get();
        m_fDamage = m_fMeleeDamage;
        m_euWeapon = m_euMeleeWeapon;
    }
    if (m_oWeapon) m_oWeapon->EnterFight();
}

// Only the two priority preferences switch during a fight; pure melee and pure ranged keep their
// first weapon.
void FightAction::RunningTimeChangeAttackType(BaseEntity* attackEntity, AIController* npc) {
    if (!attackEntity || !npc) return;
    const EuWeaponType before = m_euWeapon;
    if (m_euNPCAttackType == EuNPCAttackType::eu_priority_ranged_attack) {
        // A running attack is finished first. After that distance decides: blade or fist when
        // near, the gun from RANGED_PREFERRED_DISTANCE on.
        if (!IsCompleteAttack()) return;
        const float d =
            engine::Vector3::Distance(attackEntity->transform()->position(), npc->transform()->position());
        if (d < RANGED_PREFERRED_DISTANCE)
            ShiftAttackType(true);
        else if (m_oRangedAttackData)
            ShiftAttackType(false);
    } else if (m_euNPCAttackType == EuNPCAttackType::eu_priority_melee_attack) {
        // Melee lasts until the chase has gone on longer than MELEE_FIRST_PURSUIT_SECONDS; then
        // the gun is used until its shots are spent.
        if (m_euWeapon == m_euMeleeWeapon) {
            if (m_oRangedAttackData &&
                npc->GetStateKeepingTime(EuStateID::eu_persuit) > MELEE_FIRST_PURSUIT_SECONDS)
                ShiftAttackType(false);
        } else if (m_oRangedWeapon && m_euWeapon == m_euRangedWeapon) {
            const int shots = m_oRangedWeapon->GetRangedWeaponFireCounter();
            int spend = 0;
            if (IsPistol(m_euWeapon)) spend = PISTOL_SHOTS_BEFORE_MELEE;
            if (IsMachineGun(m_euWeapon)) spend = MACHINE_GUN_SHOTS_BEFORE_MELEE;
            // Surplus shots are carried over: were the limit 6 and 7 fired, 1 would stay on the
            // counter. A weapon in neither id range has no limit, so the NPC keeps it.
            if (spend > 0 && shots >= spend) {
                m_oRangedWeapon->SetRangedWeaponFireCounter(shots - spend);
                ShiftAttackType(true);
            }
        }
    }
    // The NPC is told only about a real change, after the branches have settled.
    if (m_euWeapon != before) npc->SetEuWeaponType(m_euWeapon);
}

void FightAction::Fight(BaseEntity* attackEntity, BaseEntity* npc) {
    if (!attackEntity || !npc) return;
    engine::Transform* enemy = attackEntity->transform();
    engine::Vector3 aim = enemy->position();
    // Beyond 2 the aim goes 0.2 ahead of where the target faces, instead of at its exact position.
    if (npc->GetDistanceToPlayer() > 2) aim = aim + enemy->forward() * 0.2f;
    npc->LookTarget(aim, 4, npc->transform());
    // The damage is settled before the weapon acts. A miss gives 0, yet the attack is still
    // carried out.
    const float damage = GetAttackDamage(attackEntity);
    if (m_oWeapon) m_oWeapon->Attack(this, attackEntity, damage);
}

// Up to three rolls decide: whether the attack fires, whether it hits and whether it is critical.
// The target's armour then takes its share: power 20 against armour 0.25 leaves 0.75 * 20 = 15
// without a critical hit.
float FightAction::GetAttackDamage(BaseEntity* target) {
    if (!target || !IsFire()) return 0;
    float power, avoid, armour;
    if (m_bMeleeAttack) {
        power = m_oEnemyItem.m_fMeleeAttackPower;
        avoid = target->MeleeAvoidRate();
        armour = target->MeleeArmorFreeRate(m_iLevelId);
    } else {
        power = m_oEnemyItem.m_fRangedAttackPower;
        armour = target->RangedArmorFreeRate(m_iLevelId, m_fSunder);
        avoid = target->RangedAvoidRate();
    }
    // A rate of 70 hits on rolls 0 to 70. At 100 no roll misses, and below zero every roll does.
    if (HitRate(avoid) < Roll()) return 0;
    if (Roll() < CriticalRate()) power *= CriticalDamage() + 1;
    return (1 - armour) * power;
}

// With 30 percent, rolls 0 to 29 fire; at 0 none does.
bool FightAction::IsFire() const {
    const int percent = m_bMeleeAttack ? m_oEnemyItem.m_iMeleeFirePercent : m_oEnemyItem.m_iRangedFirePercent;
    return Roll() < percent;
}

// Without a ranged row the melee row stands in. The result may be null, so callers test it before
// reading.
const FightAction::EquipData* FightAction::HitEquip() const {
    if (m_bMeleeAttack || !m_oRangedAttackData) return m_oMeleeAttackData;
    return m_oRangedAttackData;
}

// Base 80 plus 10 from the equipment against an avoidance of 25 gives 65. Only the top is capped,
// at 100; a negative result is left as it is and means a sure miss.
int FightAction::HitRate(float avoidEnemy) const {
    const bool melee = m_bMeleeAttack || !m_oRangedAttackData;
    const EquipData* equip = HitEquip();
    const float base =
        static_cast<float>(melee ? m_oEnemyItem.m_iMeleeHitPercent : m_oEnemyItem.m_iRangedHitPercent);
    const float extra = equip ? equip->m_fExtraHitPercent : 0;
    // A chance: rates far below nothing (or not a number) still make an int.
    return engine::Mathf::TruncToInt(std::min(extra + base - avoidEnemy, 100.0f));
}

int FightAction::CriticalRate() const {
    const float extra = m_oMeleeAttackData ? m_oMeleeAttackData->m_fExtraCriticalPercent : 0;
    return engine::Mathf::TruncToInt(
        std::min(extra + static_cast<float>(m_oEnemyItem.m_iCriticalHitPercent), 100.0f));
}

float FightAction::CriticalDamage() const {
    const EquipData* equip = HitEquip();
    const float extra = equip ? equip->m_fExtraCriticalPercent : 0;
    return extra / 100 + 1 + CommonData::INIT_CRITICAL_DAMAGE;
}

// Without a weapon there is nothing to wait for, so the attack counts as complete and a switch is
// not held up.
bool FightAction::IsCompleteAttack() const {
    return !m_oWeapon || m_oWeapon->IsCompleteAttack();
}

void FightAction::EnterFight() {
    if (m_oWeapon) m_oWeapon->EnterFight();
}

void FightAction::QuitFight() {
    if (m_oWeapon) m_oWeapon->QuitFight();
}

// Both holders quit, not just the current one; the choice of weapon itself stays.
void FightAction::ResetData() {
    if (m_oMeleeWeapon) m_oMeleeWeapon->QuitFight();
    if (m_oRangedWeapon) m_oRangedWeapon->QuitFight();
}

// A gunman closes in to 70 percent of his battle distance, 7 where it is 10, so that a small step
// back by the target does not put it out of range at once.
float FightAction::GetPursuitDistance() const {
    const float dis = CommonData::BATTLE_DIS(m_euWeapon);
    return m_oRangedWeapon && m_euWeapon == m_euRangedWeapon ? dis * 0.7f : dis;
}

float FightAction::AttackInternal() const {
    return m_bMeleeAttack ? m_oEnemyItem.m_fMeleeAttackInternal : m_oEnemyItem.m_fRangedAttackInternal;
}

float FightAction::MeleeArmorFreeRate(int attackerLevelId) const {
    return CommonData::GetMeleeArmorFreeRate(m_oEnemyItem.m_fDefend, attackerLevelId);
}

// Defence 100, sunder 20 and attacker level 1 give 80 / (50 + 100 + 50) = 0.4, so 60 percent of
// the power gets through. A higher attacker level enlarges the divisor and weakens the armour.
// Sunder above the defence makes the rate negative, which raises the damage over the plain power.
float FightAction::RangedArmorFreeRate(int attackLevelId, float attackSunder) const {
    const float defend = m_oEnemyItem.m_fDefend;
    return (defend - attackSunder) / (static_cast<float>(attackLevelId) * 50 + defend + 50);
}

}  // namespace FSM
