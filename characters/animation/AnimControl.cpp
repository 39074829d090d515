/*
 * Plays a character's animation clips by key. A table row gives each key its clip name, speed,
 * wrap mode, fade length and category, and PlayAnim weighs the category against what is already
 * playing before it starts the clip. The last accepted key and its category are kept, and the
 * pause, resume and state questions work from them. Awake has to fill the table first;
 * SetAttackInterface supplies the entity whose life and type the rules consult. Dying is final
 * until Init clears the category.
 */
#include "characters/animation/AnimControl.h"

#include <cmath>

#include "characters/animation/AnimPlayData.h"
#include "characters/animation/ListenerRenderer.h"
#include "characters/entity/BaseEntity.h"
#include "characters/player/PlayerMgr.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

using engine::AnimationState;
using Anim = EuCharacterAnim;

namespace {

constexpr float kDoctorWalkSpeed = 0.8f;

// Seconds a state takes to play once at its speed.
float Duration(const AnimationState* s) {
    // The sign of the speed is dropped because a clip can run backwards: 2 seconds at speed -0.5
    // take 4 seconds.
    if (!s || s->speed() == 0) return 0;
    return s->length() / std::abs(s->speed());
}

}  // namespace

// ---- life cycle -------------------------------------------------------------------------------

void AnimControl::Awake() {
    if (engine::Renderer* r = render.Get())
        _oListenRenerer = r->gameObject()->AddComponent<ListenerRenderer>();
    // Init does not refill the table, so speeds changed through SetAnimSpeed outlast ResetData.
    if (!g_bCompleteInitAnimData) {
        AnimPlayData data;
        m_dictAnim = data.dictAnimData();
        g_bCompleteInitAnimData = true;
    }
    Init();
}

void AnimControl::Start() {
    // Only a name that begins with "Player" counts: "Player2" does, "OldPlayer" does not.
    // IsAttacking relies on this flag.
    if (engine::Transform* parent = transform()->parent())
        m_bPlayerAnim = parent->gameObject()->name().rfind("Player", 0) == 0;
}

void AnimControl::Update() {
    if (!m_bMixingAttackAnim) return;
    // The mixing ends on the first frame that takes the remaining time below zero; exactly zero
    // lasts one frame more.
    _fEndMixingAttackAnimTime -= engine::Time::deltaTime();
    if (_fEndMixingAttackAnimTime < 0) EndAttackAnimMixing();
}

// The default key makes the next PlayAnim start its clip at once instead of fading, and the
// neutral category lifts the lock that a die animation sets.
void AnimControl::Init() {
    m_euPlayingAnim = Anim::eu_default;
    m_euPlayingAnimCategory = EuAnimCategory::eu_other;
    m_euAttackArmLeg = EuAttackArmLeg::eu_default;
    m_iAttackTapCount = 0;
    m_fLastClickTime = -1;
}

void AnimControl::ResetData() {
    Init();
}

engine::Animation* AnimControl::animation() const {
    // Looked up on first use and again for as long as none is found, so an Animation added later
    // is still picked up.
    if (!_animation) _animation = gameObject()->GetComponent<engine::Animation>();
    return _animation.Get();
}

void AnimControl::SetAttackInterface(IPlayAttackIdle* IAttackIdle, BaseEntity* entity) {
    m_PlayAttackIdle = IAttackIdle;
    // The cast gives null when the implementer is not a component.
    _attackIdleOwner = dynamic_cast<engine::Component*>(IAttackIdle);
    m_oEntity = entity;
}

BaseEntity* AnimControl::GetEntity() const {
    return m_oEntity.Get();
}

const AnimControl::AnimData* AnimControl::Row(EuCharacterAnim key) const {
    auto it = m_dictAnim.find(key);
    return it == m_dictAnim.end() ? nullptr : &it->second;
}

AnimationState* AnimControl::StateOf(EuCharacterAnim key) const {
    const AnimData* row = Row(key);
    engine::Animation* anim = animation();
    return row && anim ? anim->state(row->m_strName) : nullptr;
}

// A character without an entity counts as alive.
bool AnimControl::OwnerAlive() const {
    BaseEntity* e = m_oEntity.Get();
    return !e || e->IsAlive();
}

void AnimControl::WarnMissingClip(EuCharacterAnim key, const std::string& clip) {
    // insert reports false for a key already in the set, so each key is warned about once.
    if (!_warnedKeys.insert(key).second) return;
    engine::Log::Warning("no clip " + clip + " for " + EnumToString(key) + " on " + transform()->Path());
}

// ---- playing by rule ----------------------------------------------------------------------------

