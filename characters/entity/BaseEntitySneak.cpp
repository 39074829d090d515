// Sneak kills: the killer is put behind (or in front of) the victim, both play their paired clips,
// and one routine times the sounds, the death cry, the killing hit and the hand-back to the player.
#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/entity/BaseEntity.h"
#include "characters/player/PlayerMgr.h"
#include "engine/core/Transform.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "npc/ai/AIController.h"
#include "npc/mission/MissionState.h"

using Anim = EuCharacterAnim;

namespace {

// Stages a sneak kill as a timed scene. Each of the three attack methods moves the killer to a
// spot measured from the victim, starts both clips, packs the closing step into endAct and starts
// SneakAdjustPosAndEuler, which does what happens over time and then calls endAct. In story mode
// the level is paused at the start of that routine and resumed as its last step. The routine holds
// the victim, and endAct the killer, by handle, since either can disappear during the waits.
engine::Transform* Body(BaseEntity* e) {
    return e->m_trs.Get() ? e->m_trs.Get() : e->transform();
}

// The killer's position before the kill with the horizontal parts of the kill spot.
engine::Vector3 KeepHeight(const engine::Vector3& before, const engine::Vector3& spot) {
    return {spot.x, before.y, spot.z};
}

// The story level whose surveillance monitors look away while a kill runs; none in survival.
NormalModeLevel* StoryLevel() {
    if (GameDataMgr::m_euLevelMode != EuLevelMode::eu_normal_level) return nullptr;
    GameDataMgr* store = GameDataMgr::GetInstance();
    return store ? store->m_oNormalModeLevel.get() : nullptr;
}

}  // namespace

// The killer ends up 0.89 behind the victim, facing the same way. With the victim at (5, 1, 5)
// facing +z and the killer at height 1.2, the spot is (5, 1.001, 4.11) and the place after the
// kill is (5, 1.2, 4.11).
float BaseEntity::SneakEntity(BaseEntity* hittedEntity) {
    if (!hittedEntity) return 0;
    engine::Transform* self = Body(this);
    engine::Transform* victim = Body(hittedEntity);
    // Must be read before SetPosition, because its height is the one endAct restores.
    const engine::Vector3 before = self->position();
    const engine::Vector3 f = victim->forward();
    engine::Vector3 spot = victim->position() - f * 0.89f;
    spot.y = victim->position().y + 0.001f;
    const engine::Vector3 originatePos = KeepHeight(before, spot);
    self->SetPosition(spot);
    self->SetForward(f);
    PlayAnim(Anim::eu_sneak_attack);
    hittedEntity->PlayAnim(Anim::eu_sneak_hitted);
    const float duration = 2.9f;
    engine::Handle<BaseEntity> killer(this);
    ActionDelegate endAct = [killer, originatePos] {
        BaseEntity* k = killer.Get();
        if (!k) return;
        Body(k)->SetPosition(originatePos);
        if (AnimControl* anim = k->GetAnimControl()) anim->StopAnim(Anim::eu_sneak_attack);
    };
    StartCoroutine(SneakAdjustPosAndEuler(EuWeaponType::eu_bare_handed, duration, 1.0f, hittedEntity, endAct),
                   "SneakAdjustPosAndEuler");
    return duration;
}

float BaseEntity::KnifeSpecialAttack(BaseEntity* hittedEntity) {
    if (!hittedEntity) return 0;
    engine::Transform* self = Body(this);
    engine::Transform* victim = Body(hittedEntity);
    const engine::Vector3 before = self->position();
    const engine::Vector3 f = victim->forward();
    engine::Vector3 spot = victim->position() - f;
    spot.y = victim->position().y + 0.001f;
    const engine::Vector3 originatePos = KeepHeight(before, spot);
    self->SetPosition(spot);
    self->SetForward(f);
    PlayAnim(Anim::eu_knife_special_attack);
    hittedEntity->PlayAnim(Anim::eu_knife_special_get_hit);
    AnimControl* victimAnim = hittedEntity->GetAnimControl();
    // The length is that of the victim's clip here; without an animator it is 0, and the routine
    // still goes through its sounds, cry and hit.
    const float duration = victimAnim ? victimAnim->GetAnimDurationTime(Anim::eu_knife_special_get_hit) : 0;
    engine::Handle<BaseEntity> killer(this);
    ActionDelegate endAct = [killer, originatePos] {
        if (BaseEntity* k = killer.Get()) Body(k)->SetPosition(originatePos);
    };
    StartCoroutine(SneakAdjustPosAndEuler(EuWeaponType::eu_knife, duration, 1.4f, hittedEntity, endAct),
                   "SneakAdjustPosAndEuler");
    return duration;
}

