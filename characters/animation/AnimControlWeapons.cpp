// The second half of the animation control: weapon stances, timings, the bare-hand combo, the
// upper-body mixing of run and attack clips and the clip sets a model loads for its weapons.
#include <cmath>

#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "characters/player/PlayerMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"

using engine::AnimationState;
using engine::WrapMode;
using Anim = EuCharacterAnim;
using Weapon = EuWeaponType;

namespace {

// Both mixing starts raise their clip to this layer, and the matching End calls put it back on
// layer 0.
constexpr int kMixingLayer = 3;
// Seconds of fade for an attack mixed into the upper body. It replaces the fade of the row, which
// is 0 for the knife and the wrench and would make the spine jump.
constexpr float kAttackMixingFade = 0.2f;
// A third of the turn for each of the three spine bones: a turn of 30 degrees gives 9.999 per
// bone.
constexpr float kBoneTwistShare = 0.3333f;

int Value(Weapon w) {
    return static_cast<int>(w);
}
bool IsBareHand(Weapon w) {
    return w == Weapon::eu_bare_handed || w == Weapon::eu_knuckle;
}
bool IsBatonLike(Weapon w) {
    return w == Weapon::eu_baton || w == Weapon::eu_axe || w == Weapon::eu_hammer || w == Weapon::eu_pan ||
           w == Weapon::eu_glassbottle;
}
// Goes by the number of the enum value, so a new pistol counts as one just when its value lies
// within 201 to 203. The machine guns follow directly at 204 to 208.
bool IsPistol(Weapon w) {
    return Value(w) >= 201 && Value(w) <= 203;
}
bool IsMachineGun(Weapon w) {
    return Value(w) >= 204 && Value(w) <= 208;
}

// Seconds the clip takes at the speed its state has now: 2.6 s of clip at speed 1.3 last 2 s. A
// clip played backwards has a negative speed, hence the absolute value. A missing state or a speed
// of 0 gives 0 instead of a null access or a division by zero.
float Duration(const AnimationState* s) {
    if (!s || s->speed() == 0) return 0;
    return s->length() / std::abs(s->speed());
}

// The attack clip column of the weapon table; eu_default for kinds without one.
Anim WeaponAttackColumn(Weapon w) {
    // Bare hands and knuckles are represented by the first punch alone, so a duration asked for
    // them is that of attack1_1 and not of the whole combo.
    if (IsBareHand(w)) return Anim::eu_attack1_1;
    if (w == Weapon::eu_knife) return Anim::eu_knife_attack;
    if (IsBatonLike(w)) return Anim::eu_baton_attack;
    if (w == Weapon::eu_wrench) return Anim::eu_wrench_attack;
    if (IsPistol(w)) return Anim::eu_pistol_shoot;
    if (IsMachineGun(w)) return Anim::eu_machinegun_shoot;
    if (w == Weapon::eu_shotgun) return Anim::eu_shotgun_shoot;
    if (w == Weapon::eu_bow) return Anim::eu_crossbow_shoot;
    return Anim::eu_default;
}

}  // namespace

// ---- stances ------------------------------------------------------------------------------------

EuCharacterAnim AnimControl::GetWeaponStandAnim(EuWeaponType equip) {
    // Bare hands have no branch here and end at eu_player_stand, whoever the owner is;
    // PlayStandAnim is the one that looks at the owner. Machine guns and the shotgun use their
    // at-stand clip for both stances.
    if (equip == Weapon::eu_knife) return Anim::eu_knife_stand;
    if (IsBatonLike(equip)) return Anim::eu_baton_stand;
    if (equip == Weapon::eu_wrench) return Anim::eu_wrench_stand;
    if (IsPistol(equip)) return Anim::eu_pistol_stand;
    if (IsMachineGun(equip)) return Anim::eu_machinegun_atstand;
    if (equip == Weapon::eu_shotgun) return Anim::eu_shotgun_atstand;
    if (equip == Weapon::eu_bow) return Anim::eu_crossbow_stand;
    return Anim::eu_player_stand;
}

