#include "levels/SceneTaskCompleteState.h"

#include "foundation/stores/GameDataMgr.h"
#include "levels/NormalModeLevel.h"
#include "levels/tasks/StepTask.h"
#include "menus/DailyTaskProgressMgr.h"

SceneTaskCompleteState::SceneTaskCompleteState() = default;
SceneTaskCompleteState::~SceneTaskCompleteState() = default;

void SceneTaskCompleteState::InitData() {
    m_iTaskEndFadeTime = 2;
    auto it = m_dictStepTask.find(m_iCurSmallTaskStepId);
    if (it != m_dictStepTask.end()) {
        m_oCurStepTask = it->second.get();
        m_iTaskEndFadeTime = m_oCurStepTask->m_iTaskEndFadeTime;
    }
    CreateSceneItme();
    if (m_oCurStepTask && !m_oCurStepTask->IsCompleteTask()) m_oCurStepTask->TriggerTask(this);
}

void SceneTaskCompleteState::CreateSceneItme() {
    bool firstPlacement = !m_listStepTask;
    if (firstPlacement) m_listStepTask = std::make_unique<std::vector<std::unique_ptr<StepTask>>>();
    for (const GenerateItemDataInfo& item : m_listItemDataInScene) {
        if (!item.m_bCreateInScene) continue;
        // The pick-ups, brake boxes and monitors come with the world's fixtures; a task act code
        // makes a side task on the first placement.
        if (!firstPlacement) continue;
        std::unique_ptr<StepTask> task =
            NormalModeLevel::CreateTask(item.m_iActId, item.m_strContent, item.m_vtPos);
        if (!task) continue;
        task->SetToNoMainTask();
        m_listStepTask->push_back(std::move(task));
    }
    for (std::unique_ptr<StepTask>& task : *m_listStepTask)
        if (task) task->TriggerTask(this);
}

bool SceneTaskCompleteState::UpdateLvelData() {
    if (m_listStepTask)
        for (std::unique_ptr<StepTask>& task : *m_listStepTask)
            if (task && task->UpdateTaskState()) task.reset();
    bool done = true;
    if (m_oCurStepTask) {
        m_oCurStepTask->UpdateTaskState();
        done = m_oCurStepTask->IsCompleteTask();
    }
    if (!done) return m_bFinishAllTask;
    if (m_iLastSmallStepId != 0 && m_iLastSmallStepId != m_iCurSmallTaskStepId)
        TriggerNextTask();
    else
        m_bFinishAllTask = true;
    return m_bFinishAllTask;
}

void SceneTaskCompleteState::TriggerNextTask() {
    if (m_iCurSmallTaskStepId >= m_iLastSmallStepId) return;
    ++m_iCurSmallTaskStepId;
    auto it = m_dictStepTask.find(m_iCurSmallTaskStepId);
    // A gap in the numbers leaves no current task: the step is then done.
    m_oCurStepTask = it != m_dictStepTask.end() ? it->second.get() : nullptr;
    if (!m_oCurStepTask) return;
    m_oCurStepTask->TriggerTask(this);
    m_iTaskEndFadeTime = m_oCurStepTask->m_iTaskEndFadeTime;
}

void SceneTaskCompleteState::CloseMonitor() {
    if (!m_bEnableAllMonitor) return;
    m_bEnableAllMonitor = false;
    GameDataMgr* data = GameDataMgr::GetInstance();
    data->SetCloseMonitorTimes(data->GetCloseMonitorTimes() + 1);
    if (data->m_oDailyTaskMgr)
        data->m_oDailyTaskMgr->SetCloseMonitorTimes(data->m_oDailyTaskMgr->GetCloseMonitorTimes() + 1);
}
