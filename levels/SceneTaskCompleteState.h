#pragma once
// The task state of one story step: its numbered tasks run one after the other, its side tasks beside
// them, and its scene-item records are placed on each visit until picked up.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class ElectricBrake;
class MonitorMoveAnim;
class StepTask;

class SceneTaskCompleteState {
  public:
    // One scene-item record (id above 100).
    class GenerateItemDataInfo {
      public:
        int m_iId = 0;
        int m_iActId = 0;
        std::string m_strContent;
        engine::Vector3 m_vtPos;
        engine::Vector3 m_vtEuler;     // degrees
        bool m_bCreateInScene = true;  // false once picked up
    };

    SceneTaskCompleteState();
    ~SceneTaskCompleteState();

    // A weapon item lies as its act says, a melee weapon (act 9) or a gun (act 10): one of the other
    // kind, or no weapon of the game, would be carried in the wrong hand, and is not placed.
    static bool IsWeaponOfItemAct(int act, int weaponId);

    // Sets up the step in its scene: the current task, the items, and the task's trigger.
    void InitData();
    // True once every task of the step is done.
    bool UpdateLvelData();
    void TriggerNextTask();
    void CreateSceneItme();

    float GetDelayShowUITime() const { return m_iTaskEndFadeTime; }
    bool IsLastTask() const { return m_iCurSmallTaskStepId == m_iLastSmallStepId; }
    bool IsCompleteAllStepTask() const {
        return m_iLastSmallStepId == 0 || m_iLastSmallStepId == m_iCurSmallTaskStepId;
    }
    // Switches the step's monitors off for good: they are not placed again.
    void CloseMonitor();
    // The placed brake box with that id, or null.
    ElectricBrake* GetBrakeById(int id) const;

    bool m_bFinishAllTask = false;
    int m_iCurSmallTaskStepId = 1;
    float m_iTaskEndFadeTime = 2;  // seconds
    StepTask* m_oCurStepTask = nullptr;
    int m_iLastSmallStepId = 0;
    std::map<int, std::unique_ptr<StepTask>> m_dictStepTask;
    std::vector<engine::Handle<ElectricBrake>> m_listElectricBrake;  // placed in the scene this visit
    std::vector<engine::Handle<MonitorMoveAnim>> m_listMonitor;
    bool m_bEnableAllMonitor = true;
    // Side tasks; an entry empties once its task is done. Made at the step's first placement.
    std::unique_ptr<std::vector<std::unique_ptr<StepTask>>> m_listStepTask;
    std::vector<GenerateItemDataInfo> m_listItemDataInScene;
    engine::Vector3 itemPosOff{0, 0.5f, 0};

  private:
    // Places one item record by its act code; false for a code that places no item.
    bool PlaceItem(const GenerateItemDataInfo& item);
};