float BaseEntity::BatonSpecialAttack(EuWeaponType meleeWeapon, BaseEntity* hittedEntity) {
    if (!hittedEntity) return 0;
    engine::Transform* self = Body(this);
    engine::Transform* victim = Body(hittedEntity);
    const engine::Vector3 before = self->position();
    const engine::Vector3 f = victim->forward();
    engine::Vector3 spot = victim->position() - f;
    spot.y = victim->position().y + 0.01f;
    const engine::Vector3 originatePos = KeepHeight(before, spot);
    self->SetPosition(spot);
    self->SetForward(f);
    PlayAnim(Anim::eu_baton_special_attack);
    // The victim is turned to face the killer only after f and the spot were taken from its old
    // facing; a forward read after this would point the other way.
    victim->SetForward(-f);
    hittedEntity->PlayAnim(Anim::eu_baton_special_get_hit);
    AnimControl* anim = GetAnimControl();
    const float duration = anim ? anim->GetAnimDurationTime(Anim::eu_baton_special_attack) : 0;
    engine::Handle<BaseEntity> killer(this);
    ActionDelegate endAct = [killer, originatePos] {
        if (BaseEntity* k = killer.Get()) Body(k)->SetPosition(originatePos);
    };
    StartCoroutine(SneakAdjustPosAndEuler(meleeWeapon, duration, 1.3f, hittedEntity, endAct),
                   "SneakAdjustPosAndEuler");
    return duration;
}

engine::Routine BaseEntity::SneakAdjustPosAndEuler(EuWeaponType meleeWeapon, float duration,
                                                   float playDeathAudioTime,
                                                   engine::Handle<BaseEntity> hittedEntity,
                                                   ActionDelegate endAct) {
    using W = EuWeaponType;
    const bool batonGroup = meleeWeapon == W::eu_baton || meleeWeapon == W::eu_wrench;
    const bool knifeGroup = meleeWeapon == W::eu_knife || meleeWeapon == W::eu_axe;
    if (NormalModeLevel* story = StoryLevel()) story->Pause();
    // Stays empty for a victim that is not an AIController; such a victim gets the cry but neither
    // the killing hit nor the shader reset.
    engine::Handle<AIController> npc(dynamic_cast<AIController*>(hittedEntity.Get()));
    auto play = [this](EuAudioType type) {
        if (GameMgr* level = Level()) level->PlayAudio(type);
    };

    float t1 = 0;
    if (batonGroup) {
        play(EuAudioType::eu_baton_sneak);
        t1 = 1;
    } else if (knifeGroup) {
        play(EuAudioType::eu_knife_sneak);
        t1 = 0.85f;
    }
    co_await engine::WaitForSeconds(t1);

    float a = 0;
    if (batonGroup) {
        play(EuAudioType::eu_baton_sneak);
        a = 0.85f;
    } else if (knifeGroup) {
        play(EuAudioType::eu_knife_sneak);
    }
    // Time still to wait before the cry. Knife: 1.4 - 0.85 - 0 = 0.55, so the cry comes at 1.4.
    // Baton: 1.3 - 1 - 0.85 is below 0, so the wait becomes 0.85 and the cry comes at 1.85,
    // together with the third baton sound.
    float remainT = playDeathAudioTime - t1 - a;
    if (remainT < 0) remainT = a;
    co_await engine::WaitForSeconds(remainT);

    if (batonGroup) play(EuAudioType::eu_baton_sneak);
    if (BaseEntity* victim = hittedEntity.Get()) victim->PlayDeathAudio();

    if (npc.Get()) {
        npc->GetHit(EuHitWay::eu_sneak, 10000);
        co_await engine::WaitForSeconds(0.5f);
        // The death step follows the hit by half a second, and the handle is read again because
        // the NPC may be gone by then.
        if (AIController* dying = npc.Get()) dying->SneakToDeath();
    }
    // Bare-handed, 2.9 - 1.0 - 0.5 leaves 1.4, which ends the scene at 2.9. A clip length of 0
    // gives a negative rest and no wait.
    const float rest = duration - remainT - 0.5f;
    if (rest > 0) co_await engine::WaitForSeconds(rest);

    if (AIController* victim = npc.Get())
        if (GameMgr* level = Level()) level->ResetNpcShader(victim);
    if (m_bPlayer) {
        if (PlayerMgr* player = dynamic_cast<PlayerMgr*>(this)) {
            if (player->m_oMissionState) ++player->m_oMissionState->m_sSneakNPCCount;
            // The sneak shot hands the camera, and the screen's input, back to the player.
            if (CameraFollow* camera = CameraFollow::GetInstance()) camera->EndSneakView();
            player->BackToMeleeStateAfterSneak();
            player->ResumeMoveOperate();
        }
    }
    // Runs after the player's melee state and movement are restored, and leaves the killer at the
    // kill spot but at its old height.
    if (endAct) endAct();
    // The level is looked up afresh rather than kept across the waits; the Pause at the start
    // relies on this Resume.
    if (NormalModeLevel* story = StoryLevel()) story->Resume();
}
