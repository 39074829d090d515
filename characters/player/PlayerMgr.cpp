/*
 * Joins the player's parts: it owns the player data and the attack state machine, passes movement
 * to ThirdPersonControl, clips to AnimControl and news to ControlUI. Awake finds the parts on the
 * object and Start builds data, ammunition and attack state, so many methods test these for null.
 * Damage enters through GetHit or SetArrowInjure, lowers m_fHp and may end in Die, which Revive
 * undoes. Postures and attacks change by shifting the state machine, whose current state also
 * filters clips and walking. Health is taken over from the level, and the ammunition is handed
 * back in OnDestroy.
 */
#include "characters/player/PlayerMgr.h"

#include <cmath>
#include <cstdio>

#include "characters/animation/AnimControl.h"
#include "characters/effects/HealthPack.h"
#include "characters/player/ThirdPersonControl.h"
#include "characters/states/PlayerAttackState.h"
#include "characters/weapons/Arrow.h"
#include "characters/weapons/Pistol.h"
#include "engine/core/GameObject.h"
#include "engine/core/Probes.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/EnumNames.h"
#include "foundation/common/Layer.h"
#include "foundation/screens/LoadingUI.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stats/PlayerData.h"
#include "foundation/stats/PlayerData_QDX.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/level/BaseLevel.h"
#include "npc/ai/AIController.h"
#include "npc/mission/MissionState.h"

using INTERACTIONSTATE::PlayerAttackState;

namespace {

// Null outside story mode, so a caller's null test covers the mode as well.
NormalModeLevel* StoryLevel() {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_normal_level) return nullptr;
    return GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
}

}  // namespace

PlayerMgr::PlayerMgr() = default;
PlayerMgr::~PlayerMgr() = default;

void PlayerMgr::Awake() {
    m_oInstance = this;
    m_euCharacterType = EuCharacter::eu_man;
    m_trs = transform();
    m_bPlayer = true;
    // Cigarette spares the player by this exact name.
    gameObject()->SetName("Player");
    TakeModel();
    m_oThirdPersonControl = gameObject()->GetComponent<ThirdPersonControl>();
    // The small-phone configuration goes without the health pack, so m_oHeathPack can stay empty.
    if (GameDataMgr::g_euPhoneConfig != EuPhoneConfiguration::eu_config_smallphone) {
        if (engine::GameObject* pack = engine::Instantiate("Partical/HealthPack", transform())) {
            pack->transform()->SetLocalPosition(engine::Vector3::zero());
            m_oHeathPack = pack->GetComponent<::HealthPack>();
        }
    }
}

// Called from Awake and again from Start, for a model not yet there the first time; once an
// AnimControl is held, later calls return at once and add no clip twice.
void PlayerMgr::TakeModel() {
    // The man's model comes with the player's template, just above the capsule's foot.
    if (m_oAnimControl) return;
    AnimControl* anim = gameObject()->GetComponentInChildren<AnimControl>();
    if (!anim) return;
    m_oAnimControl = anim;
    anim->SetAttackInterface(this, this);
    anim->AddBaseAnimClip();
    anim->AddSpecialAttackAnimClip();
    anim->AddInteractionAnimClip();
    InitModelData(anim, true);
}

void PlayerMgr::Start() {
    TakeModel();
    if (!m_oThirdPersonControl) m_oThirdPersonControl = gameObject()->GetComponent<ThirdPersonControl>();
    // Must be set before CreateWeapon, whose ResetData reads the carried-over health through it.
    m_oGameMgr = GameMgr::GetInstance();
    m_euCharacterType = EuCharacter::eu_man;
    m_bHitted = true;
    // Creates the player data and the attack state, which the lines below use unchecked.
    CreateWeapon();
    if (ThirdPersonControl* motor = Motor()) motor->SetNormalRunSpeed(m_oPlayerData->NormalRunSpeed());
    m_oMissionState = std::make_unique<MissionState>();
    // A player with a gun still starts in melee when m_bIsMeleeAttack is set.
    const bool ranged =
        m_oAttackState->GetRangedAttackWeaponType() != EuWeaponType::eu_null && !m_bIsMeleeAttack;
    m_euAttackType = ranged ? EuAttackType::eu_ranged_attack : EuAttackType::eu_melee_attack;
    m_oAttackState->ShiftState(ranged ? EuAttackInterface::eu_ranged_attack
                                      : EuAttackInterface::eu_melee_attack);
    if (ControlUI* hud = ControlUI::GetInstance()) {
        hud->SetQuickCDTime(m_oPlayerData->QuickRunCDTime());
        hud->UpdateAttackType();
    }
}

