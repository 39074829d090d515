/*
 * Implements what each interaction state does to the player when it is entered, executed and left.
 * Weapon states pass the work to their weapon, while the others call the player directly. Sneaks,
 * rolls and throws store a real-time end built from the duration the player call returns, and
 * ignore further calls until it has passed. What EnterState switches on or off, QuitState
 * generally reverses, so both must run in pairs.
 */
#include "characters/states/PlayerStates.h"

#include "characters/player/PlayerMgr.h"
#include "characters/weapons/BaseWeapon.h"
#include "engine/core/Log.h"

namespace INTERACTIONSTATE {

// Destroys the old weapon even if other states still point to it, so it suits only a weapon that
// this state alone holds.
void WeaponState::ChangeWeapon(std::shared_ptr<BaseWeapon> weapon) {
    if (m_oWeapon) m_oWeapon->DestroyWeapon();
    m_oWeapon = std::move(weapon);
}

MeleeAttackState::MeleeAttackState(std::shared_ptr<BaseWeapon> meleeWeapon)
    : WeaponState(EuAttackInterface::eu_melee_attack, std::move(meleeWeapon)) {
    // Tests the member because the parameter has been moved from. A null weapon is only logged, so
    // the methods below check again.
    if (!m_oWeapon) engine::Log::Error("melee weapon is null");
}

void MeleeAttackState::EnterState() {
    BaseState::EnterState();
    PlayerMgr::m_bIsMeleeAttack = true;
    if (m_oWeapon) m_oWeapon->EnterAttack();
    // Drops the end time left by an attack from an earlier visit to this state.
    _fLastAttackEndTime = 0;
}

void MeleeAttackState::ExexuteState(BaseEntity* oAttackEntity, float damage) {
    PlayerMgr* player = Player();
    if (!player || !m_oWeapon) return;
    player->BeginAttackAnimMixing(m_oWeapon->GetAttackAnim());
    // Attack returns a duration in seconds: 0.8 at time 100 gives an end of 100.8.
    _fLastAttackEndTime = Now() + m_oWeapon->Attack(oAttackEntity, damage);
}

void MeleeAttackState::QuitState() {
    if (m_oWeapon) m_oWeapon->QuitAttack();
    if (PlayerMgr* player = Player()) player->EndAttackAnimMixing();
}

void RangedAttackState::EnterState() {
    BaseState::EnterState();
    PlayerMgr::m_bIsMeleeAttack = false;
    if (m_oWeapon) m_oWeapon->EnterAttack();
}

void RangedAttackState::ExexuteState(BaseEntity* oAttackEntity, float damage) {
    PlayerMgr* player = Player();
    if (!player || !m_oWeapon) return;
    player->BeginAttackAnimMixing(m_oWeapon->GetAttackAnim());
    m_oWeapon->Attack(oAttackEntity, damage);
}

void RangedAttackState::QuitState() {
    if (m_oWeapon) m_oWeapon->QuitAttack();
    PlayerMgr* player = Player();
    if (!player) return;
    player->EndAttackAnimMixing();
    // Unlike the melee state, leaving this one also ends the run mixing.
    player->EndRunAnimMixing();
}

void SneakState::ExexuteState() {
    PlayerMgr* player = Player();
    if (player && Now() > _fSneakEndTime) _fSneakEndTime = Now() + Sneak(*player);
}

float SneakBarehandState::Sneak(PlayerMgr& player) {
    return player.BareHandSneak();
}
float SneakKnifeState::Sneak(PlayerMgr& player) {
    return player.KnifeSneak();
}
float SneakBatonState::Sneak(PlayerMgr& player) {
    return player.BatonSneak();
}

void SneakKnifeState::EnterState() {
    BaseState::EnterState();
    if (m_oWeapon) m_oWeapon->EnterAttack();
}
void SneakKnifeState::QuitState() {
    if (m_oWeapon) m_oWeapon->QuitAttack();
}
void SneakBatonState::EnterState() {
    BaseState::EnterState();
    if (m_oWeapon) m_oWeapon->EnterAttack();
}
void SneakBatonState::QuitState() {
    if (m_oWeapon) m_oWeapon->QuitAttack();
}

void FrontRollState::EnterState() {
    BaseState::EnterState();
    if (PlayerMgr* player = Player()) player->EndRunAnimMixing();
}

void FrontRollState::ExexuteState() {
    PlayerMgr* player = Player();
    // The window closes 0.65 seconds before the returned length is over: 1.2 at time 10 gives
    // 10.55. A length under 0.65 puts the end in the past, so the next call may roll at once.
    if (player && Now() > _fLastEndRollTime) _fLastEndRollTime = player->FrontRolling() + Now() - 0.65f;
}

void FrontRollState::QuitState() {
    if (PlayerMgr* player = Player()) player->BeginRunAnimOverLay();
}

void ThrowingMolotovCocktailState::EnterState() {
    BaseState::EnterState();
    if (PlayerMgr* player = Player()) player->ActiveMolotovCocktail(true);
}

void ThrowingMolotovCocktailState::ExexuteState() {
    PlayerMgr* player = Player();
    // A throw still running swallows the call, so a held button does not use up another bottle.
    if (!player || Now() <= _fLastThrowTime) return;
    player->BeginAttackAnimMixing(EuCharacterAnim::eu_grenade_attack);
    _fLastThrowTime = Now() + player->UseMolotovCocktail();
}

void ThrowingMolotovCocktailState::QuitState() {
    if (PlayerMgr* player = Player()) player->ActiveMolotovCocktail(false);
}

void ThrowingGrenadeState::EnterState() {
    BaseState::EnterState();
    if (PlayerMgr* player = Player()) player->ActiveGrenade(true);
}

void ThrowingGrenadeState::ExexuteState() {
    PlayerMgr* player = Player();
    if (!player || Now() <= _fLastThrowEndTime) return;
    player->BeginAttackAnimMixing(EuCharacterAnim::eu_grenade_attack);
    _fLastThrowEndTime = Now() + player->UseGrenade();
}

void ThrowingGrenadeState::QuitState() {
    if (PlayerMgr* player = Player()) player->ActiveGrenade(false);
}

// PlayerAttackState starts in this state without entering it, so this animation is not played at
// construction.
void NoInputState::EnterState() {
    BaseState::EnterState();
    if (PlayerMgr* player = Player()) player->PlayAnim(EuCharacterAnim::eu_player_stand);
}

void RunQuicklyState::EnterState() {
    BaseState::EnterState();
    if (PlayerMgr* player = Player()) player->EndRunAnimMixing();
}

void RunQuicklyState::QuitState() {
    if (PlayerMgr* player = Player()) player->BeginRunAnimOverLay();
}

// Entering passes false and leaving passes true, so a skipped QuitState would keep the squat
// movement.
void SquatState::EnterState() {
    BaseState::EnterState();
    if (PlayerMgr* player = Player()) player->UpdateMoveType(false);
}

void SquatState::QuitState() {
    if (PlayerMgr* player = Player()) player->UpdateMoveType(true);
}

void TalkState::EnterState() {
    BaseState::EnterState();
    if (PlayerMgr* player = Player()) player->PlayAnim(EuCharacterAnim::eu_prisoner_stand_holdthechest);
}

}  // namespace INTERACTIONSTATE