// The ready stance with the weapon in hand. A kind that no branch knows falls back to the standard
// prisoner stand, so the caller gets a usable key in each case.
EuCharacterAnim AnimControl::GetWeaponAtStandAnim(EuWeaponType equip) {
    if (IsBareHand(equip)) return Anim::eu_attack_atstand;
    if (equip == Weapon::eu_knife) return Anim::eu_knife_atstand;
    if (IsBatonLike(equip)) return Anim::eu_baton_atstand;
    if (equip == Weapon::eu_wrench) return Anim::eu_wrench_atstand;
    if (IsPistol(equip)) return Anim::eu_pistol_atstand;
    if (IsMachineGun(equip)) return Anim::eu_machinegun_atstand;
    if (equip == Weapon::eu_shotgun) return Anim::eu_shotgun_atstand;
    if (equip == Weapon::eu_bow) return Anim::eu_crossbow_atstand;
    return Anim::eu_prisoner_stand_standard;
}

// Ranged weapons get a run clip of their own, which BeginRunAnimMixing lays over the upper body.
// Bare hands and melee weapons get the plain run.
EuCharacterAnim AnimControl::GetWeaponRunAnim(EuWeaponType equip) {
    if (IsPistol(equip)) return Anim::eu_pistol_overlay_run;
    if (IsMachineGun(equip)) return Anim::eu_machinegun_overlay_run;
    if (equip == Weapon::eu_shotgun) return Anim::eu_shotgun_overlay_run;
    if (equip == Weapon::eu_bow) return Anim::eu_crossbow_overlay_run;
    return Anim::eu_running;
}

// Pistols and every kind not listed, melee and bare hands included, get the pistol shot.
// WeaponAttackColumn is the lookup that tells those kinds apart.
EuCharacterAnim AnimControl::GetWeaponAttackAnim(EuWeaponType equip) {
    if (IsMachineGun(equip)) return Anim::eu_machinegun_shoot;
    if (equip == Weapon::eu_shotgun) return Anim::eu_shotgun_shoot;
    if (equip == Weapon::eu_bow) return Anim::eu_crossbow_shoot;
    return Anim::eu_pistol_shoot;
}

// Takes the stance at once. The overload that takes an animation key waits for the attack clip to
// end first.
void AnimControl::PlayAtStandAnim(EuWeaponType equip) {
    PlayAnim(GetWeaponAtStandAnim(equip));
}

// Close to GetWeaponStandAnim but not the same: bare hands depend on the owner, batons and pistols
// load their clip before playing, and an unknown kind is logged and leaves the current animation
// alone.
void AnimControl::PlayStandAnim(EuWeaponType equip) {
    if (IsBareHand(equip))
        PlayBareHandIdleAnim();
    else if (equip == Weapon::eu_knife)
        PlayAnim(Anim::eu_knife_stand);
    else if (IsBatonLike(equip))
        PlayBatonIdleAnim();
    else if (equip == Weapon::eu_wrench)
        PlayAnim(Anim::eu_wrench_stand);
    else if (IsPistol(equip))
        PlayPistolIdleAnim();
    else if (IsMachineGun(equip))
        PlayAnim(Anim::eu_machinegun_atstand);
    else if (equip == Weapon::eu_shotgun)
        PlayAnim(Anim::eu_shotgun_atstand);
    else if (equip == Weapon::eu_bow)
        PlayBowIdleAnim();
    else
        engine::Log::Info(EnumToString(equip) + " other idle");
}

// A control that has no entity, or whose entity is gone, is treated like a prisoner and not like
// the player.
void AnimControl::PlayBareHandIdleAnim() {
    BaseEntity* e = m_oEntity.Get();
    PlayAnim(e && e->m_bPlayer ? Anim::eu_player_stand : Anim::eu_prisoner_stand_standard);
}

// The clip is loaded first, so the stance also works on a model that never ran AddBatonAnimClip.
// PlayPistolIdleAnim does the same for its own clip.
void AnimControl::PlayBatonIdleAnim() {
    if (const AnimData* row = Row(Anim::eu_baton_stand)) AddClip(row->m_strName);
    PlayAnim(Anim::eu_baton_stand);
}

void AnimControl::PlayPistolIdleAnim() {
    if (const AnimData* row = Row(Anim::eu_pistol_stand)) AddClip(row->m_strName);
    PlayAnim(Anim::eu_pistol_stand);
}

void AnimControl::PlayBowIdleAnim() {
    PlayAnim(Anim::eu_crossbow_stand);
}