void PlayerMgr::CreateWeapon() {
    m_oPlayerData = std::make_unique<PlayerData>(this);
    const EuWeaponType melee = m_oPlayerData->GetMeleeWeaponType();
    const EuWeaponType ranged = m_oPlayerData->GetRangedWeaponType();
    if (ranged == EuWeaponType::eu_bow) {
        m_oRangedConsumption = std::make_shared<Arrow>(-1);
    } else {
        // Pistol serves every ranged weapon but the bow, and is made even with no gun, so
        // m_oRangedConsumption is set either way.
        m_oRangedConsumption = std::make_shared<Pistol>(m_oPlayerData->GetBulletCount());
        // A gun picked up earlier in this story level brings its own magazine, never the own stock.
        if (NormalModeLevel* level = StoryLevel(); level && level->m_bPickedUpRangedWeapon)
            m_oRangedConsumption->UpdateNewBullet(m_oPlayerData->GetBulletCount(), true);
    }
    AddWeaponAnim(melee);
    if (ranged != EuWeaponType::eu_null) AddWeaponAnim(ranged);
    // The attack state gets the same ammunition object that OnDestroy reads the remaining rounds
    // from.
    m_oAttackState = std::make_unique<PlayerAttackState>(this, melee, ranged, m_oRangedConsumption);
    ResetData();
    PlayAnim(EuCharacterAnim::eu_player_stand);
}

// Needs m_oPlayerData. With no manager or level the player starts at full health; otherwise the
// level answers, given the full value.
void PlayerMgr::ResetData() {
    m_fFullHP = m_oPlayerData->GetHP();
    GameMgr* mgr = m_oGameMgr.Get();
    BaseLevel* level = mgr ? mgr->m_oBaseModeLevel : nullptr;
    // Health carries over from scene to scene within a level.
    m_fHp = level ? level->GetCurHp(m_fFullHP) : m_fFullHP;
    if (ControlUI* hud = ControlUI::GetInstance())
        hud->ShowExp(GameDataMgr::GetInstance()->GetPlayerExp(), m_oPlayerData->GetUpNeedExp());
}

void PlayerMgr::Update() {
    AutoCheckSneak();
}

void PlayerMgr::OnDestroy() {
    // If a newer player has taken over the instance, this one must neither write its rounds back
    // nor clear the newer one's handle.
    if (m_oInstance.Get() != this) return;
    NormalModeLevel* level = StoryLevel();
    if (level && level->m_bPickedUpRangedWeapon) {
        if (m_oRangedConsumption) level->m_iBulletCount = m_oRangedConsumption->GetRemainBulletCount();
    } else {
        SaveBullet();
    }
    m_oInstance.Reset();
}

void PlayerMgr::AddExpAndDollar(int exp, int dollarCount) {
    if (!m_oPlayerData) return;
    GameDataMgr* store = GameDataMgr::GetInstance();
    // Read before the reward is added; a difference afterwards means the level changed.
    const int levelBefore = store->GetPlayerLevel();
    const QDX_DATA_TABLE::PlayerData_QDX& stats = *m_oPlayerData->m_oData_QDX;
    // Saturating: a generous buff on a rich reward is still a number the label can show.
    const int gainedExp = engine::Mathf::TruncToInt(static_cast<float>(exp) * stats.m_fKillNPCEXPBuff);
    // Cut toward zero: 15 dollars at a buff of 1.5 are 22.5 and show as 22.
    const int gainedDollars =
        engine::Mathf::TruncToInt(static_cast<float>(dollarCount) * stats.m_fKillNPCRewardBuff);
    // The player data gets the plain amounts; the buffed ones above only feed the display.
    m_oPlayerData->AddExpAndDollar(exp, dollarCount);
    if (ControlUI* hud = ControlUI::GetInstance()) {
        hud->ShowGainExpAndDollar(gainedExp, gainedDollars);
        hud->UpdateExp(store->GetPlayerExp(), m_oPlayerData->GetUpNeedExp());
        if (store->GetPlayerLevel() != levelBefore) hud->ShowUpgradeLevelEffect();
    }
}

