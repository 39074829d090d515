// The NPC controller each frame: its state's reason and act, the weapon switch, the sight test and
// the group alarm; the switches other code asks of it; its contact with the player's body.
#include <cmath>

#include "characters/animation/AnimControl.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/Layer.h"
#include "foundation/screens/LoadingUI.h"
#include "hud/display/ControlUI.h"
#include "levels/EuGameState.h"
#include "levels/GameMgr.h"
#include "npc/ai/AIController.h"
#include "npc/ai/PlayerView.h"
#include "npc/fight/FightAction.h"
#include "npc/group/AIGroup.h"

using FSM::EuStateID;

// While a guide is on screen the whole frame is skipped, so the state, the weapon choice and the
// sight all stand still.
void AIController::Update() {
    ControlUI* hud = ControlUI::GetInstance();
    if (hud && hud->IsShowGuide()) return;
    StateUpdate();
}

// One frame in a fixed order: distance, state, weapon switch, sight. It does nothing unless the
// level is running, no small game is open and the loading cover is gone.
void AIController::StateUpdate() {
    GameMgr* level = Level();
    if (!level || level->m_euGameState != EuGameState::eu_running || level->GetExecuteSmallGame()) return;
    // Behind the loading cover the player cannot see the NPCs yet, so they neither look nor act.
    if (LoadingUI::IsShown()) return;
    // Measured before the state reasons, so that decisions in this frame rest on the present
    // distance and not on the last one.
    UpdateDistance();
    PlayerMgr* player = PlayerMgr::GetInstance();
    ControlUI* hud = ControlUI::GetInstance();
    // During a sneak kill or its guide the NPCs freeze, though their distance has still been
    // brought up to date.
    if (PlayerView::IsInSneaking(player) || (hud && hud->IsActiveSneakGuide())) return;
    BaseEntity* enemy = _oBaseEnemy.Get();
    // Reason may switch the state, so the current one is fetched again and the new state acts in
    // this same frame. The old pointer would run the state just left.
    if (FSM::FSMState* state = CurrentState()) {
        state->Reason(enemy, this);
        if (FSM::FSMState* now = CurrentState()) now->Act(enemy, this);
    }
    // Weapons are reconsidered only while chasing or attacking, and after the state has acted, so
    // a switch takes effect for the next act.
    if (m_oFightAction && enemy &&
        (CurrentStateID() == EuStateID::eu_persuit || CurrentStateID() == EuStateID::eu_attack))
        m_oFightAction->RunningTimeChangeAttackType(enemy, this);
    CheckSight();
}

// Looks for the enemy and starts the chase on seeing him. An NPC on the way back to his first
// position does not look, and one already chasing or attacking has no need to.
void AIController::CheckSight() {
    if (!IsAlive() || !m_bActiveEnemy) return;
    if (CurrentStateID() == EuStateID::eu_back_to_init_pos_and_state) return;
    m_bExistNoTransparentItemToPlayer = false;
    if (CurrentStateID() == EuStateID::eu_persuit || CurrentStateID() == EuStateID::eu_attack) return;
    BaseEntity* enemy = _oBaseEnemy.Get();
    if (!enemy) return;
    const engine::Vector3 from = transform()->position();
    engine::Vector3 v = enemy->transform()->position() - from;
    // More than 1 of height between them counts as unseen. Past this test the height is dropped,
    // so angle and distance are measured on the ground.
    if (std::fabs(v.y) > 1) return;
    v.y = 0;
    const float d = v.magnitude();
    const float far = CommonData::FORWARD_CHASE_DISTANCE;
    if (d > far) return;
    // Standing on the NPC's spot: no direction to look along, and nothing between them.
    const engine::Vector3 dir = d > 1e-4f ? v / d : transform()->forward();
    const float a = engine::Vector3::Angle(transform()->forward(), dir);
    // The reach shrinks with the angle. Were the chase distance 10, an enemy 20 degrees off the
    // front is seen up to 10, one at 60 or 120 degrees up to 5. A player moving squatted is missed
    // at 120, and from 150 degrees on nobody is seen.
    bool inView = false;
    if (a < 30)
        inView = true;
    else if (a < 90)
        inView = d <= far / 2;
    else if (a > 90 && a < 150)
        inView = d <= far / 2 &&
                 !(enemy == PlayerMgr::GetInstance() && PlayerView::IsSquatMove(PlayerMgr::GetInstance()));
    if (!inView) return;
    // The ray starts 1.5 above the NPC's position and is only as long as the distance, so a wall
    // behind the enemy does not hide him.
    engine::RaycastHit hit;
    // Trigger volumes (doors' scene triggers, pick-ups) are nothing to see through.
    if (d > 0 && engine::Physics::Raycast(from + engine::Vector3(0, 1.5f, 0), dir, hit, d,
                                          CommonData::g_layerNoNpcAndCharacter,
                                          engine::QueryTriggerInteraction::Ignore)) {
        engine::GameObject* blocker = hit.gameObject();
        // A transparent fence lets the sight through; any other blocker ends the check and is
        // remembered in the flag.
        if (blocker && blocker->layer() != Layer::TRANSPARENT_FENCE) {
            m_bExistNoTransparentItemToPlayer = true;
            return;
        }
    }
    ExecuteTransition(EuStateID::eu_persuit);
    if (AIGroup* group = m_oGroup.Get()) group->NotifyOtherGroupMemberToAttackPlayer(this);
}

