/*
 * Plays a level made of numbered steps, whose tasks and items are read from text records. The
 * constructor has each record passed to ParseLevelData, which files it under its step in
 * m_dictTaskCompelteState; that map owns the states, and m_oCurSceneTaskState only points into it.
 * InitLevelData sets that pointer and ShiftScene moves it on, and most later calls do nothing
 * while it is null. m_iCurStepIndex counts from 0 but the map's keys count from 1, hence the + 1
 * at each lookup. WhyUnplayable builds the same object just to check the files.
 */
#include "levels/NormalModeLevel.h"

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogHush.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/common/TextNumber.h"
#include "foundation/flow/LoadedScene.h"
#include "foundation/pools/EuSpawnType.h"
#include "foundation/screens/UIMgr.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/LevelInfoDataTable.h"
#include "foundation/tables/TextTable.h"
#include "hud/display/ControlUI.h"
#include "levels/minigames/BaseSmallGame.h"
#include "levels/tasks/ChatWithNPCTask.h"
#include "levels/tasks/CloseMonitorBySmallGame.h"
#include "levels/tasks/CloseMonitorInBrakeBySmallGame.h"
#include "levels/tasks/KillNPCTask.h"
#include "levels/tasks/OpenDoor.h"
#include "levels/tasks/OpenDoorBySmallGame.h"
#include "levels/tasks/PickUpPerminentToolInCabinetBySmallGame.h"
#include "levels/tasks/PickUpTmpToolInCabinetBySmallGame.h"
#include "levels/tasks/PlaySmallGameTask.h"
#include "levels/tasks/ReachToPosTask.h"
#include "levels/world/ElectricBrake.h"
#include "levels/world/MonitorMoveAnim.h"

using QDX_DATA_TABLE::TextTable;

// The constructor for a level that is really played: it counts the entry and resets the play data.
NormalModeLevel::NormalModeLevel(int levelIndex) : NormalModeLevel(levelIndex, false) {}

// levelIndex counts from 0 and m_iLevelId from 1, so index 4 is level 5. With onlyAsking set, the
// records are read and checked, but no entry is saved and no play data is reset.
NormalModeLevel::NormalModeLevel(int levelIndex, bool onlyAsking) : m_iLevelId(levelIndex + 1) {
    m_bOnlyAsking = onlyAsking;
    if (!onlyAsking) GameDataMgr::GetInstance()->SaveEnterTimes(levelIndex);
    Init(1, m_iLevelId, [this](int stepID, std::string_view chunk) { ParseLevelData(stepID, chunk); });
    // A step whose records hold items only is done at once; one without a single record is a display
    // file lost or cut before its records, which would end the step as soon as it began.
    for (int step = 1; m_strRefusedFile.empty() && step <= m_iMaxStep; ++step) {
        // StateOfStep makes an entry for the first readable record, item or task, so a missing key
        // means that the step got none.
        if (m_dictTaskCompelteState.contains(step)) continue;
        std::string file = DisplayFilePath(1, m_iLevelId, step);
        // The lookup takes the path without its last four characters, while the refusal names the
        // whole path. Whether the resource exists decides only which reason is given.
        const bool there = engine::Resources::Exists(file.substr(0, file.size() - 4));
        RefuseFile(file, there ? "gives its step no step record" : "is missing");
    }
    // Has to follow Init, since ParseLevelData fills m_listNamedRecord during it.
    CheckNamedRecords();
    if (!onlyAsking) ResetLevelData();
}

// Reads the level into a temporary object that is dropped on return, so asking leaves no entry
// count behind. levelId counts from 1 and the constructor from 0: level 5 goes in as 4 and becomes
// 5 again.
std::string NormalModeLevel::WhyUnplayable(int levelId, bool aloud) {
    // The tables and the save are read once, so they are read here, where their lines are heard.
    GameDataMgr::GetInstance();
    // Declared before the level so that it outlives it: with aloud false, the hush covers the
    // reading, the check and the destruction of the temporary level.
    std::optional<engine::LogHush> hush;
    if (!aloud) hush.emplace();
    const NormalModeLevel files(levelId - 1, true);
    return files.Unplayability(1, levelId);
}

NormalModeLevel::~NormalModeLevel() = default;

