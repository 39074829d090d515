// The melee hit windows: a blow lands only while the attacker's clip is inside its window and the
// victim is still ahead and within reach, so blood, sound and reaction come when the blow connects.
#include "characters/animation/AnimControl.h"
#include "characters/entity/BaseEntity.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/common/CommonData.h"
#include "levels/GameMgr.h"

using Anim = EuCharacterAnim;

// Turns one attack clip into at most one blow. An entry point stops the earlier routine of the
// same name and starts a new one, which watches the attacker's clip frame by frame; the first
// frame it accepts inside the window settles the attack, hit or miss. Fists, kick and knife go
// through StrikeAttack, baton and wrench through MeleeAttackCoroutine, and both end in the
// victim's GetHit. The limb stored in the attacker's AnimControl picks the bare-hand strike to
// start and the one CancelAttack stops, so it must be set before either call.
const BaseEntity::MeleeWindow BaseEntity::LEFT_PUNCH{Anim::eu_attack1_2, 0.48f, 0.58f, true};
const BaseEntity::MeleeWindow BaseEntity::RIGHT_PUNCH{Anim::eu_attack1_1, 0.36f, 0.52f, true};
const BaseEntity::MeleeWindow BaseEntity::RIGHT_LEG{Anim::eu_attack1_3, 0.36f, 0.5f, false};
const BaseEntity::MeleeWindow BaseEntity::KNIFE{Anim::eu_knife_attack, 0.43f, 0.5f, false};
const BaseEntity::MeleeWindow BaseEntity::BATON{Anim::eu_baton_attack, 0.4f, 0.5f, false};
const BaseEntity::MeleeWindow BaseEntity::WRENCH{Anim::eu_wrench_attack, 0.4f, 0.5f, false};

// The names are the keys under which the routines are started and stopped, so start and cancel
// must both take them from here. Each strike has its own, so restarting one leaves the others
// running.
const char* BaseEntity::StrikeName(Strike strike) {
    switch (strike) {
        case Strike::LeftPunch:
            return "LeftPunchAttack";
        case Strike::RightPunch:
            return "RightPunchAttack";
        case Strike::RightLeg:
            return "RightLegAttack";
        case Strike::Knife:
            return "KnifeAttack";
    }
    return "";
}

// A null or dead victim returns before the stop, so a strike already under way goes on. For fists
// and kick the victim's health is tested only here; the routine tests it again just for the knife.
void BaseEntity::ExecuteBareHandAttack(BaseEntity* wounded, float damage) {
    if (!wounded || wounded->GetHP() <= 0) return;
    AnimControl* anim = m_oAnimControl.Get();
    if (!anim) return;
    Strike strike;
    switch (anim->m_euAttackArmLeg) {
        case AnimControl::EuAttackArmLeg::eu_left_punching:
            strike = Strike::LeftPunch;
            break;
        case AnimControl::EuAttackArmLeg::eu_right_punching:
            strike = Strike::RightPunch;
            break;
        case AnimControl::EuAttackArmLeg::eu_right_legs:
            strike = Strike::RightLeg;
            break;
        default:
            return;
    }
    // Stopping first keeps a second call during the same clip from running two watchers, which
    // could land two blows.
    StopCoroutine(StrikeName(strike));
    StartCoroutine(StrikeAttack(strike, wounded, damage), StrikeName(strike));
}

void BaseEntity::ExecuteKnifeAttack(BaseEntity* wounded, float damage) {
    StopCoroutine(StrikeName(Strike::Knife));
    StartCoroutine(StrikeAttack(Strike::Knife, wounded, damage), StrikeName(Strike::Knife));
}

void BaseEntity::MeleeAttackCommon(EuHitWay hitWay, BaseEntity* wounded, EuCharacterAnim attackAnim,
                                   engine::GameObject* objWeapon, float damage, EuAudioType euHitAudio) {
    // Comes before the null check, so a call without a victim still cancels the pending blow.
    StopCoroutine("MeleeAttackCoroutine");
    if (!wounded) return;
    StartCoroutine(MeleeAttackCoroutine(hitWay, wounded, attackAnim, objWeapon, damage, euHitAudio, false),
                   "MeleeAttackCoroutine");
}