// Picks chase or attack by comparing the distance with the battle distance of the weapon in hand.
// The state tests keep an NPC from entering a state he is already in; the group is alarmed either
// way.
void AIController::ShiftToAttackPlayerState() {
    if (CurrentStateID() == EuStateID::eu_back_to_init_pos_and_state) return;
    // An alarm may come before this NPC's own frame has measured the way to the player.
    UpdateDistance();
    const EuWeaponType weapon = m_oFightAction ? m_oFightAction->CurrentWeaponType() : m_euWeaponType;
    if (GetDistanceToPlayer() > CommonData::BATTLE_DIS(weapon)) {
        if (CurrentStateID() != EuStateID::eu_persuit) ExecuteTransition(EuStateID::eu_persuit);
    } else if (CurrentStateID() != EuStateID::eu_attack) {
        ExecuteTransition(EuStateID::eu_attack);
    }
    if (AIGroup* group = m_oGroup.Get()) group->NotifyOtherGroupMemberToAttackPlayer(this);
}

// Also called by name from DecreaseInFireCounter once the NPC has stood up. Clearing the flag
// first makes the fire counter ignore further fires.
void AIController::BackToLastState() {
    m_bCouldRollInFire = false;
    ExecuteTransition(m_euLastStateID);
}

// A frightened NPC standing in fire rolls instead of showing plain fear, and the flag lets the
// fire counter follow him while he does.
void AIController::ShiftToScare() {
    if (CurrentStateID() == EuStateID::eu_scare) return;
    if (m_iInFire <= 0) {
        ExecuteTransition(EuStateID::eu_scare);
    } else {
        m_bCouldRollInFire = true;
        ExecuteTransition(EuStateID::eu_roll_in_fire);
    }
}

void AIController::ShiftToScareRunAway() {
    if (CurrentStateID() != EuStateID::eu_scare_runaway) ExecuteTransition(EuStateID::eu_scare_runaway);
}

// Counts overlapping fires. With two of them the count is 2; leaving one gives 1 and the rolling
// goes on, leaving the other gives 0 and he gets up.
void AIController::IncreaseInFireCounter() {
    if (m_bCouldRollInFire) ++m_iInFire;
}

void AIController::DecreaseInFireCounter() {
    if (!m_bCouldRollInFire) return;
    --m_iInFire;
    if (m_iInFire > 0 || !IsAlive()) return;
    PlayAnim(EuCharacterAnim::eu_falldown_to_stand);
    AnimControl* anim = m_oAnimControl.Get();
    // The last state returns only after the stand-up animation has had its full time; without an
    // animation control the delay is 0.
    Invoke("BackToLastState", anim ? anim->GetAnimDurationTime(EuCharacterAnim::eu_falldown_to_stand) : 0);
}

