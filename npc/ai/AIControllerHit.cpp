// The NPC controller's hits: health and attack stage, the hit reaction, and at death the kill
// counters, the drop and rewards, leaving the group, the evil value, the dead state and hiding.
#include "characters/Character.h"
#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/common/Saturating.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/stores/GuideProgressMgr.h"
#include "hud/TutorialUI.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "menus/rewards/DailyTaskProgressMgr.h"
#include "npc/NPCPool.h"
#include "npc/ai/AIController.h"
#include "npc/ai/PlayerView.h"
#include "npc/group/AIGroup.h"

using FSM::EuStateID;

namespace {

// Health below this is death, while exactly 0.01 still lives. The same number is the floor that
// DealHP puts under a victim during a sneak kill, so an NPC held at the floor passes the survival
// test.
constexpr float DEATH_HP = 0.01f;
constexpr float HIT_REACTION_IN_LENS = 2;   // game seconds
constexpr float HIT_REACTION_IN_SNEAK = 5;  // game seconds
constexpr float DEAD_EVENT_DELAY = 1;       // game seconds
constexpr float END_MYSELF_DELAY = 3;       // game seconds
constexpr int MONITOR_GUIDE_LEVEL = 4;

// The second-camera tutorial opens once per level, however many NPCs die before it is saved.
engine::Handle<GameMgr> g_oMonitorGuideLevel;
RESET_WITH_ENGINE(g_oMonitorGuideLevel);
const NormalModeLevel* g_pMonitorGuideRun = nullptr;  // with the manager: no stale match after a restart
RESET_WITH_ENGINE(g_pMonitorGuideRun);

// Undoes what TriggerMonitorGuide set up: game time runs again and the camera follows the player.
// Progress is saved before the two marks are cleared, because from then on the marks no longer
// hold the tutorial back.
void OnMonitorGuideDone() {
    engine::Time::SetTimeScale(1);
    if (CameraFollow* camera = CameraFollow::GetInstance()) camera->EnableFollow(true);
    if (TutorialUI* tutorial = TutorialUI::GetInstance()) tutorial->EndClick();
    if (GuideProgressMgr* guide = GuideProgressMgr::GetInstance()) guide->SaveMonitorGuide_2();
    g_oMonitorGuideLevel.Reset();
    g_pMonitorGuideRun = nullptr;
}

// Runs at the end of DeadEvent, so each NPC death may ask for the tutorial. It opens only in the
// normal mode's level 4, while the guide is unfinished and this manager and run have not opened it
// yet.
void TriggerMonitorGuide() {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_normal_level) return;
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (!data || !data->m_oNormalModeLevel || data->m_oNormalModeLevel->m_iLevelId != MONITOR_GUIDE_LEVEL)
        return;
    GuideProgressMgr* guide = GuideProgressMgr::GetInstance();
    GameMgr* level = GameMgr::GetInstance();
    const NormalModeLevel* run = data->m_oNormalModeLevel.get();
    if (!guide || guide->IsFinishMonitorGuide_2() || !level ||
        (g_oMonitorGuideLevel.Get() == level && g_pMonitorGuideRun == run))
        return;
    // The marks are set before the screen opens, so a second death in the same run is turned away
    // above even though nothing is saved yet.
    g_oMonitorGuideLevel = level;
    g_pMonitorGuideRun = run;
    engine::Log::Info("monitor guide opens");
    if (UIMgr* ui = UIMgr::GetInstance()) ui->ActiveTutorialUI();
    if (CameraFollow* camera = CameraFollow::GetInstance()) {
        camera->EnableFollow(false);
        camera->transform()->SetPosition({5.2f, 1.74f, 0.86f});
        camera->transform()->SetEulerAngles({355.8f, 274.42f, 0});
    }
    // Game time stops here. DeadEvent has already queued EndMyself in game seconds, so the body
    // stays in view until OnMonitorGuideDone sets the scale back to 1.
    engine::Time::SetTimeScale(0);
    if (TutorialUI* tutorial = TutorialUI::GetInstance()) {
        tutorial->TriggerMonitorGuide(&OnMonitorGuideDone);
        tutorial->ActiveHint("There is an other security camera. Must find the console and turn it off.",
                             {0, 110, 0});
    }
}

}  // namespace

// Two cases drop the hit before any health is touched: the camp that cannot be hit, and the sneak
// guide being on screen. A sneak hit ignores the passed injury and takes the full health, so one
// blow is enough.
void AIController::GetHit(EuHitWay hithway, float injureValue) {
    if (m_euCamp == EuCamp::eu_no_hitted) return;
    ControlUI* hud = ControlUI::GetInstance();
    if (hud && hud->IsActiveSneakGuide()) return;
    DealHP(hithway, hithway == EuHitWay::eu_sneak ? m_fFullHP : injureValue);
}

// Goes straight to DealHP, without the camp and guide tests of GetHit.
void AIController::SetArrowInjure(float injureValue) {
    DealHP(EuHitWay::eu_arrow, injureValue);
}