void AnimControl::PlayKnifeIdleAnim() {
    PlayAnim(Anim::eu_knife_stand);
}

void AnimControl::PlayWrenchIdleAnim() {
    PlayAnim(Anim::eu_wrench_stand);
}

// The weapon is read from the owner, so nothing plays without one. Just eu_bare_handed counts
// here, while IsBareHand also accepts eu_knuckle.
void AnimControl::PlayAttackIdleWithWalking(EuWeaponType /*equip*/) {
    BaseEntity* e = m_oEntity.Get();
    if (e && e->m_euWeaponType == Weapon::eu_bare_handed) PlayAnim(Anim::eu_attack_with_walk_barehand);
}

// Plans the return to the ready stance after an attack clip. The attack is expected to be playing
// already: this method starts nothing itself, it maps the attack to its stance and sets a timer.
void AnimControl::PlayAtStandAnim(EuCharacterAnim anim) {
    // A moving player keeps the run animation; a stance fired by the timer would freeze the legs
    // in mid-run.
    if (m_bPlayerAnim) {
        PlayerMgr* player = PlayerMgr::GetInstance();
        if (player && player->IsMoving()) return;
    }
    if (!Row(anim)) return;
    Anim next;
    switch (anim) {
        case Anim::eu_baton_attack:
            next = Anim::eu_baton_atstand;
            break;
        case Anim::eu_pistol_shoot:
            next = Anim::eu_pistol_atstand;
            break;
        case Anim::eu_crossbow_shoot:
            next = Anim::eu_crossbow_atstand;
            break;
        case Anim::eu_knife_attack:
            next = Anim::eu_knife_atstand;
            break;
        case Anim::eu_wrench_attack:
            next = Anim::eu_wrench_atstand;
            break;
        case Anim::eu_shotgun_shoot:
            next = Anim::eu_shotgun_atstand;
            break;
        case Anim::eu_machinegun_shoot:
            next = Anim::eu_machinegun_atstand;
            break;
        // Bare-hand hits end here as well, so no stance is planned for them. Returning also
        // guarantees that next is set when the timer is started.
        default:
            return;
    }
    // The wait is the playing time of the attack, not of the stance: 1.1 s of baton clip at speed
    // 1.1 bring the stance after 1 s. Without a loaded clip the wait is 0.
    MyInvoke(next, Duration(StateOf(anim)));
}

// There is a single slot for the delayed key, so a second call before the timer fires overwrites
// the key the first one stored.
void AnimControl::MyInvoke(EuCharacterAnim euAnim, float t) {
    delayPlayAnim = euAnim;
    Invoke("PlayRunAnim", t);
}

// Plays whatever key MyInvoke stored, which is a ready stance when the call came from
// PlayAtStandAnim. The slot is emptied afterwards so that the key is not used twice.
void AnimControl::PlayRunAnim() {
    PlayAnim(delayPlayAnim);
    delayPlayAnim = Anim::eu_default;
}

// ---- timings and idle ---------------------------------------------------------------------------

float AnimControl::PlayRollFront() {
    // The time is measured on the clip named by strRollFront, while the clip played comes from the
    // eu_roll_front row. Both are man_roll_front2 by default and have to change together. The
    // result does not tell whether PlayAnim accepted the roll, and it is 0 when the clip is not
    // loaded.
    engine::Animation* anim = animation();
    const float t = Duration(anim ? anim->state(strRollFront) : nullptr);
    PlayAnim(Anim::eu_roll_front);
    return t;
}

// 0 for a weapon without an attack clip, so a caller that waits this long goes on at once.
float AnimControl::GetAttackAnimDuraion(EuWeaponType equip) const {
    const Anim key = WeaponAttackColumn(equip);
    return key == Anim::eu_default ? 0 : GetAnimDurationTime(key);
}

float AnimControl::GetBeKickedAnimTime() const {
    return Duration(StateOf(Anim::eu_gethit_3));
}

// A clip played once runs from 0 to 1, so 2 cannot be mistaken for a moment of the swing: a test
// such as "before 0.5" fails when no swing is playing.
float AnimControl::GetBatonAttackNormalizedTime() const {
    engine::Animation* anim = animation();
    if (!anim || !anim->IsPlaying(batonAttackAnimName)) return 2;
    return anim->state(batonAttackAnimName)->normalizedTime();
}

