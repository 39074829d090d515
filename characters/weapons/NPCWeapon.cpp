/*
 * Drives one weapon for an NPC: the constructor builds it, and Attack, called each frame, runs
 * down a timer and then rolls for the attack and the hit. The NPC is reached through a handle that
 * is checked at each use. The weapon may be missing, so the methods test for it first.
 */
#include "characters/weapons/NPCWeapon.h"

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/weapons/BaseWeapon.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "npc/ai/AIController.h"

NPCWeapon::NPCWeapon(AIController* npc, EuWeaponType type) : m_euWeaponType(type), m_srcNPC(npc) {
    if (type != EuWeaponType::eu_null)
        m_oWeapon = INTERACTIONSTATE::PlayerAttackState::CreateWeapon(npc, type);
    if (!m_oWeapon) engine::Log::Info("weapon is null .........." + EnumToString(type));
    const int value = static_cast<int>(type);
    // True for type values 201 to 210; 200 and 211 fall outside.
    bSumBulletCount = value > 200 && value <= 210;
}

// Defined here because the unique_ptr needs the complete BaseWeapon, which the header only
// forward-declares.
NPCWeapon::~NPCWeapon() = default;

void NPCWeapon::UpdateAttackData(float attackInternal, int attackRate, int hitRate) {
    ATTACK_GAP_TIME = attackInternal;
    m_iAttackRate = attackRate;
    m_iHitRate = hitRate;
}

void NPCWeapon::EnterFight() {
    if (m_oWeapon) m_oWeapon->EnterAttack();
}

void NPCWeapon::QuitFight() {
    if (!m_oWeapon) return;
    m_oWeapon->QuitAttack();
    // The next fight then opens with an attack instead of the rest of the old wait.
    m_fNextAttackTime = 0;
}

bool NPCWeapon::IsPlayingAttackClip() const {
    if (!m_oWeapon) return false;
    AIController* npc = m_srcNPC.Get();
    AnimControl* control = npc ? npc->GetAnimControl() : nullptr;
    return control && control->IsPlayingAnim(m_oWeapon->GetAttackAnim());
}

bool NPCWeapon::IsCompleteAttack() const {
    return !IsPlayingAttackClip();
}

void NPCWeapon::DestroyWeapon() {
    if (!m_oWeapon) return;
    m_oWeapon->DestroyWeapon();
    m_oWeapon.reset();
}

void NPCWeapon::Attack(FSM::FightAction* /*fightAction*/, BaseEntity* target, float damage) {
    AIController* npc = m_srcNPC.Get();
    if (!npc) return;
    // A null target passes; only a dead player stops here, and the timer stands still meanwhile.
    if (target && target->m_bPlayer && !target->IsAlive()) return;
    m_fNextAttackTime -= engine::Time::deltaTime();
    if (m_fNextAttackTime >= 0) {
        if (!IsPlayingAttackClip()) npc->PlayAttackIdle();
        return;
    }
    AnimControl* control = npc->GetAnimControl();
    // Leaves the timer below zero, so the attack comes on the first call after the hit reaction.
    if (control && control->IsPlayGetHit()) return;
    // Both rolls span 0..100 inclusive, so even a hit rate of 0 lands now and then.
    const int r = engine::Random::Range(0, 101);
    if (r < m_iAttackRate) {
        const int h = engine::Random::Range(0, 101);
        const bool hit = h <= m_iHitRate;
        if (m_oWeapon) m_oWeapon->Attack(target, hit ? damage : 0);
    }
    // Counts the attempt even if the roll above withheld the attack.
    if (bSumBulletCount) ++m_iFireGunTimesCounter;
    m_fNextAttackTime = ATTACK_GAP_TIME;
}