// Changes the attack type only on the blow that crosses a stage limit. Were STAGE2_HP 60, a blow
// of 30 at health 80 would cross it (80 to 50), and the next blow at 50 would not. If one blow
// crosses both limits, both changes run and stage 3 has the last word. The health is written last,
// so ChangeAttackType still runs with the old value in m_fHp.
void AIController::UpdateHpDisplay(float injureValue) {
    const float h = m_fHp;
    if (h > STAGE2_HP && h - injureValue <= STAGE2_HP)
        m_euAttackType = ChangeAttackType(m_oEnemyData.m_strStage2);
    if (h > STAGE3_HP && h - injureValue <= STAGE3_HP)
        m_euAttackType = ChangeAttackType(m_oEnemyData.m_strStage3);
    m_fHp = h - injureValue;
}

void AIController::DealHP(EuHitWay hitWay, float injureValue) {
    // Death must be handled once: a later hit on the dying body would otherwise count the kill and
    // queue the drop again.
    if (!IsAlive()) return;
    const bool sneak = hitWay == EuHitWay::eu_sneak;
    const bool manual = hitWay == EuHitWay::eu_manual_kill;
    if (manual) {
        m_bManualKill = true;
        // Any value under DEATH_HP would do here. A manual kill skips the stage changes and
        // DecreaseHP and goes on to the death steps below.
        m_fHp = -1;
    } else {
        UpdateHpDisplay(injureValue);
        if (!sneak) DecreaseHP(injureValue, false);
    }
    PlayerMgr* player = PlayerMgr::GetInstance();
    const bool playerSneaking = PlayerView::IsInSneaking(player);
    // Another blow during a sneak kill only lowers the health; the kill itself decides the death.
    if (playerSneaking && !sneak) {
        // With health 5 and a blow of 20, the -15 is raised to 0.01 and the method ends, with no
        // reaction, sound or death from this blow.
        if (m_fHp < DEATH_HP) m_fHp = DEATH_HP;
        return;
    }
    // The reaction waits while a camera feature plays, and that case is tested first: a sneak hit
    // under the lens reacts after 2 seconds, not 5. Without either scene it runs at once, before
    // the death test, so a fatal blow triggers it too.
    CameraFollow* camera = CameraFollow::GetInstance();
    if (camera && camera->IsDoingLensFeature())
        Invoke("HitReaction", HIT_REACTION_IN_LENS);
    else if (sneak && playerSneaking)
        Invoke("HitReaction", HIT_REACTION_IN_SNEAK);
    else if (ActHitReaction)
        ActHitReaction();
    if (m_fHp >= DEATH_HP) {
        if (hitWay == EuHitWay::eu_pistol || hitWay == EuHitWay::eu_submachine ||
            hitWay == EuHitWay::eu_arrow)
            if (GameMgr* level = Level()) level->PlayAudio(EuAudioType::eu_ranged_hit);
        return;
    }
    // One threshold: a dying NPC is no longer alive for anyone who asks.
    m_fHp = 0;
    // From here on the NPC is dying. The health is already zero, so whatever these steps call
    // finds him not alive.
    WithdrawProbes();
    StatisticNPCDeath(hitWay);
    // A sneak kill leaves m_bDead unset and queues nothing; SneakToDeath does both later. A manual
    // kill runs DeadEvent on the spot, so the object is already inactive for the steps below.
    // Other kills are hidden after 1 + 3 = 4 game seconds.
    if (!sneak) {
        m_bDead = true;
        if (manual) {
            DeadEvent();
        } else {
            PlayDeathAudio();
            Invoke("DeadEvent", DEAD_EVENT_DELAY);
        }
    }
    // The group is left only after a manual kill's DeadEvent, so EndMyself still finds the group
    // there and does not hand a grouped NPC to the pool.
    if (AIGroup* group = m_oGroup.Get()) group->RemoveNPC(this);
    if (!manual)
        if (GameMgr* level = Level()) level->UpdateEvilValue(m_oCharacter->_Character);
    // Kinematic and with its collider off, the body is no longer pushed about by physics and does
    // not block others while it lies there.
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (GetState(EuStateID::eu_dead)) {
        ExecuteTransition(EuStateID::eu_dead);
    } else if (AnimControl* anim = m_oAnimControl.Get(); anim && !anim->IsPlayingDieAnim()) {
        // A fighter never set up has no dead state, yet still falls.
        PlayAnim(EuCharacterAnim::eu_death_back);
    }
}

void AIController::HitReaction() {
    // A reaction falling due on a hidden body stays silent (a sneak kill's victim).
    if (!gameObject()->activeInHierarchy()) return;
    // The kill-cam's victim is dead by now: he switches to the chase or the fight, alarming his group,
    // and his next frame puts him back in the dead state.
    if (ActHitReaction) ActHitReaction();
}