// Only the full value is renewed and the current health stays: 80 of 100 becomes 80 of 120 if the
// new level gives 120.
void PlayerMgr::RefreshUpgradeLevelData() {
    if (!m_oPlayerData) return;
    m_oPlayerData->RefreshUpgradeLevelData();
    m_fFullHP = m_oPlayerData->GetHP();
}

AnimControl* PlayerMgr::Anim() const {
    return m_oAnimControl.Get();
}

ThirdPersonControl* PlayerMgr::Motor() const {
    return m_oThirdPersonControl.Get();
}

// ---- damage, death and revive ----

bool PlayerMgr::IsDashOrRoll() const {
    // The roll is known by its clip, the dash by the motor's flag. GetHit drops hits while either
    // holds.
    AnimControl* anim = Anim();
    if (anim && anim->IsPlayingAnim(EuCharacterAnim::eu_roll_front)) return true;
    ThirdPersonControl* motor = Motor();
    return motor && motor->GetQuickRun();
}

bool PlayerMgr::IsInvisible() const {
    return m_oAttackState && m_oAttackState->IsInvisible();
}

void PlayerMgr::GetHit(EuHitWay /*hithway*/, float injureValue) {
    // A dead player takes no second death and no second revive screen; nothing hurts a player who
    // cannot see his level yet behind the loading cover.
    if (!IsAlive() || LoadingUI::IsShown()) return;
    if (IsDashOrRoll() || m_bSneakKilling || (m_oAttackState && m_oAttackState->IsSneaking())) return;
    // A hit that hurts brings a squatting player to his feet; one of zero damage leaves him down.
    if (injureValue > 0 && IsSquatMove()) ChangeMoveType();
    m_fHp -= injureValue;
    if (m_fHp > 0) {
        DecreaseHP(injureValue, false);
        // The heal hint needs IsFirstUseHealPackage, an unlocked level of at least 5 and less than
        // half health: 49 of 100 shows it, 50 does not. The test of m_fFullHP guards the division.
        GameDataMgr* store = GameDataMgr::GetInstance();
        if (store->IsFirstUseHealPackage() && store->GetUnlockLevelId() >= 5 && m_fFullHP > 0 &&
            m_fHp / m_fFullHP < 0.5f)
            if (ControlUI* hud = ControlUI::GetInstance()) hud->ActiveUseHealPackage();
        return;
    }
    Die();
}

// Unlike GetHit, damage given here also counts during a roll, a dash or a sneak kill, and does not
// end a squat.
void PlayerMgr::SetArrowInjure(float injureValue) {
    if (!IsAlive() || LoadingUI::IsShown()) return;
    m_fHp -= injureValue;
    if (m_fHp > 0) {
        DecreaseHP(injureValue, false);
        return;
    }
    Die();
}

void PlayerMgr::Die() {
    // The last hit can push health below zero, as 25 off 10 leaves -15; a dead player is held at
    // 0.
    m_fHp = 0;
    if (ThirdPersonControl* motor = Motor()) motor->SuspendMoveOperate(5000);
    PlayAnim(EuCharacterAnim::eu_death_front);
    // The death itself turns the controller off, whatever the clip filter let through.
    if (ThirdPersonControl* motor = Motor()) motor->EnableCharacterController(false);
    if (UIMgr* ui = UIMgr::GetInstance()) ui->ActiveReviveUI();
}

// Undoes Die: controller on, full health, the stand clip, and the motor free again. Neither method
// touches _bSuspend, as both speak to the motor directly.
void PlayerMgr::Revive() {
    if (ThirdPersonControl* motor = Motor()) motor->EnableCharacterController(true);
    if (AnimControl* anim = Anim()) anim->Init();
    m_fHp = m_fFullHP;
    PlayAnim(EuCharacterAnim::eu_player_stand);
    if (ThirdPersonControl* motor = Motor()) motor->ResumeMoveOperate();
}