// The level's time limit from the table, or 0 when the table or the level's row is not there.
float NormalModeLevel::LimitTime() const {
    const auto* table = GameDataMgr::GetInstance()->m_oLevelInfoTable.get();
    const auto* row = table ? table->Item(m_iLevelId) : nullptr;
    return row ? static_cast<float>(row->m_iLimitTime) : 0.0f;
}

// Puts the play data back to the start of step 1. The parsed step states are not touched, and of
// the picked-up weapons only the flags are cleared, not their ids and levels.
void NormalModeLevel::ResetLevelData() {
    m_bShowLevleInfoFlag = true;
    m_iCurStepIndex = 0;
    if (!m_listStepData.empty() && !m_listStepData[0]->m_listBornPos.empty()) {
        m_vtBornPos = m_listStepData[0]->m_listBornPos[0];
        m_vtBornEuler = m_listStepData[0]->m_listBornEuler[0];
    }
    m_iTargetDoorID = -1;
    m_fLeftTime = LimitTime();
    m_bIsCompleteTask = false;
    m_bPickedUpMeleeWeapon = false;
    m_bPickedUpRangedWeapon = false;
    m_iKeyCount = 0;
    m_iAccessCardCount = 0;
    m_iMapPaperCount = 0;
    // Allows AdjustLevelTimeByLevel its one change again.
    m_bAdjustLevelTimeBySkill = true;
}

namespace {

// An item's content, numbers cut at '_' (a count, an amount, a weapon and its bullets, a camera's sweep):
// each within what a pick-up can hold, and a camera's height within the level. A camera's angle, reach and
// pace are taken as written: a pace below nothing sweeps its clip backwards.
bool ItemContentReads(int act, std::string_view content, std::string& why) {
    constexpr int kMonitor = 6;
    constexpr int kMonitorHeight = 3;
    int index = 0;
    for (std::string_view part : TextTable::Split(content, '_')) {
        // An empty part is passed over without being counted, so index numbers the filled parts
        // only: in "1__2" the 2 has index 1.
        if (part.empty()) continue;
        // Only the fourth filled part of a camera's content is held to the position range; other
        // parts, and other items' fourth parts, use the table range.
        const engine::NumberRange& range = act == kMonitor && index == kMonitorHeight
                                               ? engine::Ranges::kPosition
                                               : engine::Ranges::kTableNumber;
        float value = 0;
        if (!TextNumber::ToFloat(part, value, range, &why)) return false;
        ++index;
    }
    return true;
}

// A record as a log line shows it: long ones are cut.
std::string Excerpt(std::string_view record) {
    // A record of exactly 80 characters stays whole; one of 81 becomes its first 80 and three
    // dots.
    constexpr size_t kMax = 80;
    return record.size() <= kMax ? std::string(record) : std::string(record.substr(0, kMax)) + "...";
}

}  // namespace

// Finds or makes the step's state. The reference is to the map's own slot, so filling it stores
// the new state, and the returned pointer stays owned by the map.
SceneTaskCompleteState* NormalModeLevel::StateOfStep(int stepID) {
    std::unique_ptr<SceneTaskCompleteState>& state = m_dictTaskCompelteState[stepID];
    if (!state) state = std::make_unique<SceneTaskCompleteState>();
    return state.get();
}

