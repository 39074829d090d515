// The prop buttons: grenades and Molotov cocktails thrown on an arc toward the target, and medkits.
#include <algorithm>

#include "characters/animation/AnimControl.h"
#include "characters/effects/HealthPack.h"
#include "characters/player/PlayerMgr.h"
#include "characters/player/ThirdPersonControl.h"
#include "characters/projectiles/Grenate.h"
#include "characters/projectiles/MolotovCocktail.h"
#include "characters/states/PlayerAttackState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/common/Saturating.h"
#include "foundation/stats/PlayerData.h"
#include "foundation/stores/GameDataMgr.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "npc/ai/AIController.h"

namespace {

// The clip time at which the thrown thing leaves the hand.
constexpr float kReleaseAt = 0.55f;

}  // namespace

// Uses the prop in slot 0 to 2 and returns its cooldown. A result of 0 also covers the refusals: a
// state that may not be left, a bad slot, no stock, or a medkit at nearly full health.
float PlayerMgr::UseProp(int toolSlotIndex) {
    if (!m_oAttackState || !m_oAttackState->IsPermitQuitCurState() || toolSlotIndex < 0 || toolSlotIndex > 2)
        return 0;
    GameDataMgr* store = GameDataMgr::GetInstance();
    const EuProp slotProp = store->m_arrSelectedProp[toolSlotIndex];
    if (store->GetPropCount(slotProp) <= 0) {
        // The callback keeps only the slot number and looks the HUD up when it runs, since the
        // purchase may finish after this call has returned.
        OfferBuyDialog(static_cast<int>(slotProp), [toolSlotIndex] {
            if (ControlUI* hud = ControlUI::GetInstance()) hud->UpdatePropSlotData(toolSlotIndex);
        });
        return 0;
    }
    // Tested before the store is asked to use the prop, so no medkit is spent for nothing: at
    // 99.95 of 100 the gap is 0.05 and the call ends here.
    if (slotProp == EuProp::eu_health_pack_1 && m_fFullHP - m_fHp < 0.1f) return 0;
    // From here on the store's answer decides what is used, not the slot read above; eu_null means
    // nothing was.
    const EuProp prop = store->UseProp(toolSlotIndex);
    if (prop == EuProp::eu_null) return 0;
    ControlUI* hud = ControlUI::GetInstance();
    float cd = 0;
    if (prop == EuProp::eu_grenade || prop == EuProp::eu_grenade_2 || prop == EuProp::eu_molotov_cocktail) {
        if (prop == EuProp::eu_molotov_cocktail) {
            // The bottle for the hand is made on first use and kept. It must exist before the
            // throw, which hides it and starts the flight from its position.
            if (!m_objMolotov) CloneMolotov();
            cd = MolotovCocktail();
        } else {
            // The first kind thrown in a level keeps its model and pool kind for the rest of it.
            if (!m_objGrenate) CloneGrenate(prop);
            cd = ThrowGrenade();
        }
        // The guide is closed once, on the first throw of either a grenade or a bottle, because
        // the saved flag ends this branch for good.
        if (store->IsFirstUseGrenade()) {
            store->SaveFirstUseGrenade();
            if (hud) hud->InactiveUseGrenadeGuide();
        }
    } else if (prop == EuProp::eu_health_pack_1) {
        cd = HealthPack();
        store->SetUseMedikitTimes(AddSaturating(store->GetUseMedikitTimes(), 1));
        if (DailyTaskProgressMgr* daily = store->m_oDailyTaskMgr.get())
            daily->SetUseMedikitTimes(AddSaturating(daily->GetUseMedikitTimes(), 1));
        if (store->IsFirstUseHealPackage()) {
            store->SaveFirstUseHealPackage();
            if (hud) hud->InactiveUseHealPackage();
        }
    }
    // The buff scales the time: 10 seconds at 0.8 become 8. Without player data the factor is 1.
    return cd * (m_oPlayerData ? m_oPlayerData->GetPropCDTimeBuff() : 1);
}