// Goes straight to the animation and past PlayAnim, so m_euPlayingAnim and its category stay as
// they were. A dead owner is left alone, which keeps the death pose.
void AnimControl::ResetAttackAnimToStart(EuCharacterAnim anim) {
    const AnimData* row = Row(anim);
    if (!row || !OwnerAlive() || !animation()) return;
    animation()->Play(row->m_strName);
}

// Forgets the key but stops nothing: the clip plays on, and the stored category keeps its value.
void AnimControl::ResetCurPlaying() {
    m_euPlayingAnim = Anim::eu_default;
}

// Restarts the wait for the attack idle. The old timer is cancelled before the row is looked up,
// so a key without a rule still drops the pending idle and sets no new one.
void AnimControl::DelayPlayAttackIdle(EuCharacterAnim euAnim) {
    CancelInvoke("PlayAttackIdle");
    const AnimData* row = Row(euAnim);
    if (!row) return;
    AnimationState* s = StateOf(euAnim);
    const float length = s ? s->length() : 0;
    // Uses the speed of the row, not of the live state as Duration does: 1.3 s of attack1_1 at 1.3
    // give a wait of 1 s. The test keeps a speed of 0 from dividing.
    Invoke("PlayAttackIdle", row->m_fSpeed != 0 ? length / row->m_fSpeed : 0);
}

// The interface is a raw pointer that cannot tell whether its object still exists. The handle to
// the owning component can, so both are tested before the call.
void AnimControl::PlayAttackIdle() {
    if (m_PlayAttackIdle && _attackIdleOwner) m_PlayAttackIdle->PlayAttackIdle();
}

// A second name for the same action, registered so that it can be called by name.
void AnimControl::PlayIdle() {
    PlayAttackIdle();
}

void AnimControl::CancelPlayAttackIdle() {
    CancelInvoke("PlayAttackIdle");
}

void AnimControl::PortPistol() {
    m_bCompletePlayPortAnim = false;
    PlayAnim(Anim::eu_pistol_raise);
    m_bCompletePlayPortAnim = true;
    Invoke("PistolAtStand", Duration(StateOf(Anim::eu_pistol_atstand)));
}

// Runs from the timer that PortPistol sets, by its registered name; BowAtStand does the same for
// PortBow.
void AnimControl::PistolAtStand() {
    PlayAnim(Anim::eu_pistol_atstand);
}

void AnimControl::PortBow() {
    PlayAnim(Anim::eu_crossbow_raise);
    m_bCompletePlayRaiseBowAnim = true;
    Invoke("BowAtStand", Duration(StateOf(Anim::eu_crossbow_atstand)));
}

void AnimControl::BowAtStand() {
    PlayAnim(Anim::eu_crossbow_atstand);
}

// ---- bare-hand combo ----------------------------------------------------------------------------

float AnimControl::PlayAttackAnim(bool isKick) {
    // Real time keeps the combo window the same when game time is slowed or paused. The earlier
    // tap is saved before the field is overwritten, otherwise the gap would be 0 each time.
    const float now = engine::Time::realtimeSinceStartup();
    const float previous = m_fLastClickTime;
    m_fLastClickTime = now;
    Anim clip;
    PlayerMgr* player = m_bPlayerAnim ? PlayerMgr::GetInstance() : nullptr;
    if (isKick) {
        // A kick counts as the last step of the combo, so a quick tap after it wraps to (2 + 1) %
        // 3 = 0 and starts again with the first punch.
        m_iAttackTapCount = 2;
        clip = Anim::eu_attack1_3;
    } else if (now - previous > COMBO_GAP || (player && player->IsMoving())) {
        // A pause of more than COMBO_GAP or a moving player restarts the combo. A gap of exactly
        // one second still continues it.
        m_iAttackTapCount = 0;
        clip = Anim::eu_attack1_1;
    } else {
        // Taps at 10.0, 10.6 and 11.2 s give counts 0, 1 and 2, so keys 4, 5 and 6; a fourth at
        // 11.8 wraps to 4. The cast relies on the three attack keys being consecutive from
        // ATTACK_BEGIN_STEP, so reordering the enum breaks the combo.
        m_iAttackTapCount = (m_iAttackTapCount + 1) % 3;
        clip = static_cast<Anim>(ATTACK_BEGIN_STEP + m_iAttackTapCount);
    }
    PlayAnim(clip);
    return 0;
}