void BaseEntity::AttackWithWrench(BaseEntity* wounded, engine::GameObject* objWrench, float damage) {
    StopCoroutine("WrenchAttack");
    if (!wounded) return;
    StartCoroutine(MeleeAttackCoroutine(EuHitWay::eu_wrench, wounded, Anim::eu_wrench_attack, objWrench,
                                        damage, EuAudioType::eu_wrench_hit, true),
                   "WrenchAttack");
}

void BaseEntity::CancelKnifeAttack() {
    StopCoroutine(StrikeName(Strike::Knife));
}

// Looks at the limb set now, not at the one the strike was started with, so it has to be called
// before the limb changes.
void BaseEntity::CancelAttack() {
    AnimControl* anim = m_oAnimControl.Get();
    if (!anim) return;
    switch (anim->m_euAttackArmLeg) {
        case AnimControl::EuAttackArmLeg::eu_left_punching:
            StopCoroutine(StrikeName(Strike::LeftPunch));
            break;
        case AnimControl::EuAttackArmLeg::eu_right_punching:
            StopCoroutine(StrikeName(Strike::RightPunch));
            break;
        case AnimControl::EuAttackArmLeg::eu_right_legs:
            StopCoroutine(StrikeName(Strike::RightLeg));
            break;
        default:
            break;
    }
}

void BaseEntity::StopMyCoroutine() {
    for (Strike s : {Strike::LeftPunch, Strike::RightPunch, Strike::RightLeg, Strike::Knife}) {
        StopCoroutine(StrikeName(s));
    }
    StopCoroutine("BatonAttack");  // no routine of this name runs: the baton and wrench go on
}

// With maxAngle above 0 the victim must lie less than that many degrees to either side of forward,
// so 60 gives a cone 120 wide. With 0 the whole half-space ahead counts, but not a victim exactly
// to the side, where the dot product is 0.
bool BaseEntity::InFront(const BaseEntity& wounded, bool horizontal, float maxAngle) const {
    engine::Vector3 d = wounded.Position() - Position();
    if (horizontal) d.y = 0;
    engine::Vector3 forward = m_trs.Get() ? m_trs.Get()->forward() : transform()->forward();
    if (maxAngle > 0) return engine::Vector3::Angle(forward, d) < maxAngle;
    return engine::Vector3::Dot(forward, d.normalized()) > 0;
}

// The distance must be strictly below the weapon's battle distance. Height can decide the result:
// a victim 3 across and 4 up is 3 away when horizontal is set and 5 when it is not.
bool BaseEntity::InReach(const BaseEntity& wounded, bool horizontal, EuWeaponType weapon) const {
    engine::Vector3 d = wounded.Position() - Position();
    if (horizontal) d.y = 0;
    return d.magnitude() < CommonData::BATTLE_DIS(weapon);
}

