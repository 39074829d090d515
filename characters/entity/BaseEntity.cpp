/*
 * Holds what the level's characters share: distance to the player, weapon clips, turning, floating
 * damage numbers and the death cry. Animation calls go through m_oAnimControl and do nothing while
 * it is empty. The level, player, camera and HUD are looked up when needed and checked for null,
 * so a missing one skips or reduces the effect.
 */
#include "characters/entity/BaseEntity.h"

#include <cmath>

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/pools/HPWidget.h"
#include "foundation/pools/ShowDamageValue.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"

using Anim = EuCharacterAnim;

BaseEntity::BaseEntity() : m_fRadius(0.5f) {}

// The entity's own level handle comes first; the global instance stands in when that handle is
// empty.
GameMgr* BaseEntity::Level() const {
    if (GameMgr* level = m_oGameMgr.Get()) return level;
    return GameMgr::GetInstance();
}

AnimControl* BaseEntity::GetAnimControl() const {
    return m_oAnimControl.Get();
}

// Uses the cached transform when there is one, so the result can differ from the component's own
// transform if m_trs names another object.
engine::Vector3 BaseEntity::Position() const {
    if (engine::Transform* trs = m_trs.Get()) return trs->position();
    return transform()->position();
}

void BaseEntity::PlayAnim(EuCharacterAnim euAnim) {
    if (AnimControl* anim = m_oAnimControl.Get()) anim->PlayAnim(euAnim);
}

// Measures on the ground plane and adds 100 when the heights differ by more than 0.5, which makes
// a player on another floor count as far off. An offset of (3, 2, 4) gives 5 + 100 = 105, while
// (3, 0.5, 4) gives 5. _toPlayer itself carries no such addition, so its length and
// _distanceToPlayer can disagree. Without a player both keep their last values.
void BaseEntity::UpdateDistance() {
    PlayerMgr* player = PlayerMgr::GetInstance();
    if (!player) return;
    engine::Vector3 v = player->Position() - Position();
    _toPlayer = {v.x, 0, v.z};
    _distanceToPlayer = _toPlayer.magnitude();
    if (std::fabs(v.y) > 0.5f) _distanceToPlayer += 100;
}

// Copies the hand and renderer handles out of anim. A null anim leaves the earlier handles in
// place but still sets the player flag. It does not store anim in m_oAnimControl.
void BaseEntity::InitModelData(AnimControl* anim, bool ispalyer) {
    if (anim) {
        _trsLeftFinger = anim->_trsLeftFinger;
        _trsRightFinger = anim->_trsRightFinger;
        _trsRightHand = anim->_trsRightHand;
        render = anim->render;
    }
    m_bPlayer = ispalyer;
}

// Falls back to the animation control's renderer when InitModelData has not supplied one; the
// result may still be null.
engine::Renderer* BaseEntity::ModelRenderer() const {
    if (engine::Renderer* r = render.Get()) return r;
    AnimControl* anim = m_oAnimControl.Get();
    return anim ? anim->render.Get() : nullptr;
}

void BaseEntity::InitDamageData(float damage, float defense) {
    m_fDamage = damage;
    m_fDefense = defense;
}

// Weapons that share a fighting style share one clip set, so a new weapon kind needs a case here.
// eu_null is accepted silently, while an unlisted kind is only logged and gets no clips.
void BaseEntity::AddWeaponAnim(EuWeaponType weapon) {
    AnimControl* anim = m_oAnimControl.Get();
    using W = EuWeaponType;
    switch (weapon) {
        case W::eu_bare_handed:
        case W::eu_knuckle:
            if (anim) anim->AddBareHandAnimClip();
            break;
        case W::eu_knife:
            if (anim) anim->AddKnifeAnimClip();
            break;
        case W::eu_baton:
        case W::eu_axe:
        case W::eu_hammer:
        case W::eu_pan:
        case W::eu_glassbottle:
            if (anim) anim->AddBatonAnimClip();
            break;
        case W::eu_wrench:
            if (anim) anim->AddWrenchAnimClip();
            break;
        case W::eu_pistol_1:
        case W::eu_pistol_3:
        case W::eu_pistol_2:
            if (anim) anim->AddPistolAnimClip();
            break;
        case W::eu_machinegun:
        case W::eu_machinegun_2:
        case W::eu_machinegun_3:
        case W::eu_machinegun_4:
        case W::eu_machinegun_5:
            if (anim) anim->AddSubmachinegunAnimClip();
            break;
        case W::eu_shotgun:
            if (anim) anim->AddShotgunAnimClip();
            break;
        case W::eu_bow:
            if (anim) anim->AddBowAnimClip();
            break;
        case W::eu_null:
            break;
        default:
            engine::Log::Info("not deal weapon type " + std::to_string(static_cast<int>(weapon)));
            break;
    }
}