// The key of the hit asked for last, whether or not PlayAnim accepted it. Before the first tap the
// count is 0, which gives the first punch.
EuCharacterAnim AnimControl::BareHandAttackAnim() const {
    return static_cast<Anim>(m_iAttackTapCount + ATTACK_BEGIN_STEP);
}

// Records which limb strikes. Any other key leaves the last limb in place, so the value has a
// meaning just while a bare-hand hit is playing.
void AnimControl::UpdateBareHandAnim(EuCharacterAnim euAnim) {
    switch (euAnim) {
        case Anim::eu_attack1_1:
            m_euAttackArmLeg = EuAttackArmLeg::eu_right_punching;
            break;
        case Anim::eu_attack1_2:
            m_euAttackArmLeg = EuAttackArmLeg::eu_left_punching;
            break;
        case Anim::eu_attack1_3:
            m_euAttackArmLeg = EuAttackArmLeg::eu_right_legs;
            break;
        default:
            break;
    }
}

// ---- upper-body mixing --------------------------------------------------------------------------

void AnimControl::BeginRunAnimMixing(EuWeaponType equip) {
    // An attack on the upper body has priority over the run, and a repeated call must not add the
    // spine to the mix a second time.
    if (m_bMixingAttackAnim || m_bMixingRunAnim) return;
    engine::Animation* anim = animation();
    const Anim key = GetWeaponRunAnim(equip);
    const AnimData* row = Row(key);
    if (!anim || !row) return;
    m_bMixingRunAnim = true;
    // The name is kept because EndRunAnimMixing needs it to undo the changes on this very clip,
    // even if the weapon has changed meanwhile.
    m_strMixingAnim = row->m_strName;
    AddClip(m_strMixingAnim);
    AnimationState* s = anim->state(m_strMixingAnim);
    if (!s) {
        WarnMissingClip(key, m_strMixingAnim);
        return;
    }
    // Set here because the row may say otherwise: ak47_run is listed as Once and would stop after
    // one stride.
    s->SetWrapMode(WrapMode::Loop);
    // Limits the clip to the bones from the spine upwards, so the legs go on with the clip they
    // are playing.
    s->AddMixingTransform(_trsSpine.Get());
    s->SetLayer(kMixingLayer);
    // The clip is started past PlayAnim, so the current key has to be set by hand.
    m_euPlayingAnim = key;
    if (OwnerAlive()) anim->Play(m_strMixingAnim);
}

// Undoes BeginRunAnimMixing and goes to the given stance. When no run is mixed it does nothing, so
// the stance is not played either.
void AnimControl::EndRunAnimMixing(EuCharacterAnim atStandAnim) {
    if (!m_bMixingRunAnim) return;
    m_bMixingRunAnim = false;
    engine::Animation* anim = animation();
    AnimationState* s = anim ? anim->state(m_strMixingAnim) : nullptr;
    if (s) {
        // The state outlives the mixing. Left as it is, the clip would still move just the upper
        // body the next time it is played.
        s->RemoveMixingTransform(_trsSpine.Get());
        s->SetWrapMode(WrapMode::Once);
        s->SetLayer(0);
    }
    // The field is emptied before the next animation starts, so the name is copied for the Stop
    // call below. That call is needed when the stance has no rule and nothing else would replace
    // the clip.
    const std::string mixed = m_strMixingAnim;
    m_strMixingAnim.clear();
    if (Row(atStandAnim))
        PlayAnim(atStandAnim);
    else if (anim)
        anim->Stop(mixed);
}

