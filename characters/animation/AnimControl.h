#pragma once
// The animation control on every character model: plays animations by key through the model's own
// copy of the rule table, refuses what the current animation forbids (nothing interrupts a death or
// a sneak kill, a roll is not interrupted by a hit), answers clip questions for the combat code,
// and holds the weapon stances, the bare-hand combo and the upper-body mixing of run and attack clips.
#include <map>
#include <set>
#include <string>

#include "characters/animation/EuAnimCategory.h"
#include "characters/animation/EuCharacterAnim.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "foundation/common/EnumNames.h"
#include "foundation/common/EuWeaponType.h"

namespace engine {
class Animation;
class AnimationState;
class Renderer;
class Transform;
}  // namespace engine

class BaseEntity;
class IPlayAttackIdle;
class ListenerRenderer;

#define EU_ATTACK_ARM_LEG_LIST(X) \
    X(eu_default, 0)              \
    X(eu_left_punching, 1)        \
    X(eu_right_punching, 2)       \
    X(eu_right_legs, 3)

class AnimControl : public engine::Component {
  public:
    // One rule of the table.
    struct AnimData {
        AnimData(float speed, std::string name, float fadeLength, EuAnimCategory category,
                 engine::WrapMode wrapMode)
            : m_fSpeed(speed),
              m_strName(std::move(name)),
              m_fFadeLength(fadeLength),
              m_euAnimCategory(category),
              m_wrapMode(wrapMode) {}
        float m_fSpeed;         // play speed; negative plays backwards
        std::string m_strName;  // clip name, also its resource "Anim/" + name
        float m_fFadeLength;    // seconds of cross-fade
        EuAnimCategory m_euAnimCategory;
        engine::WrapMode m_wrapMode;
    };

    CELLBLOCK_NESTED_ENUM(EuAttackArmLeg, EU_ATTACK_ARM_LEG_LIST)

    static constexpr int ATTACK_BEGIN_STEP = 4;
    static constexpr const char* batonAttackAnimName = "baton_attack";
    static constexpr const char* getHitLeft = "gethit_left";
    static constexpr const char* getHitRight = "gethit_right";
    // Seconds between bare-hand taps (real time) that keep the combo going.
    static constexpr float COMBO_GAP = 1.0f;

    // Template fields.
    engine::Handle<engine::Renderer> render;
    engine::Handle<engine::Transform> _trsLeftFinger;
    engine::Handle<engine::Transform> _trsRightFinger;
    engine::Handle<engine::Transform> _trsRightHand;
    engine::Handle<engine::Transform> _trsSpine;
    engine::Handle<engine::Transform> _trsSpine1;
    engine::Handle<engine::Transform> _trsSpine2;

    EuCharacterAnim m_euPlayingAnim = EuCharacterAnim::eu_default;
    std::map<EuCharacterAnim, AnimData> m_dictAnim;  // this model's own copy of the rule table
    bool g_bCompleteInitAnimData = false;
    EuAnimCategory m_euPlayingAnimCategory = EuAnimCategory::eu_other;
    EuAttackArmLeg m_euAttackArmLeg = EuAttackArmLeg::eu_default;
    int m_iAttackTapCount = 0;
    float m_fLastClickTime = -1;  // real time of the last bare-hand tap
    bool m_bCompletePlayPortAnim = false;
    bool m_bCompletePlayRaiseBowAnim = false;
    std::string strOperateName = "man_operate";
    std::string strRollFront = "man_roll_front2";
    std::string strSneakAttack = "sneak_by_barehand";
    EuCharacterAnim delayPlayAnim = EuCharacterAnim::eu_default;
    bool m_bMixingRunAnim = false;
    bool m_bMixingAttackAnim = false;
    std::string m_strMixingAnim;
    bool m_bPlayerAnim = false;
    std::string _strCurMixingAttackAnim;
    float _fEndMixingAttackAnimTime = 0;  // seconds of attack mixing left

    // Playing by rule.
    void PlayAnim(EuCharacterAnim euAnim);
    void SetAttackInterface(IPlayAttackIdle* IAttackIdle, BaseEntity* entity);
    BaseEntity* GetEntity() const;