// Reads one record: id, act, content, x, y, z, and for an item three angles more. Ids above 100
// are items and the rest are tasks, so 100 is a task with six fields and 101 an item that needs
// nine.
void NormalModeLevel::ParseLevelData(int stepID, std::string_view chunk) {
    // The chunk must still carry STEP_DATA_PREFIX: cutting more characters than a view holds is
    // undefined.
    chunk.remove_prefix(std::string_view(STEP_DATA_PREFIX).size());
    if (chunk.empty()) return;
    std::vector<std::string_view> f = TextTable::Split(chunk, ',');
    namespace B = engine::Ranges;
    int id = 0, act = 0;
    engine::Vector3 pos, euler;
    std::string why;
    // The size test comes first, so the short-circuit keeps the later terms from indexing fields
    // that are not there.
    bool ok = f.size() >= 6 && TextNumber::ToInt(f[0], id) && TextNumber::ToInt(f[1], act) &&
              TextNumber::ToFloat(f[3], pos.x, B::kPosition, &why) &&
              TextNumber::ToFloat(f[4], pos.y, B::kPosition, &why) &&
              TextNumber::ToFloat(f[5], pos.z, B::kPosition, &why);
    if (ok && id > 100)
        ok = f.size() >= 9 && TextNumber::ToFloat(f[6], euler.x, B::kAngle, &why) &&
             TextNumber::ToFloat(f[7], euler.y, B::kAngle, &why) &&
             TextNumber::ToFloat(f[8], euler.z, B::kAngle, &why) && ItemContentReads(act, f[2], why);
    // Leaves before StateOfStep is called, so a step whose records are all malformed gets no state
    // and the constructor refuses its file.
    if (!ok) {
        engine::Log::Error(ReadingFile() + "bad step record, skipped: " + std::string(chunk) +
                           (why.empty() ? "" : " (" + why + ")"));
        return;
    }
    SceneTaskCompleteState* state = StateOfStep(stepID);
    const std::string& reading = ReadingFile();
    // ReadingFile() is used as the lead-in of log lines; its last two characters are cut here to
    // keep the bare name. The size test stops the unsigned subtraction from wrapping on a shorter
    // text.
    NamedRecord named{reading.substr(0, reading.size() < 2 ? 0 : reading.size() - 2),
                      stepID,
                      id,
                      act,
                      std::string(f[2]),
                      Excerpt(chunk)};
    if (id > 100) {
        m_listNamedRecord.push_back(std::move(named));
        SceneTaskCompleteState::GenerateItemDataInfo item;
        item.m_iId = id;
        item.m_iActId = act;
        // Copied into a string because f[2] is only a view into the chunk.
        item.m_strContent = std::string(f[2]);
        item.m_vtPos = pos;
        item.m_vtEuler = euler;
        state->m_listItemDataInScene.push_back(std::move(item));
        return;
    }
    std::unique_ptr<StepTask> task = CreateTask(act, f[2], pos);
    // An unknown act is logged and dropped before the record is listed, so m_listNamedRecord holds
    // only records that gave an item or a task.
    if (!task) {
        engine::Log::Error(ReadingFile() + "not deal step task type " + std::to_string(act) + ", skipped");
        return;
    }
    m_listNamedRecord.push_back(std::move(named));
    if (state->m_dictStepTask.contains(id))
        engine::Log::Error(reading + "task " + std::to_string(id) + " of step " + std::to_string(stepID) +
                           " is read again, and the earlier record is dropped: " + Excerpt(chunk));
    // For a repeated id the later record wins, and the assignment destroys the earlier task.
    state->m_dictStepTask[id] = std::move(task);
    // Keeps the highest task id whatever the order of the records: 3, 1, 2 gives 3. Item ids never
    // reach this line.
    if (id > state->m_iLastSmallStepId) state->m_iLastSmallStepId = id;
}

// Maps the record's act to its task class and hands the content on unparsed. An act without a case
// gives null, which ParseLevelData reports, so a new task type needs its case here.
std::unique_ptr<StepTask> NormalModeLevel::CreateTask(int act, std::string_view content,
                                                      const engine::Vector3& pos) {
    switch (static_cast<EuStepTaskType>(act)) {
        case EuStepTaskType::eu_reach_point:
            return std::make_unique<ReachToPosTask>(content, pos);
        case EuStepTaskType::eu_kill_groupai:
            return std::make_unique<KillNPCTask>(content, pos);
        case EuStepTaskType::eu_chat_with_npc:
            return std::make_unique<ChatWithNPCTask>(content, pos);
        case EuStepTaskType::eu_play_small_game:
            return std::make_unique<PlaySmallGameTask>(content, pos);
        case EuStepTaskType::eu_enter_door:
            return std::make_unique<OpenDoor>(content, pos);
        case EuStepTaskType::eu_open_door_by_small_game:
            return std::make_unique<OpenDoorBySmallGame>(content, pos);
        case EuStepTaskType::eu_close_monitor_in_brake_play_small_game:
            return std::make_unique<CloseMonitorInBrakeBySmallGame>(content, pos);
        case EuStepTaskType::eu_close_monitor_by_play_small_game:
            return std::make_unique<CloseMonitorBySmallGame>(content, pos);
        case EuStepTaskType::eu_play_small_game_open_boxcabinet_tmpprop:
            return std::make_unique<PickUpTmpToolInCabinetBySmallGame>(content, pos);
        case EuStepTaskType::eu_play_small_game_open_boxcabinet_perminenttool:
            return std::make_unique<PickUpPerminentToolInCabinetBySmallGame>(content, pos);
        default:
            return nullptr;
    }
}