bool AnimControl::BeginAttackAnimMixing(EuCharacterAnim euAnim) {
    // The kick needs the legs and cannot be limited to the spine. Pistol, crossbow and machine gun
    // shots are refused too, while the shotgun is accepted. False means that nothing was changed,
    // as it does for a key without a rule.
    if (euAnim == Anim::eu_attack1_3 || euAnim == Anim::eu_pistol_shoot ||
        euAnim == Anim::eu_crossbow_shoot || euAnim == Anim::eu_machinegun_shoot || m_bMixingAttackAnim)
        return false;
    engine::Animation* anim = animation();
    const AnimData* row = Row(euAnim);
    if (!anim || !row) return false;
    m_bMixingAttackAnim = true;
    // The attack takes the spine over from the run, so the two mixing flags are not both raised by
    // these methods.
    if (m_bMixingRunAnim) {
        m_bMixingRunAnim = false;
        if (AnimationState* run = anim->state(m_strMixingAnim)) run->RemoveMixingTransform(_trsSpine.Get());
    }
    _strCurMixingAttackAnim = row->m_strName;
    AddClip(_strCurMixingAttackAnim);
    if (AnimationState* s = anim->state(_strCurMixingAttackAnim)) {
        s->AddMixingTransform(_trsSpine.Get());
        s->SetLayer(kMixingLayer);
        if (OwnerAlive()) anim->CrossFade(_strCurMixingAttackAnim, kAttackMixingFade);
    } else {
        WarnMissingClip(euAnim, _strCurMixingAttackAnim);
    }
    m_euPlayingAnim = euAnim;
    UpdateBareHandAnim(euAnim);
    float t = GetAnimDurationTime(euAnim);
    // Shifts the end of the mixing per weapon: a clip of 1 s is mixed for 0.845 s with the knife,
    // 1.1 s with the wrench and 0.85 s with the shotgun. Other attacks use their plain duration.
    if (euAnim == Anim::eu_knife_attack) t -= 0.155f;
    if (euAnim == Anim::eu_wrench_attack) t += 0.1f;
    if (euAnim == Anim::eu_shotgun_shoot) t -= 0.15f;
    _fEndMixingAttackAnimTime = t;
    return true;
}

// The flag makes a second call harmless, which matters because this can also be called by name.
// The clip gets the whole body and layer 0 back.
void AnimControl::EndAttackAnimMixing() {
    if (!m_bMixingAttackAnim) return;
    m_bMixingAttackAnim = false;
    engine::Animation* anim = animation();
    if (AnimationState* s = anim ? anim->state(_strCurMixingAttackAnim) : nullptr) {
        s->RemoveMixingTransform(_trsSpine.Get());
        s->SetLayer(0);
    }
    // Only the player goes back to a run clip here; for other characters the next animation is
    // left to their own logic.
    if (!m_bPlayerAnim || !anim) return;
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player) return;
    const AnimData* row = Row(player->GetCurRunAnim());
    if (row && OwnerAlive()) anim->Play(row->m_strName);
}

// The attack is judged by its remaining time and not by its flag, and the last 0.1 s no longer
// count: with 0.08 s left the answer is false unless a run is mixed.
bool AnimControl::IsAnimMixing() const {
    return m_bMixingRunAnim || _fEndMixingAttackAnimTime > 0.1f;
}

// Turns each bone on top of the pose it has now, so two calls on the same pose add up. A bone that
// is not set is skipped, and the total turn is a third smaller.
void AnimControl::RotateUpBodyBone(const engine::Vector3& euler) {
    const engine::Quaternion twist = engine::Quaternion::Euler(euler * kBoneTwistShare);
    for (engine::Transform* bone : {_trsSpine.Get(), _trsSpine1.Get(), _trsSpine2.Get()})
        if (bone) bone->SetRotation(twist * bone->rotation());
}

// ---- clip sets ----------------------------------------------------------------------------------

void AnimControl::AddBaseAnimClip() {
    // The strings in these sets must match the clip names in the rule table, since a rule finds
    // its clip by that name.
    AddClips({"manRun", "manWalk", "gethit_left_back", "gethit_right_back", "gethit_left", "gethit_right",
              "attack_with_walk_barehand", "die_front", "die_back"});
}

// Adds to the base set the victim's side of the sneak attacks, gethitted_3, which
// GetBeKickedAnimTime measures, and the fear clips.
void AnimControl::AddNPCBaseAnimClip() {
    AddBaseAnimClip();
    AddClips({"man_talk_threw_hand", "sneak_by_barehand", "sneak_by_barehand_hitted", "gethitted_3",
              "sneak_by_knife_hitted", "baton_special_get_hit", "prisoner_afraid", "stand_to_afraid"});
}