engine::Routine BaseEntity::StrikeAttack(Strike strike, engine::Handle<BaseEntity> wounded, float damage) {
    const MeleeWindow& w = strike == Strike::LeftPunch    ? LEFT_PUNCH
                           : strike == Strike::RightPunch ? RIGHT_PUNCH
                           : strike == Strike::RightLeg   ? RIGHT_LEG
                                                          : KNIFE;
    while (true) {
        // The handles are read again on every pass because the victim or the animator can be gone
        // after a frame's wait.
        AnimControl* anim = m_oAnimControl.Get();
        BaseEntity* victim = wounded.Get();
        if (!victim || !anim || !anim->IsPlayingAnim(w.clip)) co_return;
        if (strike == Strike::Knife && !victim->IsAlive()) co_return;
        const float t = anim->GetAnimNormalizedTime(w.clip);
        if (t > GIVE_UP_TIME) co_return;
        // An invisible victim does not use up the strike: the loop goes on, and the blow can still
        // land if the victim becomes visible before the window closes. For the left punch, 0.48
        // itself is too early and 0.58 still counts.
        if (t > w.from && t <= w.to && !victim->IsInvisible()) {
            if (w.freeze) {
                if (engine::AnimationState* s = anim->GetAnim(w.clip)) s->SetSpeed(0);
                // The clip time is not tested again after this wait, but direction and reach are,
                // so a victim who steps away during the pause is missed.
                co_await engine::WaitForSeconds(PUNCH_FREEZE);
                anim = m_oAnimControl.Get();
                if (engine::AnimationState* s = anim ? anim->GetAnim(w.clip) : nullptr) s->SetSpeed(1);
                victim = wounded.Get();
                if (!victim) co_return;
            }
            const bool knife = strike == Strike::Knife;
            if (InFront(*victim, true, knife ? 60.0f : 0.0f) &&
                InReach(*victim, true, knife ? EuWeaponType::eu_knife : EuWeaponType::eu_bare_handed)) {
                engine::Vector3 point;
                engine::Transform* finger =
                    (strike == Strike::LeftPunch ? _trsLeftFinger : _trsRightFinger).Get();
                // The right punch bleeds one unit ahead of the fighter and one up, without using a
                // bone. The left punch uses the left finger, the kick and knife the right one, or
                // the fighter's own position when that bone is missing.
                if (strike == Strike::RightPunch) {
                    engine::Transform* self = m_trs.Get() ? m_trs.Get() : transform();
                    point = self->position() + self->forward() + engine::Vector3::up();
                } else {
                    point = finger ? finger->position() : Position();
                }
                // Zero damage gives no reaction clip or hit sound, yet ShowAttackRes below still
                // reports the blow to the victim.
                if (damage > 0) {
                    AnimControl* victimAnim = victim->GetAnimControl();
                    // A victim in the middle of its own attack is not interrupted by a reaction
                    // clip; the punches make the same test in their helpers.
                    const bool attacking = victimAnim && victimAnim->IsAttacking();
                    switch (strike) {
                        case Strike::LeftPunch:
                            PlayGetHitLeftAnim(victim);
                            PlayFistHitAudio();
                            break;
                        case Strike::RightPunch:
                            PlayGetHitRightAnim(victim);
                            PlayFistHitAudio();
                            break;
                        case Strike::RightLeg:
                            if (!attacking) victim->PlayAnim(Anim::eu_gethit_3);
                            PlayFistHitAudio();
                            break;
                        case Strike::Knife:
                            if (!attacking) victim->PlayAnim(Anim::eu_gethit_right_back);
                            if (m_bPlayer) {
                                if (GameMgr* level = Level()) level->PlayAudio(EuAudioType::eu_knife_hit);
                            }
                            break;
                    }
                }
                ShowAttackRes(point, damage, knife ? EuHitWay::eu_knife : EuHitWay::eu_barehand, victim);
            }
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine BaseEntity::MeleeAttackCoroutine(EuHitWay hitWay, engine::Handle<BaseEntity> wounded,
                                                 EuCharacterAnim attackAnim,
                                                 engine::Handle<engine::GameObject> objWeapon, float damage,
                                                 EuAudioType euHitAudio, bool wrench) {
    const MeleeWindow& w = wrench ? WRENCH : BATON;
    while (true) {
        AnimControl* anim = m_oAnimControl.Get();
        BaseEntity* victim = wounded.Get();
        const bool playing = anim && anim->IsPlayingAnim(attackAnim);
        // 2 stands for having no animator and lies past the end of the clip, so the test below
        // ends the routine.
        float t = 2;
        if (anim) t = wrench ? anim->GetAnimNormalizedTime(w.clip) : anim->GetBatonAttackNormalizedTime();
        if (!playing || t >= 1 || !victim) {
            co_await engine::NextFrame();
            co_return;
        }
        // Both ends are exclusive here. A pass at 0.38 waits and the next at 0.41 settles the
        // blow; if a slow frame jumps from 0.38 to 0.52, no blow lands.
        if (t > w.from && t < w.to) {
            const EuWeaponType weapon = wrench ? EuWeaponType::eu_wrench : EuWeaponType::eu_baton;
            if (InFront(*victim, false, 0) && InReach(*victim, false, weapon)) {
                if (damage > 0) {
                    engine::GameObject* model = objWeapon.Get();
                    engine::Vector3 blood;
                    if (wrench) {
                        engine::Vector3 d = victim->Position() - Position();
                        d.y = 0;
                        // Blood starts 0.25 to 0.35 short of the victim on the attacker's side, at
                        // the height of the wrench if its model is still there.
                        blood = victim->Position() - d.normalized() * engine::Random::Range(0.25f, 0.35f);
                        blood.y = model ? model->transform()->position().y : victim->Position().y;
                    } else {
                        engine::Transform* at = model ? model->transform() : transform();
                        blood = at->position() + at->forward() * engine::Random::Range(0.35f, 0.45f);
                    }
                    GameMgr* level = Level();
                    if (level) level->ActiveBlood(blood);
                    if (m_bPlayer && level) level->PlayAudio(euHitAudio);
                    PlayGetHitRightAnim(victim);
                }
                victim->GetHit(hitWay, damage);
            }
            co_await engine::NextFrame();
            co_return;
        }
        co_await engine::NextFrame();
        // t is the time read before the wait, so a pass already beyond the window ends here one
        // frame later.
        if (t >= w.to) co_return;
    }
}

void BaseEntity::ShowAttackRes(const engine::Vector3& pos, float damageValue, EuHitWay hitWay,
                               BaseEntity* wounded) {
    if (!wounded) return;
    wounded->GetHit(hitWay, damageValue);
    if (damageValue > 0) {
        if (GameMgr* level = Level()) level->ActiveBlood(pos);
    }
}

namespace {
// Positive when both face the same way, which for a victim ahead means the blow comes from behind
// it; 0 or less when they face each other or stand at right angles.
float ForwardDot(const BaseEntity& a, const BaseEntity& b) {
    engine::Transform* ta = a.m_trs.Get() ? a.m_trs.Get() : a.transform();
    engine::Transform* tb = b.m_trs.Get() ? b.m_trs.Get() : b.transform();
    return engine::Vector3::Dot(ta->forward(), tb->forward());
}
bool Attacking(const BaseEntity& e) {
    AnimControl* anim = e.GetAnimControl();
    return anim && anim->IsAttacking();
}
}  // namespace

void BaseEntity::PlayGetHitLeftAnim(BaseEntity* wounded) {
    if (!wounded || Attacking(*wounded)) return;
    wounded->PlayAnim(ForwardDot(*this, *wounded) > 0 ? Anim::eu_gethit_left : Anim::eu_gethit_left_back);
}

void BaseEntity::PlayGetHitRightAnim(BaseEntity* wounded) {
    if (!wounded || Attacking(*wounded)) return;
    wounded->PlayAnim(ForwardDot(*this, *wounded) > 0 ? Anim::eu_gethit_right_back : Anim::eu_gethit_right);
}

void BaseEntity::PlayFistAudio(EuAudioType type, bool stopFirst) {
    BaseAudio* audio = BaseAudio::GetInstance();
    std::shared_ptr<engine::AudioClip> clip = audio ? audio->GetClip(type) : nullptr;
    if (!clip) return;
    // A source is added if the object has none. Swing and hit sounds share it, so a new clip takes
    // the place of the one before.
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    if (stopFirst) source->Stop();
    source->SetClip(clip);
    source->SetLoop(false);
    source->SetVolume(0.2f);
    source->Play();
}

void BaseEntity::PlayFistGoAudio() {
    PlayFistAudio(EuAudioType::eu_barehand_attack, false);
}

void BaseEntity::PlayFistHitAudio() {
    PlayFistAudio(EuAudioType::eu_barehand_hit, true);
}
