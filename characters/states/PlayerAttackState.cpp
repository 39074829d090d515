/*
 * Owns the player's interaction states and the two weapons they use, and passes calls on to the
 * current state. ShiftState asks the current state for leave, quits it and enters the next;
 * BackToLastState does the same without asking. The melee state and the three sneak states share
 * one melee weapon, so a weapon change has to reach all four. The current key and the current
 * state pointer are stored separately and must change together, because some queries read the key
 * and others the state.
 */
#include "characters/states/PlayerAttackState.h"

#include "characters/entity/BaseEntity.h"
#include "characters/player/PlayerMgr.h"
#include "characters/states/PlayerStates.h"
#include "characters/weapons/BareHandWeapon.h"
#include "characters/weapons/BaseConsumption.h"
#include "characters/weapons/BatonWeapon.h"
#include "characters/weapons/BowWeapon.h"
#include "characters/weapons/KnifeWeapon.h"
#include "characters/weapons/MachineGun.h"
#include "characters/weapons/PistolWeapon.h"
#include "characters/weapons/ShotGun.h"
#include "characters/weapons/WrenchWeapon.h"
#include "engine/core/Log.h"

namespace INTERACTIONSTATE {

// The weapon kinds must be set before InitDict, which builds the weapons from them. Since
// eu_no_input is current but not entered, a first ShiftState to it returns true without running
// its EnterState.
PlayerAttackState::PlayerAttackState(BaseEntity* entity, EuWeaponType meleeWeapon, EuWeaponType rangedWeapon,
                                     std::shared_ptr<BaseConsumption> consumption)
    : m_euMeleeWeapon(meleeWeapon), m_euRangedWeapon(rangedWeapon) {
    InitDict(entity, std::move(consumption));
    _oCurState = _oLastState = GetState(EuAttackInterface::eu_no_input);
    m_euCurAttackInterface = EuAttackInterface::eu_no_input;
}

PlayerAttackState::~PlayerAttackState() = default;

// The fallback replaces only the weapon object. m_euMeleeWeapon keeps the kind that was asked for,
// and GetCurWeaponType reports that kind.
std::shared_ptr<BaseWeapon> PlayerAttackState::CreateMeleeWeapon(BaseEntity* entity, EuWeaponType type) {
    std::shared_ptr<BaseWeapon> weapon = CreateWeapon(entity, type);
    if (!weapon) weapon = CreateWeapon(entity, EuWeaponType::eu_bare_handed);
    return weapon;
}

void PlayerAttackState::InitDict(BaseEntity* entity, std::shared_ptr<BaseConsumption> consumption) {
    // The weapons come first because the states below take copies of these pointers. The ranged
    // one may be null.
    m_oMeleeWeapon = CreateMeleeWeapon(entity, m_euMeleeWeapon);
    m_oRangedWeapon = CreateWeapon(entity, m_euRangedWeapon);
    auto add = [this](std::unique_ptr<BaseState> state) {
        // The key is read before the move, which leaves state empty.
        const EuAttackInterface key = state->m_euAttackInterface;
        m_dictAttackState.emplace_back(key, std::move(state));
    };
    add(std::make_unique<NoInputState>());
    add(std::make_unique<TalkState>());
    add(std::make_unique<MeleeAttackState>(m_oMeleeWeapon));
    add(std::make_unique<RangedAttackState>(m_oRangedWeapon));
    add(std::make_unique<ThrowingGrenadeState>());
    add(std::make_unique<ThrowingMolotovCocktailState>());
    add(std::make_unique<FrontRollState>());
    add(std::make_unique<SneakBatonState>(m_oMeleeWeapon));
    add(std::make_unique<SneakBarehandState>(m_oMeleeWeapon));
    add(std::make_unique<SneakKnifeState>(m_oMeleeWeapon));
    add(std::make_unique<RunQuicklyState>());
    add(std::make_unique<SquatState>());
    if (consumption) {
        // The weak pointer keeps this callback from holding the ammunition alive; once it is gone
        // the count reads -1.
        std::weak_ptr<BaseConsumption> ammo = consumption;
        RemainBulletCount = [ammo]() -> int {
            std::shared_ptr<BaseConsumption> a = ammo.lock();
            return a ? a->GetRemainBulletCount() : -1;
        };
    }
}

// The states live on the heap, so returned pointers stay valid when the vector grows. An
// unregistered key gives null.
BaseState* PlayerAttackState::GetState(EuAttackInterface key) const {
    for (const auto& [k, state] : m_dictAttackState) {
        if (k == key) return state.get();
    }
    return nullptr;
}

// m_bFirstEnterState is true only after a call that really switched; a refused call or one for the
// current state leaves it false.
bool PlayerAttackState::ShiftState(EuAttackInterface attackType) {
    m_bFirstEnterState = false;
    BaseState* next = GetState(attackType);
    if (!next) {
        engine::Log::Error(std::string("NOT CONTAIN THIS STATE ") + EnumName(attackType));
        return false;
    }
    // This test comes before IsPermitQuit, so asking again for a state that may not be left still
    // succeeds and does not restart it.
    if (next == _oCurState) return true;
    if (_oCurState && !_oCurState->IsPermitQuit()) return false;
    // The key changes before QuitState runs, so during that call key queries such as
    // IsRangedAttackState already describe the next state.
    m_euCurAttackInterface = attackType;
    _oLastState = _oCurState;
    if (_oCurState) _oCurState->QuitState();
    _oCurState = next;
    _oCurState->EnterState();
    m_bFirstEnterState = true;
    return true;
}

// _oLastState is left as it is. After squat and then rolling, the first call returns to squat, and
// a second call quits and enters squat again. m_bFirstEnterState is not touched either.
void PlayerAttackState::BackToLastState() {
    if (!_oLastState) return;
    if (_oCurState) _oCurState->QuitState();
    _oCurState = _oLastState;
    for (const auto& [k, state] : m_dictAttackState) {
        if (state.get() == _oCurState) m_euCurAttackInterface = k;
    }
    _oCurState->EnterState();
}

void PlayerAttackState::ExecuteCurState(BaseEntity* oAttackEntity, float damage) {
    if (_oCurState) _oCurState->ExexuteState(oAttackEntity, damage);
}

void PlayerAttackState::ExecuteCurState() {
    if (_oCurState) _oCurState->ExexuteState();
}

bool PlayerAttackState::IsPermitMove() const {
    return _oCurState && _oCurState->IsPermitMove();
}
bool PlayerAttackState::IsPermitQuitCurState() const {
    return _oCurState && _oCurState->IsPermitQuit();
}
bool PlayerAttackState::IsSneaking() const {
    return _oCurState && _oCurState->IsSneaking();
}
bool PlayerAttackState::IsInvisible() const {
    return _oCurState && _oCurState->IsInvisible();
}

// A roll keeps the state before it in _oLastState, so squat then roll counts as squat movement,
// and running then roll does not.
bool PlayerAttackState::IsSquatMove() const {
    if (m_euCurAttackInterface == EuAttackInterface::eu_squat) return true;
    return m_euCurAttackInterface == EuAttackInterface::eu_rolling && _oLastState &&
           _oLastState->m_euAttackInterface == EuAttackInterface::eu_squat;
}

// The sneak states report eu_null although they hold the melee weapon.
EuWeaponType PlayerAttackState::GetCurWeaponType() const {
    if (m_euCurAttackInterface == EuAttackInterface::eu_ranged_attack) return m_euRangedWeapon;
    if (m_euCurAttackInterface == EuAttackInterface::eu_melee_attack) return m_euMeleeWeapon;
    return EuWeaponType::eu_null;
}

EuWeaponType PlayerAttackState::IsNeedAnimMixing() const {
    return IsRangedAttackState() ? m_euRangedWeapon : EuWeaponType::eu_null;
}

// Sets m_oWeapon directly, since WeaponState::ChangeWeapon would call DestroyWeapon on the shared
// weapon once for each state.
void PlayerAttackState::HandMeleeWeapon() {
    // The sneak states share the melee weapon, so none of them keeps a destroyed one.
    for (EuAttackInterface key :
         {EuAttackInterface::eu_melee_attack, EuAttackInterface::eu_sneak_barehand_attack,
          EuAttackInterface::eu_sneak_knife_attack, EuAttackInterface::eu_sneak_baton_attack})
        if (auto* state = dynamic_cast<WeaponState*>(GetState(key))) state->m_oWeapon = m_oMeleeWeapon;
}

// The states still hold the old weapon while DestroyWeapon runs, and HandMeleeWeapon then lets it
// go. Entering the melee state here also sets PlayerMgr::m_bIsMeleeAttack, even when another state
// stays current.
void PlayerAttackState::ChangeMeleeWeapon(EuWeaponType weaponType) {
    m_euMeleeWeapon = weaponType;
    std::shared_ptr<BaseWeapon> weapon = CreateMeleeWeapon(PlayerMgr::GetInstance(), weaponType);
    if (m_oMeleeWeapon) m_oMeleeWeapon->DestroyWeapon();
    m_oMeleeWeapon = std::move(weapon);
    HandMeleeWeapon();
    GetState(EuAttackInterface::eu_melee_attack)->EnterState();
}

// There is no bare-handed fallback here: a kind without a class leaves the ranged weapon null, and
// the ranged state then skips its attacks.
void PlayerAttackState::ChangeRangedWeapon(EuWeaponType weaponType) {
    m_euRangedWeapon = weaponType;
    std::shared_ptr<BaseWeapon> weapon = CreateWeapon(PlayerMgr::GetInstance(), weaponType);
    if (m_oRangedWeapon) m_oRangedWeapon->DestroyWeapon();
    m_oRangedWeapon = std::move(weapon);
    if (auto* state = dynamic_cast<WeaponState*>(GetState(EuAttackInterface::eu_ranged_attack)))
        state->m_oWeapon = m_oRangedWeapon;
    GetState(EuAttackInterface::eu_ranged_attack)->EnterState();
}

std::string PlayerAttackState::ToString() const {
    return _oCurState ? EnumName(_oCurState->m_euAttackInterface) : "";
}

std::unique_ptr<BaseWeapon> PlayerAttackState::CreateWeapon(BaseEntity* oEntity, EuWeaponType weaponType) {
    using W = EuWeaponType;
    // Guns and the bow draw on the entity's own ammunition; without an entity they are given none.
    auto ammo = oEntity ? oEntity->m_oRangedConsumption : nullptr;
    switch (weaponType) {
        case W::eu_bare_handed:
        case W::eu_knuckle:
            return std::make_unique<BareHandWeapon>(oEntity, weaponType);
        case W::eu_knife:
            return std::make_unique<KnifeWeapon>(oEntity);
        case W::eu_baton:
        case W::eu_axe:
        case W::eu_hammer:
        case W::eu_pan:
        case W::eu_glassbottle:
            return std::make_unique<BatonWeapon>(oEntity, weaponType);
        case W::eu_wrench:
            return std::make_unique<WrenchWeapon>(oEntity);
        case W::eu_pistol_1:
        case W::eu_pistol_3:
        case W::eu_pistol_2:
            return std::make_unique<PistolWeapon>(oEntity, weaponType, ammo);
        case W::eu_machinegun:
        case W::eu_machinegun_2:
        case W::eu_machinegun_3:
        case W::eu_machinegun_4:
        case W::eu_machinegun_5:
            return std::make_unique<MachineGun>(oEntity, weaponType, ammo);
        case W::eu_shotgun:
            return std::make_unique<ShotGun>(oEntity, ammo);
        case W::eu_bow:
            return std::make_unique<BowWeapon>(oEntity, ammo);
        default:
            return nullptr;
    }
}

}  // namespace INTERACTIONSTATE
