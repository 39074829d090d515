// The sneak kills: the check each frame, which also keeps the nearest attackable NPC, the offer on
// the action button, the kind of kill and what happens before the combat base plays it.
#include <cmath>

#include "characters/camera/CameraFollow.h"
#include "characters/player/PlayerMgr.h"
#include "characters/states/PlayerAttackState.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/common/CommonData.h"
#include "foundation/stats/PlayerData.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"

namespace {

// Measured from the NPC's back to either side, so almost the whole half circle behind him counts.
constexpr float kBehindAngle = 85;
// Length of the ray cast backwards from the victim to find out whether the kill has space.
constexpr float kRoomBehind = 0.8f;
// Reach for the marked NPC, searched apart from the sneak offer, which uses
// CommonData::BACK_SNEAK_DISTANCE.
constexpr float kNearestReach = 10;
// The sneak icon stands this far over the victim's position.
const engine::Vector3 heightOff(0, 1.9f, 0);

}  // namespace

bool PlayerMgr::IsInSneaking() const {
    return m_oAttackState && m_oAttackState->IsSneaking();
}

// Accepts a null NPC and answers false. It serves both the offer and the bare-hand kill, so a
// change here moves both.
bool PlayerMgr::SneakConditionsHold(AIController* npc) const {
    if (!npc || !npc->IsAlive() || !npc->IsInNoAttackState()) return false;
    if (npc->GetDistanceToPlayer() >= CommonData::BACK_SNEAK_DISTANCE) return false;
    engine::Vector3 toPlayer = transform()->position() - npc->transform()->position();
    // A difference in height must not widen the angle. Seen from above, a player right behind
    // gives 0 and passes, one at the NPC's side gives 90 and fails, and one in front gives 180.
    toPlayer.y = 0;
    return engine::Vector3::Angle(-npc->transform()->forward(), toPlayer) < kBehindAngle;
}

EuAttackInterface PlayerMgr::RollSneakKind() const {
    const int r = engine::Random::Range(0, 101);
    const EuWeaponType melee =
        m_oPlayerData ? m_oPlayerData->GetMeleeWeaponType() : EuWeaponType::eu_bare_handed;
    // An odd roll uses the weapon, so an armed player gets its kill about half the time: 37 with a
    // knife is a knife kill, 42 the bare-hand hold. Any weapon other than the knife counts as a
    // baton.
    if (r % 2 == 1 && melee != EuWeaponType::eu_bare_handed)
        return melee == EuWeaponType::eu_knife ? EuAttackInterface::eu_sneak_knife_attack
                                               : EuAttackInterface::eu_sneak_baton_attack;
    return EuAttackInterface::eu_sneak_barehand_attack;
}

void PlayerMgr::ShowNearestMarker() const {
    ControlUI* hud = ControlUI::GetInstance();
    if (!hud) return;
    const AIController* npc = m_oTmpSelectedNPC.Get();
    // The null test comes first, so the position below is read only from a living NPC.
    const bool marked = npc && npc->IsAlive() && !IsInSneaking() && !IsLockNPC();
    hud->UpdateTmpSelectedNPC(marked, marked ? npc->transform()->position() : engine::Vector3::zero());
}

