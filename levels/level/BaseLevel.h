#pragma once
// One level's layout read from its three level files, and its running position: the current step
// (one scene each), the clock and the player's health carried between scenes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/flow/EuScene.h"
#include "levels/SceneDoorData.h"
#include "levels/world/SceneDoorTargets.h"

class Group;

class BaseLevel {
  public:
    // One step: one scene of the level.
    class StepData {
      public:
        StepData();
        ~StepData();
        std::vector<engine::Vector3> m_listBornPos;
        std::vector<engine::Vector3> m_listBornEuler;  // parallel to the positions, degrees
        std::vector<std::unique_ptr<Group>> m_listGroup;
        std::string m_strSceneName;
        std::vector<SceneDoorData> m_listDoorData;

        // A door opened by a tool or a mini-game stays usable, with its new lock, on the next visit.
        void RecordDoorState(int doorId, EuDoorType doorType);
    };
    // Receives the display files' "prefixStepData," chunks with their 1-based step number.
    using ParaseOtherData = std::function<void(int stepID, std::string_view record)>;

    static constexpr const char* LEVEL_DATA_FOLDER = "Data/QDX_LevelData/";
    static constexpr const char* STEP_DATA_PREFIX = "prefixStepData,";
    static constexpr int STORY_CHAPTER = 1;  // the survival map is chapter 0

    BaseLevel();
    virtual ~BaseLevel();

    virtual void UpdateLevelData(bool /*isDecreaseTime*/) {}
    virtual void InitLevelData() {}
    virtual void ShiftScene(EuScene targetScene, int targetDoorId);

    void Init(int chapterID, int levelID, const ParaseOtherData& handler);
    // False when the group file is missing: such a level cannot be played.
    bool LoadGroupData(int chapter, int level);
    void LoadDisplayData(int chapter, int level, int step, StepData& stepData,
                         const ParaseOtherData& handler);
    void LoadDoorData(int chapter, int level);
    // The readers over a text in memory; each gives the records it took.
    int ParseGroupText(std::string_view text);
    int ParseDisplayText(std::string_view text, int step, StepData& stepData, const ParaseOtherData& handler);
    // A door line in or to a scene the game does not hold, or with an unknown lock, is skipped with a
    // line naming `file` and the line.
    int ParseDoorText(std::string_view text, std::string_view file = "door file");

    StepData* GetStepData(const std::string& sceneName);
    // The current step, or null when the index is off the list.
    StepData* GetCurStep();
    const StepData* GetCurStep() const;
    // The current step's records; empty off the list.
    const std::vector<std::unique_ptr<Group>>& GetGroupList() const;
    const std::vector<SceneDoorData>& GetDoorList() const;
    EuScene GetSceneType() const;
    // An unknown name logs "NOT DEAL SCENE NAME" with the name and the file it came from, if given.
    static EuScene GetSceneTypeFromName(std::string_view name, std::string_view file = {});
    // A scene the game holds, or none ("" and "canteen": a door there leads nowhere).
    static bool IsSceneName(std::string_view name);
    // One of the level's steps is played in the scene.
    bool IsStepScene(EuScene scene) const;
    // The first 0-based step of the level that no door leads to from the first step's scene; -1 for none.
    int FirstUnreachableStep() const;

    int GetRemainingTime() const { return static_cast<int>(m_fLeftTime); }
    bool IsCompleteTask() const { return m_bIsCompleteTask; }
    float GetCurHp(float initHp);
    void SaveCurPlayerHP(float hp) { m_fPlayerHp = hp; }
    // The level's group file was there and named at least one scene.
    bool HasLevelFiles() const { return m_bHasGroupFile && m_iMaxStep > 0; }
    // The first of the level's files refused, with why ("<file> holds no record ..."): there but gave
    // no record (empty, or every line refused), a group file naming a scene that does not exist, a
    // story door file leaving a step no door leads to, or a story step without a single step record.
    // A level with one cannot be won. Empty when none was refused.
    const std::string& RefusedLevelFile() const { return m_strRefusedFile; }
    // The group file the steps, their groups and NPC ids were read from.
    const std::string& GroupFile() const { return m_strGroupFile; }
    // Why level `level` of `chapter` cannot be played, as words to follow the level's name ("has no level
    // files (...)", "cannot be played: ... holds no record ..."), read from its files alone; empty when it
    // can. Reading them only to ask does not stop the run, and tells of no record it skips unless
    // `aloud`: the launch that may follow tells of them.
    static std::string WhyUnplayable(int chapter, int level, bool aloud = false);

    float m_fLeftTime = 0;  // seconds, may go below 0
    bool m_bInitHp = false;
    float m_fPlayerHp = 0;
    bool m_bIsCompleteTask = false;
    std::vector<std::unique_ptr<StepData>> m_listStepData;
    engine::Vector3 m_vtBornPos;
    engine::Vector3 m_vtBornEuler;  // degrees
    int m_iCurStepIndex = 0;        // 0-based
    int m_iMaxStep = 0;
    int m_iTargetDoorID = -1;  // 1-based door of the next scene; -1 = the born point

    // The display file of 1-based step `step`, and the level's group and door files.
    static std::string DisplayFilePath(int chapter, int level, int step);
    static std::string GroupFilePath(int chapter, int level);
    static std::string DoorFilePath(int chapter, int level);
    // "<file>: " while one of the level's files is read, for the lines about its bad records; empty for
    // a text read from memory.
    const std::string& ReadingFile() const { return m_strReadingFile; }

  protected:
    // Refuses a level file, which stops the run (see RefusedLevelFile) unless the files are only read
    // to ask whether the level can be played.
    void RefuseFile(const std::string& file, const std::string& why);
    // WhyUnplayable's words for the files this object read.
    std::string Unplayability(int chapter, int level) const;
    // The scene's registry as its file holds it, read once for all the level's checks.
    const SceneRegistry& RegistryOf(EuScene scene);

    bool m_bHasGroupFile = false;
    bool m_bOnlyAsking = false;  // read to ask WhyUnplayable: a refused file stops nothing
    std::string m_strRefusedFile;
    std::string m_strGroupFile;  // where the steps' scene names came from
    std::string m_strReadingFile;
    std::map<EuScene, SceneRegistry> m_dictSceneRegistry;

  private:
    void NoteEmptyFile(const std::string& path, int records);
};