void AnimControl::PlayAnim(EuCharacterAnim euAnim) {
    BaseEntity* entity = m_oEntity.Get();
    if (entity && entity->m_euCharacterType == EuCharacter::eu_female_doctor) {
        PlayDoctorAnim(euAnim);
        return;
    }
    // Once a die animation has been accepted nothing replaces it, not even another die animation,
    // until Init runs.
    if (m_euPlayingAnimCategory == EuAnimCategory::eu_die_anim) return;
    const AnimData* row = Row(euAnim);
    engine::Animation* anim = animation();
    if (!row || !anim) return;
    // strSneakAttack holds the clip name of the latest sneak attack. While that clip plays every
    // other key is refused, die animations included.
    if (anim->IsPlaying(strSneakAttack)) return;
    if (entity && !entity->IsAlive() && row->m_euAnimCategory != EuAnimCategory::eu_die_anim) return;
    if (row->m_euAnimCategory == EuAnimCategory::eu_sneak_attack_anim)
        strSneakAttack = row->m_strName;
    else if (row->m_euAnimCategory == EuAnimCategory::eu_hitted_anim && IsPlayingAnim(Anim::eu_roll_front))
        return;

    // Set before the clip is looked up, so a die key without a clip still locks out later keys,
    // while m_euPlayingAnim changes only once a clip has started.
    m_euPlayingAnimCategory = row->m_euAnimCategory;
    const std::string name = row->m_strName;
    AnimationState* state = anim->state(name);
    if (!state) {
        AddClip(name);
        state = anim->state(name);
    }
    if (!state) {
        WarnMissingClip(euAnim, name);
        return;
    }
    // These two start from opposite ends, wherever an earlier play left the state.
    if (euAnim == Anim::eu_stand_to_falldown) state->SetNormalizedTime(0);
    if (euAnim == Anim::eu_falldown_to_stand) state->SetNormalizedTime(1);
    state->SetSpeed(row->m_fSpeed);
    state->SetWrapMode(row->m_wrapMode);
    const EuAnimCategory category = row->m_euAnimCategory;
    const float fade = row->m_fFadeLength;
    // Blended attack and run clips are ended so that they do not play on over the death.
    if (category == EuAnimCategory::eu_die_anim) {
        EndAttackAnimMixing();
        EndRunAnimMixing(Anim::eu_default);
    }
    // Shots, attacks, the cabinet and the first clip after Init start at once; everything else
    // fades in over the row's fade length. This test needs the previous key, so m_euPlayingAnim is
    // updated after it.
    if (m_euPlayingAnim == Anim::eu_default || euAnim == Anim::eu_pistol_shoot ||
        euAnim == Anim::eu_crossbow_shoot || euAnim == Anim::eu_open_cabinet ||
        category == EuAnimCategory::eu_attack_anim)
        anim->Play(name);
    else
        anim->CrossFade(name, fade);
    m_euPlayingAnim = euAnim;
    if (category == EuAnimCategory::eu_attack_anim) UpdateBareHandAnim(euAnim);
}

// Uses fixed clip names instead of the table and leaves the playing key and category as they were.
// Keys outside the switch are ignored, so her current clip goes on.
void AnimControl::PlayDoctorAnim(EuCharacterAnim euAnim) {
    engine::Animation* anim = animation();
    if (!anim) return;
    switch (euAnim) {
        case Anim::eu_stand:
        case Anim::eu_prisoner_stand_standard:
            anim->CrossFade("female_doctor_stand2");
            break;
        case Anim::eu_walk:
            if (AnimationState* s = anim->state("female_doctor_walk")) s->SetSpeed(kDoctorWalkSpeed);
            anim->CrossFade("female_doctor_walk");
            break;
        case Anim::eu_talk_threw_hand:
            anim->CrossFade("female_doctor_talk");
            break;
        case Anim::eu_prisoner_stand_holdthechest:
            anim->CrossFade("female_doctor_stand1");
            break;
        default:
            break;
    }
}

void AnimControl::AddClip(const std::string& animName) {
    engine::Animation* anim = animation();
    // Names that failed to load are remembered, so a missing clip does not cost a resource lookup
    // on every play.
    if (!anim || anim->state(animName) || _missingClips.count(animName)) return;
    auto clip = engine::Resources::Load<engine::AnimationClip>("Anim/" + animName);
    if (!clip) {
        _missingClips.insert(animName);
        return;
    }
    anim->AddClip(clip, animName);
}

void AnimControl::AddClips(std::initializer_list<const char*> names) {
    for (const char* name : names) AddClip(name);
}

// ---- clip questions -----------------------------------------------------------------------------