// Despite the name, true switches the controller and collider on and false switches them off.
void PlayerMgr::ForbidCharacterController(bool bActive) {
    if (ThirdPersonControl* motor = Motor()) motor->EnableCharacterController(bActive);
    // The body's collider follows too, whichever kind it is.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(bActive);
}

void PlayerMgr::ShiftNoInputState() {
    if (m_oAttackState) m_oAttackState->ShiftState(EuAttackInterface::eu_no_input);
}

// ---- movement and posture ----

void PlayerMgr::BeginMove(const engine::Vector2& delta) {
    ThirdPersonControl* motor = Motor();
    if (!motor || !m_oAttackState) return;
    // When the state forbids walking the motor is halted, except while the roll clip plays, since
    // FrontRolling has the motor carry out the roll.
    if (m_oAttackState->IsPermitMove()) {
        motor->BeginMove(delta);
    } else if (!(Anim() && Anim()->IsPlayingAnim(EuCharacterAnim::eu_roll_front))) {
        motor->StopMove(0);
    }
}

// Puts the NPCs back on the character layer after SetPlayerForward moved them off it; Cigarette,
// for one, reacts to that layer alone.
void PlayerMgr::EndMove() {
    if (GameMgr* level = GameMgr::GetInstance()) level->SetNPCLayer(Layer::CHARACTER);
    if (ThirdPersonControl* motor = Motor()) motor->StopMove(0);
}

void PlayerMgr::SetPlayerForward() {
    if (GameMgr* level = GameMgr::GetInstance()) level->SetNPCLayer(Layer::NPC);
    if (ThirdPersonControl* motor = Motor()) motor->SetPlayerForward();
}

// _bSuspend makes repeated calls count once: after two suspends a single resume frees the player.
void PlayerMgr::SuspendMoveOperate() {
    if (_bSuspend) return;
    _bSuspend = true;
    // The display lets go of the stick: a thumb lifted meanwhile leaves no walk behind it.
    if (ControlUI* hud = ControlUI::GetInstance()) hud->StopJoyOperate();
    if (ThirdPersonControl* motor = Motor()) motor->SuspendMoveOperate(10);
}

void PlayerMgr::ResumeMoveOperate() {
    if (!_bSuspend) return;
    _bSuspend = false;
    if (ThirdPersonControl* motor = Motor()) motor->ResumeMoveOperate();
}

void PlayerMgr::AccRun() {
    if (!m_oAttackState) return;
    // Only a quick run actually entered sets the flag, so it cannot be left on with no state to end it.
    if (!m_oAttackState->ShiftState(EuAttackInterface::eu_runquickly)) return;
    m_oAttackState->ExecuteCurState();
    if (ThirdPersonControl* motor = Motor()) motor->AccRun();
}

void PlayerMgr::EndAccRun() {
    // The flag always goes off, so no run and hit immunity stays behind.
    if (ThirdPersonControl* motor = Motor()) motor->EndAccRun();
    // Only a run that is still current is stepped out of; a state entered since then is kept.
    if (m_oAttackState && m_oAttackState->GetCurAttackInterface() == EuAttackInterface::eu_runquickly)
        m_oAttackState->BackToLastState();
}

// True means the roll clip is playing, not that this call started it: a press during a roll can be
// refused and still return true.
bool PlayerMgr::RollFront() {
    if (!m_oAttackState) return false;
    if (m_oAttackState->ShiftState(EuAttackInterface::eu_rolling)) {
        m_oAttackState->ExecuteCurState();
        // Leaving the squat for the roll shows the walk icon; the roll ends in the squat again.
        INTERACTIONSTATE::BaseState* last = m_oAttackState->GetLastState();
        if (last && last->m_euAttackInterface == EuAttackInterface::eu_squat)
            if (ControlUI* hud = ControlUI::GetInstance()) hud->SetSquatShow();
    }
    AnimControl* anim = Anim();
    return anim && anim->IsPlayingAnim(EuCharacterAnim::eu_roll_front);
}

// The number PlayRollFront returns goes on to the motor and the caller, so all work from the same
// value; without a model it is 0.
float PlayerMgr::FrontRolling() {
    AnimControl* anim = Anim();
    const float t = anim ? anim->PlayRollFront() : 0;
    if (ThirdPersonControl* motor = Motor()) motor->StartRoll(t);
    return t;
}

