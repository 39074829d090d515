// The attack button, the target choice and lock, the turn before a shot, the weapon switch and the
// ammunition written back to the store.
#include <cmath>

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "characters/player/ThirdPersonControl.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/weapons/BaseConsumption.h"
#include "engine/core/Transform.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stats/PlayerData.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "menus/equip/BuyUpgradeUI.h"
#include "npc/ai/AIController.h"

namespace {

// Melee reach of a kept lock, and the fallback target's reach and cone.
constexpr float kMeleeLockReach = 2.2f;
// A new target may stand farther off than a kept melee lock. An NPC at 3 is beyond 2.2, so the
// next melee press drops the lock, yet it is within 4.4 and is chosen again if it is still the
// nearest candidate.
constexpr float kFallbackDistance = 4.4f;
constexpr float kFallbackAngle = 60;
// A shot waits for the player to face the target this closely.
constexpr float kShotAngle = 10;

// Drops the height so that angles are measured on the ground. A target offset by (3, 4, 0) from a
// player facing (1, 0, 0) would otherwise read as about 53 degrees off instead of 0.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

// A null pointer counts as dead, so callers need no separate check.
bool IsDeadNpc(AIController* npc) {
    return !npc || !npc->IsAlive();
}

bool ModelVisible(AIController* npc) {
    AnimControl* anim = npc ? npc->GetAnimControl() : nullptr;
    return anim && anim->IsVisible();
}

}  // namespace

// The target supplies its own armor and avoid rates, the armor rate for the player's level; the
// run's stats turn both into damage. Gives 0 without a target or before the stats exist.
float PlayerMgr::MeleeDamage(BaseEntity* target) const {
    if (!target || !m_oPlayerData) return 0;
    const int level = GameDataMgr::GetInstance()->GetPlayerLevel();
    return m_oPlayerData->MeleeAttackPower(target->MeleeArmorFreeRate(level), target->MeleeAvoidRate());
}

float PlayerMgr::RangedDamage(BaseEntity* target) const {
    if (!target || !m_oPlayerData) return 0;
    const int level = GameDataMgr::GetInstance()->GetPlayerLevel();
    return m_oPlayerData->RangedAttackPower(target->RangedArmorFreeRate(level, m_oPlayerData->Sunder()),
                                            target->RangedAvoidRate());
}

// Every mode but ranged, eu_default included, ends in a melee attack.
float PlayerMgr::Attack() {
    return m_euAttackType == EuAttackType::eu_ranged_attack ? RangedAttack() : MeleeAttack();
}

// Either test is enough. With 4.4 and 60, an NPC 3 away behind the player qualifies, as does one
// 10 away at 30 degrees; one 10 away at 90 degrees gives null.
AIController* PlayerMgr::GetTmpSelectedNPC(float dis, float angle) const {
    AIController* npc = m_oTmpSelectedNPC.Get();
    if (!npc) return nullptr;
    if (npc->GetDistanceToPlayer() < dis) return npc;
    const engine::Vector3 to = npc->transform()->position() - transform()->position();
    return engine::Vector3::Angle(transform()->forward(), to) < angle ? npc : nullptr;
}

float PlayerMgr::MeleeAttack() {
    if (!IsAlive() || !m_oAttackState || !m_oPlayerData) return 0;
    // The state change comes before any target work, so a refused press leaves the lock as it was.
    if (!m_oAttackState->ShiftState(EuAttackInterface::eu_melee_attack)) return 0;
    AIController* target = m_oLastAttackControl.Get();
    if (target && (IsDeadNpc(target) || target->GetDistanceToPlayer() > kMeleeLockReach)) {
        m_oLastAttackControl.Reset();
        if (ControlUI* hud = ControlUI::GetInstance()) hud->StopStareTarget();
        target = nullptr;
    }
    if (!target) {
        target = GetTmpSelectedNPC(kFallbackDistance, kFallbackAngle);
        // The choice is stored even when its model is hidden: it is still struck, but gets no lock
        // marker and starts no aim routine.
        m_oLastAttackControl = target;
        if (target && ModelVisible(target)) LockOn(target);
    }
    m_euWeaponType = m_oAttackState->GetMeleeAttackWeaponType();
    // A target of the eu_no_hitted camp is still passed on to the swing, only with 0 damage.
    // Without a target the swing runs with null.
    const float damage = target && target->Camp() != EuCamp::eu_no_hitted ? MeleeDamage(target) : 0;
    m_oAttackState->ExecuteCurState(target, damage);
    return m_oPlayerData->MeleeAttackInterval();
}