// Counts one kill in the game data and, if there is a daily task manager, there as well. A manual
// kill is left out entirely. The lambdas hold the steps that several weapons share.
void AIController::StatisticNPCDeath(EuHitWay hitWay) {
    if (hitWay == EuHitWay::eu_manual_kill) return;
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (!data) return;
    DailyTaskProgressMgr* daily = data->m_oDailyTaskMgr.get();
    data->SetKillNPCCount(AddSaturating(data->GetKillNPCCount(), 1));
    if (daily) daily->SetKillNPCCount(AddSaturating(daily->GetKillNPCCount(), 1));
    auto melee = [&] {
        data->SetKillNPCCountByMeleeAttack(AddSaturating(data->GetKillNPCCountByMeleeAttack(), 1));
        if (daily)
            daily->SetKillNPCCountByMeleeAttack(AddSaturating(daily->GetKillNPCCountByMeleeAttack(), 1));
    };
    auto ranged = [&] {
        data->SetKillNPCCountByRangedAttack(AddSaturating(data->GetKillNPCCountByRangedAttack(), 1));
        if (daily)
            daily->SetKillNPCCountByRangedAttack(AddSaturating(daily->GetKillNPCCountByRangedAttack(), 1));
    };
    auto thrown = [&] {
        data->SetKillNPCCountByThrowItems(AddSaturating(data->GetKillNPCCountByThrowItems(), 1));
        if (daily) daily->SetKillNPCCountByThrowItems(AddSaturating(daily->GetKillNPCCountByThrowItems(), 1));
    };
    // The total has been raised already, so this adds the kinds. A pistol kill raises the total,
    // the pistol and the ranged counters; a molotov the total, the thrown and its own. A sneak
    // kill has its own counter and is not melee. A way not listed raises the total alone.
    switch (hitWay) {
        case EuHitWay::eu_barehand:
        case EuHitWay::eu_baton:
        case EuHitWay::eu_knife:
        case EuHitWay::eu_axe:
        case EuHitWay::eu_wrench:
            melee();
            break;
        case EuHitWay::eu_pistol:
            data->SetKillNPCCountByPistol(AddSaturating(data->GetKillNPCCountByPistol(), 1));
            if (daily) daily->SetKillNPCCountByPistol(AddSaturating(daily->GetKillNPCCountByPistol(), 1));
            ranged();
            break;
        case EuHitWay::eu_submachine:
        case EuHitWay::eu_arrow:
        case EuHitWay::eu_shotgun:
            ranged();
            break;
        case EuHitWay::eu_grenade:
            thrown();
            break;
        case EuHitWay::eu_molotov:
            thrown();
            data->SetKillNPCCountByMolotov(AddSaturating(data->GetKillNPCCountByMolotov(), 1));
            if (daily) daily->SetKillNPCCountByMolotov(AddSaturating(daily->GetKillNPCCountByMolotov(), 1));
            break;
        case EuHitWay::eu_sneak:
            data->SetKillNPCCountBySneaking(AddSaturating(data->GetKillNPCCountBySneaking(), 1));
            if (daily) daily->SetKillNPCCountBySneaking(AddSaturating(daily->GetKillNPCCountBySneaking(), 1));
            break;
        default:
            break;
    }
}

// The second half of a death, reached at once for a manual kill, by the delayed call for ordinary
// hits, and through SneakToDeath for a sneak kill. A manual kill gets no drop and is hidden
// immediately.
void AIController::DeadEvent() {
    m_bDead = true;
    if (m_bManualKill) {
        EndMyself();
    } else {
        // The drop uses the position the body has now, while it is still visible; hiding follows 3
        // game seconds later.
        if (GameMgr* level = Level())
            level->ShowDropItemsAfterNPCDie(m_oEnemyData.m_iRewardExp, m_oEnemyData.m_iRewardDollar,
                                            m_oEnemyData.m_arrDropConsumeItemID,
                                            m_oEnemyData.m_arrDropConsumeItemCount,
                                            m_oEnemyData.m_arrDropPercent, transform()->position());
        Invoke("EndMyself", END_MYSELF_DELAY);
    }
    TriggerMonitorGuide();
}

// Finishes a sneak kill: DealHP has zeroed the health and counted the kill, but left the dead
// flag, the drop and the hiding to this call.
void AIController::SneakToDeath() {
    DeadEvent();
}

void AIController::EndMyself() {
    gameObject()->SetActive(false);
    // No group brings this body back (reinforcement police): the pool keeps it for the next spawn,
    // so a long survival run does not pile up dead bodies.
    if (!m_oGroup.Get() && !IsAlive())
        if (GameMgr* level = Level(); level && level->m_oNPCPool) level->m_oNPCPool->Recycle(this);
}

// Makes the NPC dead without a kill: no counters, drop, evil value or death animation. The health
// is zeroed first because EndMyself asks IsAlive before it may recycle the body.
void AIController::SetToInitDeath() {
    m_fHp = 0;
    WithdrawProbes();
    if (AIGroup* group = m_oGroup.Get()) group->RemoveNPC(this);
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    EndMyself();
}