void PlayerMgr::BackStateBeforeRolling() {
    // An attack in the roll's last part has left it already: stepping back would put the player into
    // the roll again and put his weapon away until the next press.
    if (m_oAttackState && m_oAttackState->GetCurAttackInterface() == EuAttackInterface::eu_rolling)
        m_oAttackState->BackToLastState();
}

// Asks the motor about the roll, while IsDashOrRoll and RollFront ask for the clip; the two need
// not end together.
bool PlayerMgr::IsFrontRolling() const {
    ThirdPersonControl* motor = Motor();
    return motor && motor->GetFrontRollMove();
}

// Switches between squat and upright but does not write m_bNormalMove itself; UpdateMoveType sets
// that.
void PlayerMgr::ChangeMoveType() {
    if (!m_oAttackState) return;
    if (m_bNormalMove) {
        // EndRunAnimMixing picks its stand clip from the current weapon, so it runs before the
        // shift replaces the state.
        EndRunAnimMixing();
        m_oAttackState->ShiftState(EuAttackInterface::eu_squat);
        return;
    }
    INTERACTIONSTATE::BaseState* last = m_oAttackState->GetLastState();
    const EuAttackInterface lastKey = last ? last->m_euAttackInterface : EuAttackInterface::eu_no_input;
    if (lastKey == EuAttackInterface::eu_melee_attack || lastKey == EuAttackInterface::eu_ranged_attack) {
        m_oAttackState->BackToLastState();
    } else {
        // Reached when the state before was no attack state, a roll for instance. The cast works
        // only while melee and ranged have the same numbers in both enums.
        m_oAttackState->ShiftState(static_cast<EuAttackInterface>(static_cast<int>(m_euAttackType)));
    }
}

void PlayerMgr::UpdateMoveType(bool bMoveType) {
    m_bNormalMove = bMoveType;
    if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdateMoveType();
}

bool PlayerMgr::IsSquatMove() const {
    return m_oAttackState && m_oAttackState->IsSquatMove();
}

void PlayerMgr::ResetEuler() {
    if (ThirdPersonControl* motor = Motor()) motor->ResetDirection();
}

bool PlayerMgr::IsMoving() const {
    ThirdPersonControl* motor = Motor();
    return motor ? motor->IsMoving() : m_bMoving;
}

float PlayerMgr::GetSpeed() const {
    ThirdPersonControl* motor = Motor();
    return motor ? motor->GetSpeed() : 0;
}

EuCharacterAnim PlayerMgr::GetCurRunAnim() const {
    if (!IsMoving()) return EuCharacterAnim::eu_default;
    return Motor() ? Motor()->GetCurRunAnim() : EuCharacterAnim::eu_running;
}

// ---- animation glue ----

void PlayerMgr::PlayAnim(EuCharacterAnim euAnim) {
    AnimControl* anim = Anim();
    if (!anim) return;
    // Death passes every filter below; otherwise a player killed in mid-throw would get no death
    // clip.
    const bool death = euAnim == EuCharacterAnim::eu_death_front;
    if (!death) {
        if (m_oAttackState && m_oAttackState->IsSneaking()) return;
        // While something is being thrown, only the two grenade clips may play; a stand or shoot
        // clip would cut the throw off.
        const EuAttackInterface cur = GetCurAttackInterface();
        if ((cur == EuAttackInterface::eu_throw_grenade ||
             cur == EuAttackInterface::eu_throw_molotovcocktail) &&
            euAnim != EuCharacterAnim::eu_grenade_atstand && euAnim != EuCharacterAnim::eu_grenade_attack)
            return;
        // On the move these shots are not played from here; BeginAttackAnimMixing is the way for a
        // moving player.
        if (IsMoving() &&
            (euAnim == EuCharacterAnim::eu_pistol_shoot || euAnim == EuCharacterAnim::eu_crossbow_shoot ||
             euAnim == EuCharacterAnim::eu_machinegun_shoot))
            return;
    }
    anim->PlayAnim(euAnim);
    if (death) ForbidCharacterController(false);
}

// A moving player is not put into a stand clip, and a grenade throw is allowed to finish.
void PlayerMgr::PlayAttackIdle() {
    if (IsMoving()) return;
    AnimControl* anim = Anim();
    if (!anim || anim->IsPlayingAnim(EuCharacterAnim::eu_grenade_attack)) return;
    anim->PlayAtStandAnim(m_oAttackState ? m_oAttackState->GetCurWeaponType() : m_euWeaponType);
}