void PlayerMgr::OfferBuyDialog(int equipId, std::function<void()> onClose) {
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->SetPauseState();
    UIMgr* ui = UIMgr::GetInstance();
    if (!ui) return;
    ui->ActiveBuyUpgradeUI();
    if (BuyUpgradeUI* dialog = BuyUpgradeUI::GetInstance()) {
        const int index = GameDataMgr::GetInstance()->m_oEquipInfoDataTable->FindEquipmentIndex(equipId);
        dialog->InitUI(index, EuUIType::eu_control_ui);
        // The callback owns onClose because it runs after this function has returned. onClose goes
        // first, so its changes are in place before the game runs again.
        dialog->SetCloseCallBack([onClose = std::move(onClose)] {
            if (onClose) onClose();
            if (GameMgr* mgr = GameMgr::GetInstance()) mgr->SetRunResume();
        });
    }
}

float PlayerMgr::RangedAttack() {
    if (!m_oAttackState || !m_oPlayerData) return 0;
    BaseConsumption* ammo = m_oRangedConsumption.get();
    if (m_oAttackState->GetRangedAttackWeaponType() != EuWeaponType::eu_bow && ammo &&
        ammo->GetRemainBulletCount() <= 0 && !ammo->IsTmpEquip()) {
        // The empty count must reach the store before the dialog opens, since closing it reloads
        // the gun from there. With a stale 30 in the store, closing without a purchase would hand
        // back 30 shots already fired.
        SaveBullet();
        const EuBullet bullet = m_oPlayerData->GetBulletType();
        // The dialog may outlast the player, so the callback holds a handle and checks it rather
        // than capturing this.
        engine::Handle<PlayerMgr> self(this);
        OfferBuyDialog(static_cast<int>(bullet), [self, bullet] {
            PlayerMgr* player = self.Get();
            if (!player || !player->m_oRangedConsumption) return;
            player->m_oRangedConsumption->UpdateNewBullet(GameDataMgr::GetInstance()->GetBulletsCount(bullet),
                                                          false);
            if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdateBulletCount();
        });
        return 0;
    }
    if (!IsAlive() || !m_oAttackState->ShiftState(EuAttackInterface::eu_ranged_attack)) return 0;
    AIController* target = m_oLastAttackControl.Get();
    // Unlike melee, distance does not end a ranged lock; only death does.
    if (target && IsDeadNpc(target)) {
        m_oLastAttackControl.Reset();
        target = nullptr;
    }
    if (!target) {
        target = GetTmpSelectedNPC(kFallbackDistance, kFallbackAngle);
        m_oLastAttackControl = target;
        if (target && ModelVisible(target)) LockOn(target);
    }
    m_euWeaponType = m_oAttackState->GetRangedAttackWeaponType();
    float damage = 0;
    if (target) {
        if (target->Camp() != EuCamp::eu_no_hitted) damage = RangedDamage(target);
        const engine::Vector3 d = Flat(target->transform()->position() - transform()->position());
        // Measured before the turn is requested, so it tells how far off the player was at the
        // press. At 8 degrees the shot goes at once, at 35 it waits for RangedAimRoutine. Exactly
        // 10 still shoots here, while the routine waits for less than 10.
        const float angle = engine::Vector3::Angle(transform()->forward(), d);
        AdjustForward(d.normalized());
        if (angle > kShotAngle) {
            // Each press turns and then shoots once the player faces the target.
            StartCoroutine(RangedAimRoutine());
            // The cool-down counts from the press, even though the shot comes later or is dropped
            // by the routine's checks.
            return m_oPlayerData->RangedAttackInterval();
        }
    }
    m_oAttackState->ExecuteCurState(target, damage);
    if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdateBulletCount();
    return m_oPlayerData->RangedAttackInterval();
}

// False without a target, which also ends the waiting loops when the lock is lost; they must
// therefore read the target again afterwards.
bool PlayerMgr::IsTurningToTarget() const {
    AIController* target = m_oLastAttackControl.Get();
    if (!target) return false;
    const engine::Vector3 d = Flat(target->transform()->position() - transform()->position());
    return engine::Vector3::Angle(transform()->forward(), d) >= kShotAngle;
}