    // Clip questions; a key without a rule gets the neutral answer.
    bool IsPlayingAnim(EuCharacterAnim anim) const;
    engine::AnimationState* GetAnim(EuCharacterAnim euAnim) const;
    float GetAnimNormalizedTime(EuCharacterAnim euAnim) const;
    void SetAnimNormalizedTime(EuCharacterAnim anim, float normalizedTime);
    float GetAnimDurationTime(EuCharacterAnim anim) const;
    float GetAnimWeight(EuCharacterAnim animType) const;
    float GetAnimSpeed(EuCharacterAnim anim) const;
    void SetAnimSpeed(EuCharacterAnim anim, float speed);
    void AdjustAnimSpeed(EuCharacterAnim euAnim, float velocity);
    void StopAnim(EuCharacterAnim euAnim);
    void PlayToLastFrame(EuCharacterAnim euAnim);
    void SetPause();
    void SetResume();
    bool IsPlayingDieAnim() const;
    bool IsPlayGetHit() const;
    bool IsAttacking() const;
    bool IsPlayOperateAnim() const;
    bool IsVisible() const;
    // Loads "Anim/" + name when the model has no clip of that name; nothing when it cannot load.
    void AddClip(const std::string& animName);
    void Init();
    void ResetData();

    // Stances.
    static EuCharacterAnim GetWeaponStandAnim(EuWeaponType equip);
    static EuCharacterAnim GetWeaponAtStandAnim(EuWeaponType equip);
    static EuCharacterAnim GetWeaponRunAnim(EuWeaponType equip);
    static EuCharacterAnim GetWeaponAttackAnim(EuWeaponType equip);
    void PlayAtStandAnim(EuWeaponType equip);
    void PlayStandAnim(EuWeaponType equip);
    void PlayBareHandIdleAnim();
    void PlayBatonIdleAnim();
    void PlayPistolIdleAnim();
    void PlayBowIdleAnim();
    void PlayKnifeIdleAnim();
    void PlayWrenchIdleAnim();
    void PlayAttackIdleWithWalking(EuWeaponType equip);
    void PlayAtStandAnim(EuCharacterAnim anim);
    void MyInvoke(EuCharacterAnim euAnim, float t);
    void PlayRunAnim();

    // Timings and idle.
    float PlayRollFront();
    float GetAttackAnimDuraion(EuWeaponType equip) const;
    float GetBeKickedAnimTime() const;
    float GetBatonAttackNormalizedTime() const;
    void ResetAttackAnimToStart(EuCharacterAnim anim);
    void ResetCurPlaying();
    void DelayPlayAttackIdle(EuCharacterAnim euAnim);
    void PlayAttackIdle();
    void PlayIdle();
    void CancelPlayAttackIdle();
    void PortPistol();
    void PistolAtStand();
    bool IsCompletePlayPortAnim() const { return m_bCompletePlayPortAnim; }
    void PortBow();
    void BowAtStand();
    bool IsCompletePlayerPortBowAnim() const { return m_bCompletePlayRaiseBowAnim; }

    // Bare-hand combo.
    float PlayAttackAnim(bool isKick);
    EuCharacterAnim BareHandAttackAnim() const;
    void UpdateBareHandAnim(EuCharacterAnim euAnim);

    // Upper-body mixing.
    void BeginRunAnimMixing(EuWeaponType equip);
    void EndRunAnimMixing(EuCharacterAnim atStandAnim);
    bool BeginAttackAnimMixing(EuCharacterAnim euAnim);
    void EndAttackAnimMixing();
    bool IsAnimMixing() const;
    void RotateUpBodyBone(const engine::Vector3& euler);

    // Clip sets.
    void AddBaseAnimClip();
    void AddNPCBaseAnimClip();
    void AddSpecialAttackAnimClip();
    void AddInteractionAnimClip();
    void AddAnimClip();
    void AddBareHandAnimClip();
    void AddKnifeAnimClip();
    void AddBatonAnimClip();
    void AddWrenchAnimClip();
    void AddPistolAnimClip();
    void AddSubmachinegunAnimClip();
    void AddShotgunAnimClip();
    void AddBowAnimClip();

    engine::Animation* animation() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register();

  private:
    const AnimData* Row(EuCharacterAnim key) const;
    engine::AnimationState* StateOf(EuCharacterAnim key) const;
    void PlayDoctorAnim(EuCharacterAnim euAnim);
    bool OwnerAlive() const;
    void AddClips(std::initializer_list<const char*> names);
    void WarnMissingClip(EuCharacterAnim key, const std::string& clip);

    mutable engine::Handle<engine::Animation> _animation;
    engine::Handle<ListenerRenderer> _oListenRenerer;
    engine::Handle<BaseEntity> m_oEntity;
    engine::Handle<engine::Component> _attackIdleOwner;  // keeps m_PlayAttackIdle from dangling
    IPlayAttackIdle* m_PlayAttackIdle = nullptr;
    std::set<std::string> _missingClips;  // names that failed to load, tried once
    std::set<EuCharacterAnim> _warnedKeys;
};
