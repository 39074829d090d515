#pragma once
#include <memory>

// Stands in for the in-level manager until the levels issue builds it: the current-scene static the
// scene flow writes, a game state that the pause and resume calls switch, the mini-game flag, the
// level's sounds, the alarm that calls the police, and the pursuit check of the action buttons.
#include "engine/core/TypeRegistry.h"
#include "foundation/audio/BaseAudio.h"
#include "foundation/common/EuAudioType.h"
#include "foundation/common/MonoBaseSingleton.h"
#include "foundation/flow/EuScene.h"
#include "foundation/pools/Spawner.h"
#include "levels/EuGameState.h"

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

    // The level's pools; made by the level's set-up.
    std::unique_ptr<Spawner> m_oSpawner;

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