// Lends the NPC's model to another parent for a talk. Its local position is noted before the
// parent changes, since LeaveTaskState needs it to put the model back. Without an animation
// control the state still changes and the result is null.
AnimControl* AIController::ShiftToTalkState(engine::Transform* trsParent, const engine::Vector3& /*pos*/,
                                            const engine::Vector3& /*euler*/) {
    ExecuteTransition(EuStateID::eu_stand_alone);
    AnimControl* anim = m_oAnimControl.Get();
    if (!anim) return nullptr;
    localPos = anim->transform()->localPosition();
    anim->transform()->SetParent(trsParent, true);
    return anim;
}

void AIController::LeaveTaskState() {
    if (AnimControl* anim = m_oAnimControl.Get()) {
        // The parent comes first: local position and rotation are relative to it, so setting them
        // earlier would place the model wrongly.
        anim->transform()->SetParent(transform(), true);
        anim->transform()->SetLocalPosition(localPos);
        anim->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    m_bCouldRollInFire = false;
    ExecuteTransition(m_euLastStateID);
}

void AIController::LeaveGroup() {
    if (AIGroup* group = m_oGroup.Get()) group->SplitWillAssassinateNPC(this);
}

void AIController::BackToInitPosNotifyGroup() {
    AIGroup* group = m_oGroup.Get();
    if (!group) return;
    // Set before the group is told, so the flag already stands when the group's call reaches its
    // members.
    m_bToInitPosFromPursuit = true;
    group->BackToInitPos();
}

bool AIController::IsInNoAttackState() const {
    return !(CurrentStateID() == EuStateID::eu_persuit || CurrentStateID() == EuStateID::eu_attack ||
             m_bAttackEscort);
}

// The field angle is the whole cone: 120 means 60 to each side. Inside it the player must be
// nearer than the field and within 0.5 in height; outside it he is noticed only closer than 1.
// Walls are not considered.
bool AIController::IsInView(float fieldAngle, float field) const {
    PlayerMgr* player = m_oPlayer.Get();
    if (!player) return false;
    const engine::Vector3 v = player->transform()->position() - transform()->position();
    if (engine::Vector3::Angle(transform()->forward(), v) < fieldAngle / 2)
        return std::fabs(v.y) < 0.5f && v.magnitude() < field;
    return v.magnitude() < 1;
}

// Steps aside along the other NPC's right at 10 per second, which is 0.2 in a frame of 0.02 s, and
// records who pushed.
void AIController::BeCollidedByOtherPersuitStateNPC(AIController* collidedNPC) {
    if (!collidedNPC) return;
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>())
        body->MovePosition(body->position() +
                           collidedNPC->transform()->right() * 10 * engine::Time::deltaTime());
    bChangeBeCollidedNPCPos = true;
    strChangePosNPCName = collidedNPC->gameObject()->name();
    oBeCollidedNPC = collidedNPC;
}

namespace {
// Needs at least one contact, which both callers check. The height is cut without rescaling, so a
// slanted contact gives a vector shorter than 1.
engine::Vector3 FlatNormal(const engine::Collision& collision) {
    engine::Vector3 n = collision.contacts.front().normal;
    n.y = 0;
    return n;
}
}  // namespace

void AIController::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || collision.gameObject->name() != "Player") return;
    m_bColliderWithPlayer = true;
    if (!collision.contacts.empty()) m_vtHitNormal = FlatNormal(collision);
}

void AIController::OnCollisionStay(const engine::Collision& collision) {
    if (m_bColliderWithPlayer && !collision.contacts.empty()) m_vtHitNormal = FlatNormal(collision);
}

// Only the player's leaving ends the contact; parting from a wall or another NPC leaves the flag
// alone.
void AIController::OnCollisionExit(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->name() == "Player") m_bColliderWithPlayer = false;
}