void PlayerMgr::BeginRunAnimOverLay() {
    if (!m_oAttackState) return;
    const EuWeaponType w = m_oAttackState->IsNeedAnimMixing();
    if (w != EuWeaponType::eu_null && Anim()) Anim()->BeginRunAnimMixing(w);
}

void PlayerMgr::EndRunAnimMixing() {
    AnimControl* anim = Anim();
    if (!anim || !m_oAttackState) return;
    const EuWeaponType w = m_oAttackState->GetCurWeaponType();
    const int v = static_cast<int>(w);
    EuCharacterAnim stand;
    // These guns are told apart by enum number: 202 takes the pistol clip, 206 the machine-gun
    // clip. A new gun numbered outside 201 to 208 drops through to the branches below.
    if (v >= 201 && v <= 203) {
        stand = EuCharacterAnim::eu_pistol_shoot;
    } else if (v >= 204 && v <= 208) {
        stand = EuCharacterAnim::eu_machinegun_shoot;
    } else if (w == EuWeaponType::eu_shotgun) {
        stand = EuCharacterAnim::eu_shotgun_atstand;
    } else if (w == EuWeaponType::eu_bow) {
        stand = EuCharacterAnim::eu_crossbow_shoot;
    } else if (w == EuWeaponType::eu_null) {
        const EuAttackInterface cur = GetCurAttackInterface();
        // With no weapon in hand the player is either throwing, which keeps the grenade stance, or
        // just standing.
        stand =
            cur == EuAttackInterface::eu_throw_grenade || cur == EuAttackInterface::eu_throw_molotovcocktail
                ? EuCharacterAnim::eu_grenade_atstand
                : EuCharacterAnim::eu_player_stand;
    } else {
        stand = AnimControl::GetWeaponStandAnim(w);
    }
    anim->EndRunAnimMixing(stand);
}

void PlayerMgr::BeginAttackAnimMixing(EuCharacterAnim euAttackAnim) {
    if (IsMoving() && Anim()) Anim()->BeginAttackAnimMixing(euAttackAnim);
}

void PlayerMgr::EndAttackAnimMixing() {
    if (Anim()) Anim()->EndAttackAnimMixing();
}

// ---- attacks ----

bool PlayerMgr::IsLockNPC() const {
    // The lock lasts as long as the handle finds its NPC; an emptied handle is no lock.
    return static_cast<bool>(m_oLastAttackControl);
}

bool PlayerMgr::IsRangedAttackState() const {
    return m_oAttackState && m_oAttackState->IsRangedAttackState();
}

EuAttackInterface PlayerMgr::GetCurAttackInterface() const {
    return m_oAttackState ? m_oAttackState->GetCurAttackInterface() : EuAttackInterface::eu_no_input;
}

EuWeaponType PlayerMgr::GetCurWeaponType() const {
    return m_oAttackState ? m_oAttackState->GetCurWeaponType() : EuWeaponType::eu_null;
}

// Before the player data exists, the two armour rates answer 1 and the two avoid rates 0.
float PlayerMgr::RangedArmorFreeRate(int attackLevelId, float attackSunder) {
    return m_oPlayerData ? m_oPlayerData->RangedArmorFreeRate(attackLevelId, attackSunder) : 1;
}
float PlayerMgr::MeleeArmorFreeRate(int attackLevelId) {
    return m_oPlayerData ? m_oPlayerData->MeleeArmorFreeRate(attackLevelId) : 1;
}
float PlayerMgr::MeleeAvoidRate() {
    return m_oPlayerData ? m_oPlayerData->MeleeAvoidRate() : 0;
}
float PlayerMgr::RangedAvoidRate() {
    return m_oPlayerData ? m_oPlayerData->RangedAvoidRate() : 0;
}

