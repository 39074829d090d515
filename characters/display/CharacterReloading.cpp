/*
 * Swaps the weapon model in a figure's right hand and starts the matching stand clip. OnEnable
 * picks a weapon from the game data and passes it to ShiftWeapon, which replaces the model first
 * and then handles the animation. The two halves are independent: a weapon without a model still
 * changes the stance, and one without a clip still changes the model. Clip names come from
 * StandClipOf, which reads most of them from the animation table through GetAnimName.
 */
#include "characters/display/CharacterReloading.h"

#include "characters/animation/AnimPlayData.h"
#include "characters/weapons/WeaponFactory.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "foundation/stores/GameDataMgr.h"

namespace {

constexpr int CHARACTER_LAYER = 10;

}  // namespace

CharacterReloading::CharacterReloading()
    : _oWeaponFactory(std::make_unique<WeaponFactory>()), m_oAnimPlayData(std::make_unique<AnimPlayData>()) {}

CharacterReloading::~CharacterReloading() = default;

// The selected ranged weapon wins over the melee one. If both are eu_null, ShiftWeapon returns at
// once and the figure stays as it was.
void CharacterReloading::OnEnable() {
    GameDataMgr* store = GameDataMgr::GetInstance();
    ShiftWeapon(store->m_euSelectedRangedWeapon != EuWeaponType::eu_null ? store->m_euSelectedRangedWeapon
                                                                         : store->m_euSelectedMeleeWeapon);
}

std::string CharacterReloading::GetAnimName(EuCharacterAnim euAnim) const {
    if (euAnim == EuCharacterAnim::eu_default) return {};
    auto it = m_oAnimPlayData->dictAnimData().find(euAnim);
    return it != m_oAnimPlayData->dictAnimData().end() ? it->second.m_strName : std::string();
}

std::string CharacterReloading::StandClipOf(EuWeaponType weapon) const {
    using W = EuWeaponType;
    using A = EuCharacterAnim;
    const int id = static_cast<int>(weapon);
    if (weapon == W::eu_bare_handed) return GetAnimName(A::eu_player_stand);
    if (weapon == W::eu_knife) return GetAnimName(A::eu_knife_atstand);
    if (weapon == W::eu_baton || weapon == W::eu_axe) return GetAnimName(A::eu_baton_atstand);
    if (weapon == W::eu_wrench) return GetAnimName(A::eu_wrench_atstand);
    // These ranges go by the numeric value of the enum, so renumbering EuWeaponType changes the
    // stance: 203 gives the pistol clip, 204 the machine gun one.
    if (id >= 201 && id <= 203) return "pistol_stand_ui";
    if (id >= 204 && id <= 208) return GetAnimName(A::eu_machinegun_stand_ui);
    if (weapon == W::eu_shotgun) return "shotgun_stand_ui";
    if (weapon == W::eu_bow) return GetAnimName(A::eu_crossbow_atstand);
    return {};
}

void CharacterReloading::ShiftWeapon(EuWeaponType weapon) {
    if (weapon == EuWeaponType::eu_null) return;
    if (engine::GameObject* old = objShotGun.Get()) engine::Destroy(old);
    // CreateWeapon may give no model, and the handle must not go on naming the object just
    // destroyed.
    objShotGun.Reset();
    engine::GameObject* model = _oWeaponFactory->CreateWeapon(trsRightHand.Get(), weapon);
    if (model) {
        if (weapon == EuWeaponType::eu_shotgun) {
            model->transform()->SetLocalPosition({-0.1417693f, -0.09538882f, 0.06565674f});
            model->transform()->SetLocalEulerAngles({39.70051f, 283.1732f, 283.6149f});
        }
        model->SetLayerRecursively(CHARACTER_LAYER);
        objShotGun = model;
    }
    const std::string clip = StandClipOf(weapon);
    if (clip.empty()) return;
    engine::Animation* anim = gameObject()->GetComponent<engine::Animation>();
    if (!anim) return;
    // A clip is loaded only when the Animation has no state of that name, so choosing the same
    // weapon again skips the load.
    if (!anim->state(clip)) {
        if (auto loaded = engine::Resources::Load<engine::AnimationClip>("Anim/" + clip))
            anim->AddClip(loaded, clip);
    }
    // Looked up again because AddClip may just have made the state; it is still null if the load
    // failed.
    engine::AnimationState* state = anim->state(clip);
    if (!state) return;
    state->SetWrapMode(engine::WrapMode::Loop);
    // The first clip has no earlier pose to blend from, so it starts directly, nine tenths of the
    // way through its loop. Later ones cross-fade. The flag is used up only when a clip really
    // plays.
    if (_bFirstPlay) {
        _bFirstPlay = false;
        anim->Play(clip);
        state->SetNormalizedTime(0.9f);
    } else {
        anim->CrossFade(clip);
    }
}

void CharacterReloading::Register() {
    engine::TypeBuilder<CharacterReloading>("CharacterReloading")
        .Attr("trsRightHand", &CharacterReloading::trsRightHand)
        .Attr("objShotGun", &CharacterReloading::objShotGun)
        .Attr("objPistol", &CharacterReloading::objPistol);
}