void PlayerMgr::AutoCheckSneak() {
    ControlUI* hud = ControlUI::GetInstance();
    // Returning here during a kill also keeps m_oTmpSelectedNPC and m_oSneakNPC from being
    // replaced while the kill still needs its victim.
    if (IsInSneaking()) {
        if (hud) hud->UpdateTmpSelectedNPC(false, engine::Vector3::zero());
        return;
    }
    GameMgr* mgr = GameMgr::GetInstance();
    if (!mgr) return;
    AIController* nearest = mgr->FindAttackNPC(transform(), kNearestReach);
    // A null result is stored as well, which clears the handle. ThrowRoutine and AimAtTmpNPCAI
    // take their target from it.
    m_oTmpSelectedNPC = nearest;
    ShowNearestMarker();
    bool offer = false;
    // Only a crouching player gets an offer. The search is repeated with the shorter sneak reach,
    // so this NPC need not be checked against the wider one.
    if (IsSquatMove()) {
        AIController* npc = mgr->FindAttackNPC(transform(), CommonData::BACK_SNEAK_DISTANCE);
        if (npc) {
            const engine::Vector3 head = npc->transform()->position() + engine::Vector3(0, 1, 0);
            const engine::Vector3 toPlayer = transform()->position() - npc->transform()->position();
            // The ray starts one unit above the NPC's position and is only as long as the distance
            // to the player, so things beyond the player do not block the offer.
            const bool clear =
                !engine::Physics::Raycast(head, toPlayer.normalized(), npc->GetDistanceToPlayer(),
                                          CommonData::g_layerNoNpcAndCharacter);
            offer = clear && SneakConditionsHold(npc);
            // No room behind the NPC for the kill: nothing new is offered, an offer made before stays.
            if (offer && engine::Physics::Raycast(head, -npc->transform()->forward(), kRoomBehind,
                                                  CommonData::g_layerNoNpcAndCharacter))
                return;
            if (offer) {
                // The kill methods read their victim from here, so it must be set before the
                // button can be pressed.
                m_oSneakNPC = npc;
                // Rolled anew on every check that makes the offer; the callback keeps its own
                // copy, so a press plays the kind that its button was given.
                const EuAttackInterface kind = RollSneakKind();
                if (hud) {
                    // The button may outlive the player, so the callback holds a handle and gives
                    // up when it is empty.
                    engine::Handle<PlayerMgr> self(this);
                    hud->ActiveActionBtn(EuActionType::eu_act_sneak, [self, kind] {
                        PlayerMgr* player = self.Get();
                        if (!player) return;
                        if (kind == EuAttackInterface::eu_sneak_knife_attack)
                            player->SneakByKnife();
                        else if (kind == EuAttackInterface::eu_sneak_baton_attack)
                            player->SneakByBaton();
                        else
                            player->SneakBareHand();
                    });
                    hud->EnableInteractionImag(npc->transform()->position() + heightOff,
                                               EuActionType::eu_act_sneak);
                    hud->ActiveSneakKillGuide();
                }
                // The return skips the withdrawal below, which would take the button away again at
                // once.
                m_bActSneakAction = true;
                return;
            }
        }
    }
    // Reached when there is nothing to offer. The flag limits the withdrawal to an offer made
    // here, so a button put up for another action stays.
    if (m_bActSneakAction) {
        if (hud) hud->InactiveActionBtn();
        m_bActSneakAction = false;
    }
}

void PlayerMgr::SneakBareHand() {
    if (!m_oAttackState) return;
    m_oAttackState->ShiftState(EuAttackInterface::eu_sneak_barehand_attack);
    m_oAttackState->ExecuteCurState();
}

void PlayerMgr::SneakByKnife() {
    // Executed only once the shift has succeeded, or the state the player stayed in would run
    // instead.
    if (m_oAttackState && m_oAttackState->ShiftState(EuAttackInterface::eu_sneak_knife_attack))
        m_oAttackState->ExecuteCurState();
}

void PlayerMgr::SneakByBaton() {
    if (m_oAttackState && m_oAttackState->ShiftState(EuAttackInterface::eu_sneak_baton_attack))
        m_oAttackState->ExecuteCurState();
}

// The NPC is used without a test, so each caller must have ruled out null. Movement stays
// suspended on return.
void PlayerMgr::PrepareSneak(AIController* npc, EuWeaponType weapon) {
    SuspendMoveOperate();
    if (ControlUI* hud = ControlUI::GetInstance()) {
        hud->StopStareTarget();
        hud->InactiveActionBtn();
    }
    // Cleared together with the button, so AutoCheckSneak does not later withdraw a button that is
    // no longer its own.
    m_bActSneakAction = false;
    if (CameraFollow* camera = CameraFollow::GetInstance())
        camera->ShiftToSneakView(npc->transform(), weapon);
    npc->LeaveGroup();
    if (engine::Renderer* body = npc->ModelRenderer())
        if (GameMgr* level = GameMgr::GetInstance()) {
            engine::Material* material = body->material();
            // The old shader must be saved before the next line replaces it, or there would be
            // nothing to put back.
            level->SaveNpcShader(material->shader());
            material->SetShader(GameMgr::GetNpcSneakShader());
        }
    m_bSneakKilling = true;
}

float PlayerMgr::BareHandSneak() {
    AIController* npc = m_oSneakNPC.Get();
    // The NPC may have turned, moved off or died between the offer and the press; 0 then means no
    // kill began and nothing was prepared.
    if (!SneakConditionsHold(npc)) return 0;
    PrepareSneak(npc, EuWeaponType::eu_bare_handed);
    return SneakEntity(npc);
}

// The weapon blows take the offered NPC as long as he lives: the bare-hand hold alone checks again
// that he is still close behind and unalarmed.
float PlayerMgr::KnifeSneak() {
    AIController* npc = m_oSneakNPC.Get();
    if (!npc || !npc->IsAlive()) return 0;
    PrepareSneak(npc, EuWeaponType::eu_knife);
    return KnifeSpecialAttack(npc);
}

float PlayerMgr::BatonSneak() {
    AIController* npc = m_oSneakNPC.Get();
    // Player data is needed as well, because the blow is given the real melee type while the
    // camera gets eu_baton for every weapon of this branch.
    if (!npc || !npc->IsAlive() || !m_oPlayerData) return 0;
    PrepareSneak(npc, EuWeaponType::eu_baton);
    return BatonSpecialAttack(m_oPlayerData->GetMeleeWeaponType(), npc);
}
