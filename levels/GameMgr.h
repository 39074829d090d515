#pragma once
// Stands in for the in-level manager until the levels issue builds it: the current-scene static the
// scene flow writes, a game state that the pause and resume calls switch, and the mini-game flag.
#include "engine/core/TypeRegistry.h"
#include "foundation/common/MonoBaseSingleton.h"
#include "foundation/flow/EuScene.h"
#include "levels/EuGameState.h"

class GameMgr : public MonoBaseSingleton<GameMgr> {
  public:
    // The scene that is loaded or being loaded.
    static inline EuScene g_euCurScene = EuScene::eu_default;

    EuGameState m_euGameState = EuGameState::eu_default;

    // True while a mini-game screen is open; the NPCs stand still meanwhile.
    bool GetExecuteSmallGame() const { return m_bExecuteSmallGame; }
    void SetExecuteSmallGame(bool value) { m_bExecuteSmallGame = value; }

    void SetPauseState() {
        if (m_euGameState != EuGameState::eu_pause) m_euGameState = EuGameState::eu_pause;
    }
    void SetRunResume() {
        if (m_euGameState != EuGameState::eu_running) m_euGameState = EuGameState::eu_running;
    }
    static void Register() { engine::TypeBuilder<GameMgr>("GameMgr"); }

  private:
    bool m_bExecuteSmallGame = false;
};