void NormalModeLevel::InitLevelData() {
    // A step without tasks still gets a task state: it is done at once.
    m_oCurSceneTaskState = StateOfStep(m_iCurStepIndex + 1);
    m_oCurSceneTaskState->InitData();
}

// Time runs down even when no step state is set, but no longer once the level is complete. The
// early return also keeps the end screen from being asked for twice.
void NormalModeLevel::UpdateLevelData(bool isDecreaseTime) {
    if (m_bIsCompleteTask) return;
    if (isDecreaseTime) m_fLeftTime -= engine::Time::deltaTime();
    if (!m_oCurSceneTaskState) return;
    // UpdateLvelData stands first so that the tasks are updated in every step, not just the last.
    // With three steps, the level can end only at index 2.
    if (m_oCurSceneTaskState->UpdateLvelData() && m_iCurStepIndex + 1 == m_iMaxStep) {
        m_bIsCompleteTask = true;
        if (UIMgr* ui = UIMgr::GetInstance())
            ui->ActiveEndUI(false, m_oCurSceneTaskState->GetDelayShowUITime());
    }
}

// The base goes first, and the code below works with the step index as the base leaves it.
void NormalModeLevel::ShiftScene(EuScene targetScene, int targetDoorId) {
    BaseLevel::ShiftScene(targetScene, targetDoorId);
    // Without a door to come in by (its line named one the scene lacks) the step's own born point.
    if (const StepData* step = GetCurStep(); step && targetDoorId == -1 && !step->m_listBornPos.empty()) {
        m_vtBornPos = step->m_listBornPos[0];
        m_vtBornEuler = step->m_listBornEuler[0];
    }
    // A plain find, so no state is made for a step without one; the pointer then stays on the
    // previous state.
    auto it = m_dictTaskCompelteState.find(m_iCurStepIndex + 1);
    if (it != m_dictTaskCompelteState.end()) m_oCurSceneTaskState = it->second.get();
}

// Going from 0 to 1 while the HUD can prompt returns without touching the widget; going from 2 to
// 1 shows the 1 at once.
void NormalModeLevel::ShowToolCount(int spawnType, int value, int oldValue) {
    ControlUI* hud = ControlUI::GetInstance();
    if (!hud) return;
    // A free pick-up prompt brings the first one to its widget; any other change shows at once, a
    // door's use that leaves one included.
    if (value == 1 && oldValue == 0 && hud->CanPromptPickUp()) return;
    hud->PickUpTmpItem(static_cast<EuSpawnType>(spawnType), value);
}
// The old count is kept before it is overwritten, as ShowToolCount needs both to tell a first
// pick-up from a use. The two setters below work the same way.
void NormalModeLevel::SetKeyCount(int value) {
    const int old = m_iKeyCount;
    m_iKeyCount = value;
    ShowToolCount(static_cast<int>(EuSpawnType::eu_key), value, old);
}
void NormalModeLevel::SetAccessCardCount(int value) {
    const int old = m_iAccessCardCount;
    m_iAccessCardCount = value;
    ShowToolCount(static_cast<int>(EuSpawnType::eu_accesscard), value, old);
}
void NormalModeLevel::SetMappaperCount(int value) {
    const int old = m_iMapPaperCount;
    m_iMapPaperCount = value;
    ShowToolCount(static_cast<int>(EuSpawnType::eu_mappaper), value, old);
}

// The id is listed even without a current state. In the current step, the first item with that id
// is then marked as no longer to be created in the scene.
void NormalModeLevel::PickedItem(int id) {
    m_listPickedItem.push_back(id);
    if (!m_oCurSceneTaskState) return;
    for (auto& item : m_oCurSceneTaskState->m_listItemDataInScene)
        if (item.m_iId == id) {
            item.m_bCreateInScene = false;
            return;
        }
}

// The state is kept with the current step; without one, nothing is recorded.
void NormalModeLevel::RecordDoorState(int doorId, EuDoorType type) {
    if (StepData* step = GetCurStep()) step->RecordDoorState(doorId, type);
}

// Matches on the door's m_iFromDoorId; the first match is returned, and null when there is none.
const SceneDoorData* NormalModeLevel::GetDoorData(int doorId) const {
    for (const SceneDoorData& door : GetDoorList())
        if (door.m_iFromDoorId == doorId) return &door;
    return nullptr;
}

