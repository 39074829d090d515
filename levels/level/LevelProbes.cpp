#include "levels/level/LevelProbes.h"

#include <algorithm>
#include <string>

#include "engine/core/Probes.h"
#include "foundation/common/EuLevelMode.h"
#include "foundation/stores/GameDataMgr.h"
#include "levels/GameMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/SceneTaskCompleteState.h"
#include "levels/SurviveModeLevel.h"
#include "levels/tasks/StepTask.h"

namespace {

bool Story() {
    return GameDataMgr::m_euLevelMode == EuLevelMode::eu_normal_level;
}

// The level being played; null outside a level scene.
BaseLevel* Level() {
    GameDataMgr* data = GameDataMgr::GetInstance();
    if (!GameMgr::GetInstance()) return nullptr;
    return Story() ? static_cast<BaseLevel*>(data->m_oNormalModeLevel.get())
                   : static_cast<BaseLevel*>(data->m_oSurviveModeLevel.get());
}

// Main tasks of the current step not yet done; a survival run has none.
int TasksLeft() {
    if (!Story()) return 0;
    NormalModeLevel* level = GameDataMgr::GetInstance()->m_oNormalModeLevel.get();
    const SceneTaskCompleteState* state =
        level && GameMgr::GetInstance() ? level->m_oCurSceneTaskState : nullptr;
    if (!state || state->m_bFinishAllTask) return 0;
    return static_cast<int>(std::count_if(state->m_dictStepTask.begin(), state->m_dictStepTask.end(),
                                          [](const auto& task) { return !task.second->IsCompleteTask(); }));
}

}  // namespace

void RegisterLevelProbes() {
    engine::Probes::Set("level_state", [] {
        GameMgr* mgr = GameMgr::GetInstance();
        return mgr ? EnumToString(mgr->m_euGameState) : std::string("none");
    });
    engine::Probes::Set("level_mode", [] { return EnumToString(GameDataMgr::m_euLevelMode); });
    engine::Probes::Set("level_step", [] {
        BaseLevel* level = Level();
        return std::to_string(level ? level->m_iCurStepIndex : -1);
    });
    engine::Probes::Set("level_clock", [] {
        BaseLevel* level = Level();
        return std::to_string(level ? std::max(0, level->GetRemainingTime()) : 0);
    });
    // Whole seconds of game time the level has run: how long a survival run has lasted.
    engine::Probes::Set("level_time", [] {
        GameMgr* mgr = GameMgr::GetInstance();
        return std::to_string(mgr ? static_cast<int>(mgr->m_fRunningTime) : 0);
    });
    engine::Probes::Set("level_tasks_left", [] { return std::to_string(TasksLeft()); });
    engine::Probes::Set("evil", [] {
        GameMgr* mgr = GameMgr::GetInstance();
        return std::to_string(mgr ? mgr->GetEvilValue() : 0);
    });
}