float PlayerMgr::ThrowGrenade() {
    // The state is executed only after the shift succeeded; otherwise whatever state the player
    // stayed in would run instead.
    if (m_oAttackState && m_oAttackState->ShiftState(EuAttackInterface::eu_throw_grenade))
        m_oAttackState->ExecuteCurState();
    return m_oPlayerData ? m_oPlayerData->GetGrenadeCDTime() : 0;
}

// Inside the class this name hides the projectile class of the same name, which is why
// ThrowRoutine writes ::MolotovCocktail. HealthPack and its effect class need the same care.
float PlayerMgr::MolotovCocktail() {
    if (m_oAttackState && m_oAttackState->ShiftState(EuAttackInterface::eu_throw_molotovcocktail))
        m_oAttackState->ExecuteCurState();
    return m_oPlayerData ? m_oPlayerData->GetMolotovCDTime() : 0;
}

// Returns the clip's length while the routine goes on over the next frames; without an animator
// the length is 0.
float PlayerMgr::UseGrenade() {
    StartCoroutine(ThrowRoutine(true));
    AnimControl* anim = Anim();
    return anim ? anim->GetAnimDurationTime(EuCharacterAnim::eu_grenade_attack) : 0;
}

// The bottle shares the grenade's throwing clip, so the length is asked for under that clip's
// name.
float PlayerMgr::UseMolotovCocktail() {
    StartCoroutine(ThrowRoutine(false));
    AnimControl* anim = Anim();
    return anim ? anim->GetAnimDurationTime(EuCharacterAnim::eu_grenade_attack) : 0;
}

// Does nothing until UseProp has made the model, as the handle is empty before that.
void PlayerMgr::ActiveGrenade(bool bActive) {
    if (engine::GameObject* obj = m_objGrenate.Get()) obj->SetActive(bActive);
}

void PlayerMgr::ActiveMolotovCocktail(bool bActive) {
    if (engine::GameObject* obj = m_objMolotov.Get()) obj->SetActive(bActive);
}

