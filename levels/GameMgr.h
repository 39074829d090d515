#pragma once
// Stands in for the in-level manager until the levels issue builds it: the current-scene static the
// scene flow writes, a game state that the pause and resume calls switch, the mini-game flag, the
// level's sounds, the alarm that calls the police, the pursuit check of the action buttons, and the
// pools and hit effects it builds when the level starts.
#include <memory>

#include "characters/entity/EuHitWay.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/common/MonoBaseSingleton.h"
#include "foundation/flow/EuScene.h"
#include "foundation/pools/Spawner.h"
#include "levels/EuGameState.h"

class AttackEffectMgr;
class RagdollPool;

class GameMgr : public MonoBaseSingleton<GameMgr> {
  public:
    // The scene that is loaded or being loaded.
    static inline EuScene g_euCurScene = EuScene::eu_default;

    EuGameState m_euGameState = EuGameState::eu_default;

    // True while a mini-game screen is open; the NPCs stand still meanwhile.
    bool GetExecuteSmallGame() const { return m_bExecuteSmallGame; }
    void SetExecuteSmallGame(bool value) { m_bExecuteSmallGame = value; }

    // The level's sounds through the scene's audio registry; type 0 plays nothing.
    void PlayAudio(EuAudioType type) {
        if (type == EuAudioType::eu_null) return;
        if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Play(type);
    }
    void StopAudio(EuAudioType type) {
        if (type == EuAudioType::eu_null) return;
        if (BaseAudio* audio = BaseAudio::GetInstance()) audio->Stop(type);
    }

    // Set when an alarm has called the police.
    bool GetTriggerMonitor() const { return m_bTriggerMonitor; }
    void SetTriggerMonitor(bool value) { m_bTriggerMonitor = value; }

    // Built when the level starts: spawner, melee blasts, ragdolls.
    std::unique_ptr<Spawner> m_oSpawner;
    std::shared_ptr<AttackEffectMgr> m_oAttackEffectMgr;
    std::shared_ptr<RagdollPool> m_oRagdollPool;

    // Area damage of blasts and fires: NPCs only, never the player. An NPC within bombRadius and 2 m
    // of height takes full damage up to sqrt(0.4) of the radius, 40 % at the edge. The fire-counting
    // flag is cleared once any NPC was reached.
    void DamageNPCByField(EuHitWay hitWay, const engine::Vector3& bombPoint, float maxDamage,
                          float bombRadius, bool& bAddInFireCounter);
    // A fire went out: the NPCs within bombRadius count one fire fewer around them.
    void FireCrushOut(const engine::Vector3& bombPoint, float bombRadius);

    // A melee hit blast at pos; none on a small phone.
    void ActiveBlood(const engine::Vector3& pos);

    void Awake() override;
    void OnDestroy() override;

    // No living NPC pursues or attacks the player. There are no NPCs in a level yet.
    bool IsNoNPCInPersuitState() const { return true; }

    void SetPauseState() {
        if (m_euGameState != EuGameState::eu_pause) m_euGameState = EuGameState::eu_pause;
    }
    void SetRunResume() {
        if (m_euGameState != EuGameState::eu_running) m_euGameState = EuGameState::eu_running;
    }
    static void Register() { engine::TypeBuilder<GameMgr>("GameMgr"); }

  private:
    bool m_bExecuteSmallGame = false;
    bool m_bTriggerMonitor = false;
};