engine::Routine PlayerMgr::RangedAimRoutine() {
    while (IsTurningToTarget()) co_await engine::NextFrame();
    AIController* target = m_oLastAttackControl.Get();
    // Only the ranged state shoots: the other states but melee do nothing with a target, and melee
    // would swing its own weapon with the gun's damage. A dead body keeps its last speed and its
    // state, and fires nothing.
    if (!target || !IsAlive() || !IsMoving() || !m_oAttackState || !m_oAttackState->IsRangedAttackState())
        co_return;
    // Damage is worked out now, not at the press, because the lock may have moved to another NPC
    // during the wait.
    m_oAttackState->ExecuteCurState(target, RangedDamage(target));
    if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdateBulletCount();
}

engine::Routine PlayerMgr::MeleeAimRoutine() {
    while (IsTurningToTarget()) co_await engine::NextFrame();
    AIController* target = m_oLastAttackControl.Get();
    if (!target || !m_oAttackState) co_return;
    m_oAttackState->ExecuteCurState(target, MeleeDamage(target));
}

void PlayerMgr::LockOn(AIController* npc) {
    // The display marks the lock; the aim keeps the player turned toward it.
    if (ControlUI* hud = ControlUI::GetInstance()) hud->LockAttackNPC(npc);
    BeginSmoothAim(npc);
}

void PlayerMgr::AdjustForward(const engine::Vector3& forward) {
    if (ThirdPersonControl* motor = Motor()) motor->SetMoveDirection(forward);
}

void PlayerMgr::BeginSmoothAim(AIController* aiControl) {
    if (!aiControl) return;
    // The lock must be set before the routine starts, as its loop ends at once on an empty handle.
    m_oLastAttackControl = aiControl;
    aiControl->SelectedFlag(true);
    StopAutoAimAtCoutine();
    StartCoroutine(AimAtTargetRoutine());
}

// Follows whatever is locked in each frame, not the NPC it started with, so a changed lock
// redirects the aim and a cleared one ends the routine.
engine::Routine PlayerMgr::AimAtTargetRoutine() {
    while (AIController* target = m_oLastAttackControl.Get()) {
        if (!target->IsAlive()) {
            ResetAttackTarget();
            if (ThirdPersonControl* motor = Motor()) motor->EndShootMoveDirection();
            co_return;
        }
        if (ThirdPersonControl* motor = Motor())
            motor->SetShootMoveDirection(
                Flat(target->transform()->position() - transform()->position()).normalized());
        co_await engine::NextFrame();
    }
}

// Clearing the lock is what stops a running aim routine: it finds the handle empty when it next
// resumes.
void PlayerMgr::EndSmoothAim() {
    ResetAttackTarget();
    if (ThirdPersonControl* motor = Motor()) motor->EndShootMoveDirection();
    StopAutoAimAtCoutine();
}

void PlayerMgr::ResetAttackTarget() {
    AIController* target = m_oLastAttackControl.Get();
    if (!target) return;
    if (!target->IsAlive()) target->SelectedFlag(false);
    m_oLastAttackControl.Reset();
}

bool PlayerMgr::IsCanShiftWeapon() const {
    return m_oPlayerData && m_oPlayerData->GetRangedWeaponType() != EuWeaponType::eu_null;
}

float PlayerMgr::ShiftWeapon() {
    if (!IsCanShiftWeapon() || !m_oAttackState) return 0;
    // The new mode is cast straight to EuAttackInterface below, so melee and ranged must keep the
    // same numbers in both enums.
    m_euAttackType = m_euAttackType == EuAttackType::eu_ranged_attack ? EuAttackType::eu_melee_attack
                                                                      : EuAttackType::eu_ranged_attack;
    // A refusal (a roll, a throw) leaves the state as it is while the mode has changed.
    m_oAttackState->ShiftState(static_cast<EuAttackInterface>(static_cast<int>(m_euAttackType)));
    return 0.5f;
}

// Gives -1 without an attack state, which keeps that case apart from an empty gun's 0.
int PlayerMgr::GetRemainBulletCount() const {
    return m_oAttackState ? m_oAttackState->GetRemainRangeAttacCount() : -1;
}

void PlayerMgr::SaveBullet() {
    BaseConsumption* ammo = m_oRangedConsumption.get();
    // A picked-up gun is skipped because its count would overwrite the stock kept for the player's
    // own bullet type.
    if (!ammo || ammo->IsTmpEquip() || !m_oPlayerData) return;
    GameDataMgr::GetInstance()->SetBulletsCount(m_oPlayerData->GetBulletType(), ammo->GetRemainBulletCount());
}