// Some names are also in the base set. That is harmless, because a clip the model already has is
// not loaded again.
void AnimControl::AddSpecialAttackAnimClip() {
    AddClips({"baton_special_attack",
              "sneak_by_knife",
              "crossbow_overlay_run",
              "pistol_overlay_run",
              "knife_overlay_run",
              "grenade_atstand",
              "grenade_attack",
              "sneak_attack",
              "attack_with_walk_barehand",
              "gethit_left_back",
              "gethit_right_back",
              "attack_atstand",
              "gethit_left",
              "gethit_right",
              "run_left",
              "run_right",
              "back_run",
              "open_cabinet",
              "close_cabinet",
              "lookover_cabinet"});
}

void AnimControl::AddInteractionAnimClip() {
    AddClips({"walk_into_door", "man_twohands_opendoor", "open_enter_door", "player_stand", "man_roll_front2",
              "man_run_quick"});
}

void AnimControl::AddAnimClip() {
    AddClips({"run_left", "run_right"});
}

void AnimControl::AddBareHandAnimClip() {
    AddClips({"attack1_1", "attack1_2", "attack1_3", "attack_atstand"});
}

void AnimControl::AddKnifeAnimClip() {
    AddClips({"knife_attack", "knife_atstand", "knife_stand"});
}

void AnimControl::AddBatonAnimClip() {
    AddClips({"baton_stand", "baton_atstand", "baton_attack"});
}

void AnimControl::AddWrenchAnimClip() {
    AddClips({"wrench_attack", "wrench_atstand", "wrench_stand"});
}

void AnimControl::AddPistolAnimClip() {
    AddClips({"pistol_raise", "pistol_drop", "pistol_shoot", "pistol_stand", "pistol_atstand"});
}

// Brings its own run clip, unlike the pistol and the bow, whose run clips come with
// AddSpecialAttackAnimClip.
void AnimControl::AddSubmachinegunAnimClip() {
    AddClips({"ak47_run", "ak47_atstand", "ak47_shoot"});
}

// The shotgun run clip is not in this set; BeginRunAnimMixing loads it when it is first needed.
void AnimControl::AddShotgunAnimClip() {
    AddClips({"shotgun_atstand", "shotgun_shoot"});
}

void AnimControl::AddBowAnimClip() {
    AddClips({"crossbow_raise", "crossbow_drop", "crossbow_shoot", "crossbow_stand", "crossbow_atstand"});
}

// ---- registration -------------------------------------------------------------------------------

void AnimControl::Register() {
    using T = AnimControl;
    // The timers find their method by these strings. Renaming PlayRunAnim, PlayAttackIdle,
    // PistolAtStand or BowAtStand means changing the string here and in the Invoke and
    // CancelInvoke calls, as the compiler does not compare them.
    engine::TypeBuilder<T>("AnimControl")
        .Attr("render", &T::render)
        .Attr("_trsLeftFinger", &T::_trsLeftFinger)
        .Attr("_trsRightFinger", &T::_trsRightFinger)
        .Attr("_trsRightHand", &T::_trsRightHand)
        .Attr("_trsSpine", &T::_trsSpine)
        .Attr("_trsSpine1", &T::_trsSpine1)
        .Attr("_trsSpine2", &T::_trsSpine2)
        // Timed calls, and what clip events may call by name.
        .Method("PlayRunAnim", &T::PlayRunAnim)
        .Method("PlayAttackIdle", &T::PlayAttackIdle)
        .Method("PlayIdle", &T::PlayIdle)
        .Method("PistolAtStand", &T::PistolAtStand)
        .Method("BowAtStand", &T::BowAtStand)
        .Method("CancelPlayAttackIdle", &T::CancelPlayAttackIdle)
        .Method("ResetCurPlaying", &T::ResetCurPlaying)
        .Method("PortPistol", &T::PortPistol)
        .Method("PortBow", &T::PortBow)
        .Method("PlayBareHandIdleAnim", &T::PlayBareHandIdleAnim)
        .Method("PlayBatonIdleAnim", &T::PlayBatonIdleAnim)
        .Method("PlayPistolIdleAnim", &T::PlayPistolIdleAnim)
        .Method("PlayBowIdleAnim", &T::PlayBowIdleAnim)
        .Method("PlayKnifeIdleAnim", &T::PlayKnifeIdleAnim)
        .Method("PlayWrenchIdleAnim", &T::PlayWrenchIdleAnim)
        .Method("AddAnimClip", &T::AddAnimClip)
        .Method("EndAttackAnimMixing", &T::EndAttackAnimMixing);
}
