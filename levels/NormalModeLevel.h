#pragma once
// A story level: its steps' task states, the clock counted down from the level's time limit, the
// temporary tools the player carries through it, and the end once the last step's tasks are done.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "levels/SceneTaskCompleteState.h"
#include "levels/level/BaseLevel.h"

class MonitorMoveAnim;
class StepTask;

class NormalModeLevel : public BaseLevel {
  public:
    // The story level of id levelIndex + 1.
    explicit NormalModeLevel(int levelIndex);
    ~NormalModeLevel() override;
    // Why story level levelId cannot be played, read from its files as the level reads them (steps
    // without a single step record included), or empty; the entry is not counted and nothing stops.
    // Quiet unless `aloud`, as the launch that may follow tells of each record it skips.
    static std::string WhyUnplayable(int levelId, bool aloud = false);

    void ResetLevelData();
    void ParseLevelData(int stepID, std::string_view chunk);
    void InitLevelData() override;
    void UpdateLevelData(bool isDecreaseTime) override;
    void ShiftScene(EuScene targetScene, int targetDoorId) override;

    // The task of act code act, or null for a code that is not a task kind.
    static std::unique_ptr<StepTask> CreateTask(int act, std::string_view content,
                                                const engine::Vector3& pos);

    int GetKeyCount() const { return m_iKeyCount; }
    void SetKeyCount(int value);
    int GetAccessCardCount() const { return m_iAccessCardCount; }
    void SetAccessCardCount(int value);
    int GetMappaperCount() const { return m_iMapPaperCount; }
    void SetMappaperCount(int value);

    // Marks the scene item as picked (not placed again) and notes the id.
    void PickedItem(int id);
    std::vector<int> m_listPickedItem;  // ids picked this run, in order
    void RecordDoorState(int doorId, EuDoorType type);
    // The current step's door record of that door, or null.
    const SceneDoorData* GetDoorData(int doorId) const;
    // The current step's monitors stop or start watching.
    void Pause();
    void Resume();
    // The current step's index-th monitor, or null.
    MonitorMoveAnim* GetMonitor(int index) const;
    // A brake box of the current step stands within 0.1 of the point.
    bool IsExistBrakeInCurPos(const engine::Vector3& pos) const;
    void ResetDataAfterRevive();
    void PickMeleeWeapon(int id, int level);
    void PickRangedWeapon(int id, int level, int bulletId, int bulletCount);
    bool IsShowLevelInfoUI();
    void AdjustLevelTimeByLevel(float buff);
    bool IsCompleteCurLevelAllSubTask();
    // The level-information time limit of this level, seconds.
    float LimitTime() const;

    std::map<int, std::unique_ptr<SceneTaskCompleteState>> m_dictTaskCompelteState;
    SceneTaskCompleteState* m_oCurSceneTaskState = nullptr;
    int m_iLevelId = 0;  // 1 to 30
    bool m_bPickedUpMeleeWeapon = false;
    int m_iMeleeWeaponId = 0;
    int m_iMeleeWeaponLevel = 0;
    bool m_bPickedUpRangedWeapon = false;
    int m_iRangedWeaponId = 0;
    int m_iRangedWeaponLevel = 0;
    int m_iBulletId = 0;  // 301 to 305
    int m_iBulletCount = 0;
    int m_iKeyCount = 0;
    int m_iAccessCardCount = 0;
    int m_iMapPaperCount = 0;
    bool m_bShowLevleInfoFlag = true;
    bool m_bAdjustLevelTimeBySkill = false;

  private:
    NormalModeLevel(int levelIndex, bool onlyAsking);
    SceneTaskCompleteState* StateOfStep(int stepID);
    // A step record as read, for the checks of what it names once every file of the level is read.
    struct NamedRecord {
        std::string m_strFile;
        int m_iStep = 0;
        int m_iId = 0;
        int m_iAct = 0;
        std::string m_strContent;
        std::string m_strText;
    };
    std::vector<NamedRecord> m_listNamedRecord;
    // Tells each record naming a group, door, cabinet, brake box, game, tool, conversation or piece
    // of equipment that is not there; a main task doing so refuses the level, as its step cannot be done.
    void CheckNamedRecords();
    void ShowToolCount(int spawnType, int value, int oldValue);
};