// Chooses a target, turns the player, waits for the release point of the clip, then works out the
// arc and launches a pooled object from the hand. It gives movement back at the release, but
// returns to the last state only when the clip's time is up.
engine::Routine PlayerMgr::ThrowRoutine(bool grenade) {
    AIController* target = m_oLastAttackControl.Get();
    // A dead target is cleared from the member too, since the aim further down reads the handle
    // again.
    if (target && !target->IsAlive()) {
        m_oLastAttackControl.Reset();
        target = nullptr;
    }
    if (!target) {
        target = GetTmpSelectedNPC(11, 75);
        // Only a visible NPC is locked on. An unseen one still counts as a target below, so the
        // player is not turned to the camera's direction.
        if (target && target->GetAnimControl() && target->GetAnimControl()->IsVisible()) LockOn(target);
    }
    if (!target && !IsMoving()) {
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::Vector3 f = cam->transform()->forward();
            f.y = 0;
            // A camera looking straight down has no horizontal part left to normalize, so the
            // player then keeps his facing.
            if (f.sqrMagnitude() > 1e-6f)
                transform()->SetRotation(engine::Quaternion::LookRotation(f.normalized()));
        }
    }
    SuspendMoveOperate();
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->PlayAudio(EuAudioType::eu_throw);
    PlayAnim(EuCharacterAnim::eu_grenade_attack);
    AnimControl* anim = Anim();
    const float t = anim ? anim->GetAnimDurationTime(EuCharacterAnim::eu_grenade_attack) : 0;
    // Also ends when another clip takes over, and the throw still goes ahead. The animator is
    // fetched anew each time, because it may go away between frames.
    while (Anim() && Anim()->IsPlayingAnim(EuCharacterAnim::eu_grenade_attack) &&
           Anim()->GetAnimNormalizedTime(EuCharacterAnim::eu_grenade_attack) < kReleaseAt)
        co_await engine::NextFrame();

    // Looked up again, since frames have passed since the sound was played.
    GameMgr* mgr = GameMgr::GetInstance();
    Spawner* spawner = mgr ? mgr->m_oSpawner.get() : nullptr;
    engine::GameObject* thrown =
        spawner ? spawner->Spawn(grenade ? EuSpawnType::eu_greande_parent : EuSpawnType::eu_molotov_cocktail)
                : nullptr;
    engine::GameObject* inHand = grenade ? m_objGrenate.Get() : m_objMolotov.Get();
    const engine::Vector3 from =
        inHand ? inHand->transform()->position() : transform()->position() + engine::Vector3(0, 1.2f, 0);
    const float h0 = from.y;
    engine::Vector3 direction = transform()->forward();
    // Used when nobody is aimed at: the reach depends on the release point's world height, 24
    // above 0.5 and 12 otherwise.
    float distance = h0 > 0.5f ? 24.0f : 12.0f;
    float h = h0;
    AIController* aim = m_oLastAttackControl.Get() ? m_oLastAttackControl.Get() : m_oTmpSelectedNPC.Get();
    if (aim) {
        const engine::Vector3 v = aim->transform()->position() - transform()->position();
        distance = v.magnitude();
        if (distance > 1e-4f) direction = v / distance;
        // Positive when the hand is higher than the target's position.
        h = h0 - aim->transform()->position().y;
    }
    const float d = std::max(distance, 2.2f);
    // Twelve units take 1.5 seconds, and the result is held between 0.5 and 1.5. A distance of 6
    // gives 0.75, the shortest of 2.2 gives 0.275 and is raised to 0.5, and 24 gives 3 and is cut
    // to 1.5.
    const float flight = std::clamp(d / 12.0f * 1.5f, 0.5f, 1.5f);
    // Between 4 and 12 units the speed is a steady 8, as 6 / 0.75 shows; the limits on the flight
    // time make it 4.4 at 2.2 units and 16 at 24.
    const float s = d / flight;
    engine::Vector3 velocity = direction * s;
    velocity.y = std::min(5 * flight - h * flight, s);
    m_vtLastThrowVelocity = velocity;
    m_fLastThrowTime = flight;
    // Without a spawner nothing flies, yet the hand is still emptied and movement given back
    // below.
    if (thrown) {
        thrown->transform()->SetPosition(from);
        if (grenade) {
            if (Grenate* g = thrown->GetComponent<Grenate>())
                g->Throw(m_euGrenade, m_oPlayerData ? m_oPlayerData->GetGrenadeDamage() : 0, velocity,
                         flight + 0.35f);
        } else if (::MolotovCocktail* bottle = thrown->GetComponent<::MolotovCocktail>()) {
            bottle->Throw(m_oPlayerData ? m_oPlayerData->GetMolotovDamage() : 0, velocity, flight + 0.35f);
        }
    }
    // The copy in the hand disappears as the thrown one starts from the same spot, so two are
    // never seen together.
    if (inHand) inHand->SetActive(false);
    ResumeMoveOperate();
    // Waits out what kReleaseAt leaves of the clip, 1 - 0.55 = 0.45 of its length. The two numbers
    // must change together.
    co_await engine::WaitForSeconds(t * 0.45f);
    if (m_oAttackState) m_oAttackState->BackToLastState();
}

float PlayerMgr::HealthPack() {
    // Repeats UseProp's test for callers that come here directly; 0 means that no healing took
    // place.
    if (m_fFullHP - m_fHp < 0.1f || !m_oPlayerData) return 0;
    AddHealth(m_oPlayerData->GetHealBuff());
    return m_oPlayerData->GetHealCDTime();
}

// The parameter is an amount of health that is added, not a factor.
void PlayerMgr::AddHealth(float buff) {
    if (GameMgr* mgr = GameMgr::GetInstance()) mgr->PlayAudio(EuAudioType::eu_heal);
    SetHP(m_fHp + buff);
    DecreaseHP(buff, true);
    if (::HealthPack* effect = m_oHeathPack.Get()) effect->ShowHealthEffect();
}