bool AnimControl::IsPlayingAnim(EuCharacterAnim anim) const {
    const AnimData* row = Row(anim);
    engine::Animation* a = animation();
    return row && a && a->IsPlaying(row->m_strName);
}

AnimationState* AnimControl::GetAnim(EuCharacterAnim euAnim) const {
    return StateOf(euAnim);
}

float AnimControl::GetAnimNormalizedTime(EuCharacterAnim euAnim) const {
    AnimationState* s = StateOf(euAnim);
    // A clip that is not there reads as finished, so a caller waiting for its end is not held up.
    return s ? s->normalizedTime() : 1;
}

void AnimControl::SetAnimNormalizedTime(EuCharacterAnim anim, float normalizedTime) {
    if (AnimationState* s = StateOf(anim)) s->SetNormalizedTime(normalizedTime);
}

float AnimControl::GetAnimDurationTime(EuCharacterAnim anim) const {
    return Duration(StateOf(anim));
}

float AnimControl::GetAnimWeight(EuCharacterAnim animType) const {
    if (!Row(animType)) {
        engine::Log::Info("not find this anim type : " + EnumToString(animType));
        return 0;
    }
    AnimationState* s = StateOf(animType);
    return s ? s->weight() : 0;
}

float AnimControl::GetAnimSpeed(EuCharacterAnim anim) const {
    const AnimData* row = Row(anim);
    return row ? row->m_fSpeed : -1;
}

// Changes the table row only. PlayAnim copies the speed to the state, so a running clip, and the
// duration worked out from it, keep the old speed until the key is played again.
void AnimControl::SetAnimSpeed(EuCharacterAnim anim, float speed) {
    auto it = m_dictAnim.find(anim);
    if (it != m_dictAnim.end()) it->second.m_fSpeed = speed;
}

void AnimControl::AdjustAnimSpeed(EuCharacterAnim euAnim, float velocity) {
    SetAnimSpeed(euAnim, velocity);
}

void AnimControl::StopAnim(EuCharacterAnim euAnim) {
    const AnimData* row = Row(euAnim);
    if (row && animation()) animation()->Stop(row->m_strName);
}

// Goes past the rules of PlayAnim and does not record the key. For a dead owner the state is moved
// to its end but not played.
void AnimControl::PlayToLastFrame(EuCharacterAnim euAnim) {
    const AnimData* row = Row(euAnim);
    engine::Animation* anim = animation();
    if (!row || !anim) return;
    if (!anim->state(row->m_strName)) AddClip(row->m_strName);
    AnimationState* s = anim->state(row->m_strName);
    if (!s) return;
    s->SetNormalizedTime(1);
    if (OwnerAlive()) anim->Play(row->m_strName);
}

void AnimControl::SetPause() {
    // A die clip runs on through a pause.
    if (m_euPlayingAnimCategory == EuAnimCategory::eu_die_anim) return;
    if (engine::Animation* anim = animation()) anim->Stop();
}

void AnimControl::SetResume() {
    // Passes through all the checks of PlayAnim again, so a character that died during the pause
    // does not resume its old clip.
    PlayAnim(m_euPlayingAnim);
}

bool AnimControl::IsPlayingDieAnim() const {
    // Stays true after the clip has ended, since it tells the accepted category and not the
    // playback.
    return m_euPlayingAnimCategory == EuAnimCategory::eu_die_anim;
}

bool AnimControl::IsPlayGetHit() const {
    const AnimData* row = Row(m_euPlayingAnim);
    if (!row) {
        engine::Log::Info(EnumToString(m_euPlayingAnim));
        return false;
    }
    // Needs both the category and a clip still running, so it turns false when the hit clip ends.
    return row->m_euAnimCategory == EuAnimCategory::eu_hitted_anim && IsPlayingAnim(m_euPlayingAnim);
}

bool AnimControl::IsAttacking() const {
    // The category outlasts the clip, so this holds until another key is accepted. The player also
    // counts as attacking while running or in a ranged attack state.
    if (m_euPlayingAnimCategory == EuAnimCategory::eu_attack_anim) return true;
    if (!m_bPlayerAnim) return false;
    if (IsPlayingAnim(Anim::eu_run_quick) || IsPlayingAnim(Anim::eu_running)) return true;
    PlayerMgr* player = PlayerMgr::GetInstance();
    return player && player->IsRangedAttackState();
}

bool AnimControl::IsPlayOperateAnim() const {
    engine::Animation* anim = animation();
    return anim && anim->IsPlaying(strOperateName);
}

bool AnimControl::IsVisible() const {
    engine::Renderer* r = render.Get();
    return r && r->isVisible();
}