// Stops the checks of the current step's monitors only; Resume is its counterpart. Handles whose
// monitor is gone give null and are passed over.
void NormalModeLevel::Pause() {
    if (!m_oCurSceneTaskState) return;
    for (const auto& handle : m_oCurSceneTaskState->m_listMonitor)
        if (MonitorMoveAnim* monitor = handle.Get()) monitor->StopCheck();
}

void NormalModeLevel::Resume() {
    if (!m_oCurSceneTaskState) return;
    for (const auto& handle : m_oCurSceneTaskState->m_listMonitor)
        if (MonitorMoveAnim* monitor = handle.Get()) monitor->BeginCheck();
}

// Gives null for a negative index, one past the end, or a monitor that no longer exists. The
// negative case is ruled out before the list is indexed.
MonitorMoveAnim* NormalModeLevel::GetMonitor(int index) const {
    if (!m_oCurSceneTaskState || index < 0) return nullptr;
    const auto& monitors = m_oCurSceneTaskState->m_listMonitor;
    return index < static_cast<int>(monitors.size()) ? monitors[index].Get() : nullptr;
}

// Compares squared distances, so 0.01 stands for 0.1 units: a brake 0.05 away gives 0.0025 and
// matches, one 0.2 away gives 0.04 and does not.
bool NormalModeLevel::IsExistBrakeInCurPos(const engine::Vector3& pos) const {
    if (!m_oCurSceneTaskState) return false;
    for (const auto& handle : m_oCurSceneTaskState->m_listElectricBrake)
        if (ElectricBrake* brake = handle.Get())
            if ((brake->transform()->position() - pos).sqrMagnitude() < 0.01f) return true;
    return false;
}

void NormalModeLevel::ResetDataAfterRevive() {
    // The table's full limit again; the factor of AdjustLevelTimeByLevel is not applied here.
    m_fLeftTime = LimitTime();
    // The scene's last mini-game is won: an open one at once, a lost one reported again as won, so
    // that a lock lost before the death no longer bars the way. A won one is not reported twice.
    if (BaseSmallGame* game = BaseSmallGame::GetInstance()) game->WinOnRevive();
    // A monitor that caught the player is switched off.
    if (m_oCurSceneTaskState)
        for (const auto& handle : m_oCurSceneTaskState->m_listMonitor)
            if (MonitorMoveAnim* monitor = handle.Get(); monitor && monitor->IsCapturePlayer())
                monitor->gameObject()->SetActive(false);
}

void NormalModeLevel::PickMeleeWeapon(int id, int level) {
    m_bPickedUpMeleeWeapon = true;
    m_iMeleeWeaponId = id;
    m_iMeleeWeaponLevel = level;
}

// A later pick replaces the weapon and its bullets as a whole; the bullet count is set, not added
// to.
void NormalModeLevel::PickRangedWeapon(int id, int level, int bulletId, int bulletCount) {
    m_bPickedUpRangedWeapon = true;
    m_iRangedWeaponId = id;
    m_iRangedWeaponLevel = level;
    m_iBulletId = bulletId;
    m_iBulletCount = bulletCount;
}

// Reading clears the flag: the first call after ResetLevelData gives true, and later ones false
// until the next reset.
bool NormalModeLevel::IsShowLevelInfoUI() {
    bool show = m_bShowLevleInfoFlag;
    m_bShowLevleInfoFlag = false;
    return show;
}

// Scales the time still left, once per reset: 200 seconds with a buff of 1.5 become 300, and a
// second call changes nothing.
void NormalModeLevel::AdjustLevelTimeByLevel(float buff) {
    if (!m_bAdjustLevelTimeBySkill) return;
    m_bAdjustLevelTimeBySkill = false;
    m_fLeftTime *= buff;
}

// Also true when there is no current state or when the loaded scene is not the step's own.
// Otherwise it makes the same UpdateLvelData call as UpdateLevelData, so asking runs the tasks'
// update instead of reading a stored result.
bool NormalModeLevel::IsCompleteCurLevelAllSubTask() {
    if (!m_oCurSceneTaskState) return true;
    if (GetSceneType() != LoadedScene::g_euCurScene) return true;
    return m_oCurSceneTaskState->UpdateLvelData();
}