void PlayerMgr::AdjustAttackPos(BaseEntity* oAttackEntity, EuWeaponType equip) {
    if (!oAttackEntity) return;
    engine::Vector3 target = oAttackEntity->transform()->position();
    engine::Vector3 self = transform()->position();
    engine::Vector3 d = self - target;
    d.y = 0;
    const float dis = d.magnitude();
    const float want = CommonData::BATTLE_DIS(equip);
    // Small errors are left alone, and at distance 0 there is no direction to move along.
    if (std::fabs(dis - want) <= 0.05f || dis <= 0) return;
    // With the target at x = 0, the player at x = 3 and a wanted distance of 1.2, he lands at x =
    // 1.2, on the same side and at his own height.
    engine::Vector3 spot = target + d.normalized() * want;
    spot.y = self.y;
    // Controller and collider are off for the jump and on afterwards, whatever they were before.
    ForbidCharacterController(false);
    transform()->SetPosition(spot);
    ForbidCharacterController(true);
}

// Despite the name it returns to whatever state came before, not just melee. m_bSneakKilling has
// to be cleared here, since GetHit ignores hits while it is set.
void PlayerMgr::BackToMeleeStateAfterSneak() {
    m_bSneakKilling = false;
    if (m_oAttackState && m_oAttackState->GetLastState()) {
        m_oAttackState->BackToLastState();
    } else if (AnimControl* anim = Anim()) {
        anim->PlayAtStandAnim(m_euWeaponType);
    }
}

void PlayerMgr::Register() {
    // Each probe asks GetInstance when it is read, as the player can be missing or replaced by
    // then.
    engine::TypeBuilder<PlayerMgr>("PlayerMgr").Base<BaseEntity>();
    // For the script runner: whether the player lives, its health, interaction state and place.
    engine::Probes::Set("player", [] {
        PlayerMgr* player = GetInstance();
        return std::string(!player ? "none" : player->IsAlive() ? "alive" : "dead");
    });
    engine::Probes::Set("player_hp", [] {
        PlayerMgr* player = GetInstance();
        // Cut to a whole number: a player with 0.6 health left reads 0 here without being dead.
        return std::to_string(player ? engine::Mathf::TruncToInt(player->GetHP()) : 0);
    });
    engine::Probes::Set("player_state", [] {
        PlayerMgr* player = GetInstance();
        return player ? EnumToString(player->GetCurAttackInterface()) : std::string();
    });
    engine::Probes::Set("player_pos", [] {
        PlayerMgr* player = GetInstance();
        if (!player) return std::string();
        const engine::Vector3 p = player->transform()->position();
        char text[64];
        std::snprintf(text, sizeof text, "%.1f,%.1f", p.x, p.z);
        return std::string(text);
    });
    // The NPC the player has locked on, by its object's name.
    engine::Probes::Set("player_target", [] {
        PlayerMgr* player = GetInstance();
        AIController* target = player ? player->m_oLastAttackControl.Get() : nullptr;
        return target ? target->gameObject()->name() : std::string("none");
    });
    // For the script runner: the weapon in use (the gun in ranged mode, else the melee weapon).
    engine::Probes::Set("player_weapon", [] {
        PlayerMgr* player = GetInstance();
        if (!player || !player->m_oAttackState) return std::string("none");
        const INTERACTIONSTATE::PlayerAttackState& machine = *player->m_oAttackState;
        return EnumToString(player->m_euAttackType == EuAttackType::eu_ranged_attack
                                ? machine.GetRangedAttackWeaponType()
                                : machine.GetMeleeAttackWeaponType());
    });
    // The melee weapon, gun and bullet count of the player's run; before the player stands in the
    // scene, those the stored loadout gives it.
    engine::Probes::Set("player_loadout", [] {
        PlayerMgr* player = GetInstance();
        if (const PlayerData* data = player ? player->m_oPlayerData.get() : nullptr)
            return EnumToString(data->GetMeleeWeaponType()) + "," +
                   EnumToString(data->GetRangedWeaponType()) + "," + std::to_string(data->GetBulletCount());
        GameDataMgr* store = GameDataMgr::GetInstance();
        // The third entry picks the bullets; -1 means none and is reported as 0.
        const int bullets = store->GetSelectedWeaponIndex()[2];
        return EnumToString(store->m_euSelectedMeleeWeapon) + "," +
               EnumToString(store->m_euSelectedRangedWeapon) + "," +
               std::to_string(bullets == -1 ? 0 : store->GetEquipItemCount(bullets));
    });
}
