#include "characters/states/PlayerStates.h"

#include "characters/player/PlayerMgr.h"

namespace INTERACTIONSTATE {

void MeleeAttackState::EnterState() {
    BaseState::EnterState();
    PlayerMgr::m_bIsMeleeAttack = true;
    _fLastAttackEndTime = 0;
}

void MeleeAttackState::ExexuteState(BaseEntity* oAttackEntity, float damage) {
    PlayerMgr* player = Player();
    if (!player) return;
    _fLastAttackEndTime = Now() + player->MeleeWeaponAttack(oAttackEntity, damage);
}

void MeleeAttackState::QuitState() {
    if (PlayerMgr* player = Player()) player->EndAttackAnimMixing();
}

void RangedAttackState::EnterState() {
    BaseState::EnterState();
    PlayerMgr::m_bIsMeleeAttack = false;
}

void RangedAttackState::ExexuteState(BaseEntity* oAttackEntity, float damage) {
    if (PlayerMgr* player = Player()) player->RangedWeaponAttack(oAttackEntity, damage);
}

void RangedAttackState::QuitState() {
    PlayerMgr* player = Player();
    if (!player) return;
    player->EndAttackAnimMixing();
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

void FrontRollState::EnterState() {
    BaseState::EnterState();
    if (PlayerMgr* player = Player()) player->EndRunAnimMixing();
}

void FrontRollState::ExexuteState() {
    PlayerMgr* player = Player();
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