// Works by exact object name, so renaming a floor in the scene breaks the match. Any other name
// keeps the last known floor, so touching a wall or a prop does not change it.
void BaseEntity::RefreshFootBottomType(engine::GameObject* objCollider) {
    if (!objCollider) return;
    const std::string& n = objCollider->name();
    if (n == "Floor" || n == "leftFloor1" || n == "rightFloor1") {
        m_euFootBottomType = EuFootBottomType::eu_first_floor;
    } else if (n == "stair_slope") {
        m_euFootBottomType = EuFootBottomType::eu_stair_slope;
    } else if (n == "leftFloor2" || n == "rightFloor2" || n == "stare1_horizonaltop" ||
               n == "stare1_horizonaldown") {
        m_euFootBottomType = EuFootBottomType::eu_second_floor;
    }
}

// Reads m_euWeaponType at the time of the call, so set the new weapon before asking for its
// stance.
void BaseEntity::PlayStandAnim() {
    if (AnimControl* anim = m_oAnimControl.Get()) anim->PlayStandAnim(m_euWeaponType);
}

void BaseEntity::LookTarget(const engine::Vector3& targetPos, float /*factor*/, engine::Transform* trs) {
    if (!trs) return;
    engine::Vector3 d = targetPos - trs->position();
    // Dropping the height keeps the body upright: it turns about the vertical axis only.
    d.y = 0;
    d = d.normalized();
    // A target straight above or below leaves no direction to face, so the current heading is
    // kept.
    if (d == engine::Vector3::zero()) return;
    engine::Quaternion look = engine::Quaternion::LookRotation(d, engine::Vector3::up());
    // The turn goes through the rigidbody of trs's object, and without one nothing turns. The full
    // heading is given at once, as the factor is not used.
    if (engine::Rigidbody* body = m_oLookBody.Get(trs->gameObject())) body->MoveRotation(look);
}

// Only shows the floating number; no health value is changed here. The label starts from a point
// 1.8 above the entity, projected to the screen and, when there is a HUD, converted to its
// coordinates.
void BaseEntity::DecreaseHP(float damageValue, bool bAddHp) {
    engine::Vector3 pos;
    engine::Camera* cam = engine::Camera::main();
    ControlUI* hud = ControlUI::GetInstance();
    if (cam) {
        engine::Vector3 screen = cam->WorldToScreenPoint(Position() + engine::Vector3(0, 1.8f, 0));
        screen.z = 0;
        pos = hud ? hud->ScreenPos_to_UIPos(screen) : screen;
    }
    HPWidget* widget = HPWidget::GetInstance();
    ShowDamageValue* label = widget ? widget->SpawnInjureShowObject() : nullptr;
    if (!label) return;
    // A random shift sideways and upward keeps labels of quick hits from lying exactly on top of
    // each other.
    const int dx = engine::Random::Range(-15, 15);
    const int dy = engine::Random::Range(0, 15);
    label->transform()->SetLocalPosition(pos +
                                         engine::Vector3(static_cast<float>(dx), static_cast<float>(dy), 0));
    // The fraction is cut off, not rounded: damage of 12.7 shows "-12" and 0.9 becomes 0 and shows
    // "miss!". Healing is tested first, so healing by 0.9 shows "+0".
    const int n = engine::Mathf::TruncToInt(damageValue);
    const engine::Color own = m_bPlayer ? engine::Color::red() : engine::Color::yellow();
    if (bAddHp) {
        label->UpdateValue("+" + std::to_string(n), engine::Color::green());
    } else if (n <= 0) {
        label->UpdateValue("miss!", own);
    } else {
        label->UpdateValue("-" + std::to_string(n), own);
    }
}

void BaseEntity::PlayDeathAudio() {
    if (m_bPlayDeathAudio) return;
    // Set before the level is looked up, so a call made without a level uses up the cry as well.
    m_bPlayDeathAudio = true;
    // The default cry, kept by each character type not named below.
    EuAudioType cry = EuAudioType::eu_dead_1;
    if (m_euCharacterType == EuCharacter::eu_police1 || m_euCharacterType == EuCharacter::eu_prisoner2) {
        cry = EuAudioType::eu_dead_3;
    } else if (m_euCharacterType == EuCharacter::eu_prisoner1) {
        cry = EuAudioType::eu_dead_2;
    }
    if (GameMgr* level = Level()) level->PlayAudio(cry);
}

void BaseEntity::Register() {
    engine::TypeBuilder<BaseEntity>("BaseEntity")
        .Attr("m_fFullHP", &BaseEntity::m_fFullHP)
        .Attr("m_bHitted", &BaseEntity::m_bHitted)
        .Method("RecycleRagdoll", &BaseEntity::RecycleRagdoll);
}
