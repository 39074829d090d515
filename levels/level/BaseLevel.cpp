#include "levels/level/BaseLevel.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "characters/Character.h"
#include "engine/core/Log.h"
#include "engine/core/LogHush.h"
#include "engine/core/Resources.h"
#include "engine/core/UnusableResources.h"
#include "engine/math/NumberRange.h"
#include "foundation/common/TextNumber.h"
#include "foundation/flow/SceneInfo.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/TextTable.h"
#include "levels/world/SceneDoorTargets.h"
#include "npc/group/BaseGroup.h"
#include "npc/group/Group.h"

using QDX_DATA_TABLE::TextTable;

namespace {

const std::vector<std::unique_ptr<Group>> kNoGroups;
const std::vector<SceneDoorData> kNoDoors;

// A record as a log line shows it: long ones are cut.
std::string Excerpt(std::string_view record) {
    constexpr size_t kMax = 80;
    return record.size() <= kMax ? std::string(record) : std::string(record.substr(0, kMax)) + "...";
}

// Lines end at a line feed only; the last line needs none.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines = TextTable::Split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// What a skip line adds after the record: the value refused and why.
std::string Why(const std::string& why) {
    return why.empty() ? std::string() : " (" + why + ")";
}

std::string SceneFilePath(EuScene scene) {
    const char* name = SceneInfo::GetSceneName(scene);
    return name ? std::string("Scenes/") + name + ".json" : std::string("its scene");
}

// A group's pace in metres a second. Below nothing it walks away from its path and out of the level.
// A fast group overshoots its point and comes back each frame, so it stays within one frame's step of
// it; past 100,000 m/s that step, on the longest frame a run may take (a second), carries the group
// and its guards out of the physics world's 100,000 m.
constexpr engine::NumberRange kGroupSpeed{0, 100000};
// A door's number within its scene and its state at the start (EuSceneDoorState, 0 to 4).
constexpr engine::NumberRange kDoorId{0, 1000};
constexpr engine::NumberRange kDoorState{0, 4};

}  // namespace

BaseLevel::StepData::StepData() = default;
BaseLevel::StepData::~StepData() = default;

void BaseLevel::StepData::RecordDoorState(int doorId, EuDoorType doorType) {
    for (SceneDoorData& door : m_listDoorData)
        if (door.m_iFromDoorId == doorId) {
            door.m_euOpenType = doorType;
            door.m_euDoorState = EuSceneDoorState::eu_can_use_defalut_close;
            return;
        }
    // A door the files left out is remembered all the same, so it stays unlocked on the next visit.
    SceneDoorData door;
    door.m_iFromDoorId = doorId;
    door.m_euOpenType = doorType;
    door.m_euDoorState = EuSceneDoorState::eu_can_use_defalut_close;
    m_listDoorData.push_back(door);
}

BaseLevel::BaseLevel() = default;
BaseLevel::~BaseLevel() = default;

void BaseLevel::Init(int chapterID, int levelID, const ParaseOtherData& handler) {
    m_listStepData.clear();
    m_strRefusedFile.clear();
    m_iMaxStep = 0;
    m_bHasGroupFile = LoadGroupData(chapterID, levelID);
    for (int s = 1; s <= m_iMaxStep; ++s)
        LoadDisplayData(chapterID, levelID, s, *m_listStepData[s - 1], handler);
    LoadDoorData(chapterID, levelID);
}

std::string BaseLevel::GroupFilePath(int chapter, int level) {
    return std::string(LEVEL_DATA_FOLDER) + "Level_group_" + std::to_string(chapter) + "_" +
           std::to_string(level) + ".txt";
}

std::string BaseLevel::DoorFilePath(int chapter, int level) {
    return std::string(LEVEL_DATA_FOLDER) + "Level_door_" + std::to_string(chapter) + "_" +
           std::to_string(level) + ".txt";
}

int BaseLevel::FirstUnreachableStep() const {
    // Scenes reached from the first step's through the doors, whatever their state: a closed door
    // may be opened by the level's tasks. A door leads where its record says, or without a record
    // where the scene's own trigger does; the scenes' files are read only when the records alone
    // leave a step out.
    if (m_iMaxStep <= 0) return -1;
    auto firstUnreached = [this](bool withTriggers) {
        std::vector<EuScene> reached = {GetSceneTypeFromName(m_listStepData[0]->m_strSceneName)};
        auto reach = [&reached](EuScene scene) {
            if (scene != EuScene::eu_default &&
                std::find(reached.begin(), reached.end(), scene) == reached.end())
                reached.push_back(scene);
        };
        for (size_t next = 0; next < reached.size(); ++next) {
            const EuScene scene = reached[next];
            const std::vector<SceneDoorTarget> own =
                withTriggers ? const_cast<BaseLevel*>(this)->RegistryOf(scene).m_listDoor
                             : std::vector<SceneDoorTarget>();
            for (const std::unique_ptr<StepData>& step : m_listStepData) {
                if (GetSceneTypeFromName(step->m_strSceneName) != scene) continue;
                const std::vector<SceneDoorData>& records = step->m_listDoorData;
                for (const SceneDoorData& door : records) reach(door.m_euTargetScene);
                for (const SceneDoorTarget& trigger : own)
                    if (std::none_of(records.begin(), records.end(), [&](const SceneDoorData& d) {
                            return d.m_iFromDoorId == trigger.m_iDoorId;
                        }))
                        reach(trigger.m_euTargetScene);
            }
        }
        for (int s = 1; s < m_iMaxStep; ++s)
            if (std::find(reached.begin(), reached.end(),
                          GetSceneTypeFromName(m_listStepData[s]->m_strSceneName)) == reached.end())
                return s;
        return -1;
    };
    return firstUnreached(false) < 0 ? -1 : firstUnreached(true);
}

bool BaseLevel::LoadGroupData(int chapter, int level) {
    m_strGroupFile = GroupFilePath(chapter, level);
    std::string path = m_strGroupFile.substr(0, m_strGroupFile.size() - 4);  // the engine finds the extension
    if (!engine::Resources::Exists(path)) {
        engine::Log::Error("LoadGroupData failed : " + std::to_string(chapter) + "  " +
                           std::to_string(level));
        return false;
    }
    std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(path);
    if (!asset) return false;
    m_strReadingFile = path + ".txt: ";
    const int records = ParseGroupText(asset->text);
    m_strReadingFile.clear();
    NoteEmptyFile(path, records);
    // A step in a scene that does not exist (a line cut short, a misspelt name) could never be played.
    for (int s = 0; records > 0 && s < m_iMaxStep; ++s) {
        const std::string& scene = m_listStepData[s]->m_strSceneName;
        if (GetSceneTypeFromName(scene, m_strGroupFile) != EuScene::eu_default) continue;
        RefuseFile(path + ".txt", "names a scene that does not exist: " + Excerpt(scene));
        break;
    }
    return true;
}

void BaseLevel::NoteEmptyFile(const std::string& path, int records) {
    if (records == 0) RefuseFile(path + ".txt", "holds no record this game can read");
}

void BaseLevel::RefuseFile(const std::string& file, const std::string& why) {
    if (!m_bOnlyAsking) engine::UnusableResources::Report(file, why);
    if (m_strRefusedFile.empty()) m_strRefusedFile = file + " " + why;
}

std::string BaseLevel::DisplayFilePath(int chapter, int level, int step) {
    return std::string(LEVEL_DATA_FOLDER) + "Level_display_" + std::to_string(chapter) + "_" +
           std::to_string(level) + "_" + std::to_string(step) + ".txt";
}

std::string BaseLevel::WhyUnplayable(int chapter, int level, bool aloud) {
    // The tables and the save are read once, so they are read here, where their lines are heard.
    GameDataMgr::GetInstance();
    std::optional<engine::LogHush> hush;
    if (!aloud) hush.emplace();
    BaseLevel files;
    files.m_bOnlyAsking = true;
    files.Init(chapter, level, nullptr);
    return files.Unplayability(chapter, level);
}

std::string BaseLevel::Unplayability(int chapter, int level) const {
    const std::string group = GroupFilePath(chapter, level);
    if (!m_strRefusedFile.empty()) return "cannot be played: " + m_strRefusedFile;
    if (!HasLevelFiles() || GetSceneType() == EuScene::eu_default)
        return "has no level files (" + group + " naming a known scene)";
    return {};
}

int BaseLevel::ParseGroupText(std::string_view text) {
    int records = 0;
    for (std::string_view line : Lines(text)) {
        if (line.empty()) break;
        std::vector<std::string_view> f = TextTable::Split(line, '>');
        if (f[0].empty()) break;
        auto group = std::make_unique<Group>();
        std::string why;
        // The pause share and the return time are taken as written: a chance past 100 always pauses, a
        // time below nothing returns at once.
        bool ok = f.size() >= 8 && TextNumber::ToInt(f[1], group->m_iId) &&
                  TextNumber::ToFloat(f[2], group->m_fGroupMoveSpeed, kGroupSpeed, &why) &&
                  TextNumber::ToInt(f[3], group->m_iSuspendPercentInPatrolPoint) &&
                  TextNumber::ToInt(f[4], group->m_fRebornTime) &&
                  TextNumber::ToInt(f[5], group->m_iMissionIDByRefreshNPC) &&
                  TextNumber::ToInt(f[6], group->m_iCampId) && TextNumber::ToInt(f[7], group->m_iNPCCount);
        // The count is of the ids that follow it on the line.
        if (ok && (group->m_iNPCCount < 0 || static_cast<size_t>(group->m_iNPCCount) > f.size() - 8)) {
            why = std::to_string(group->m_iNPCCount) + " members named, " + std::to_string(f.size() - 8) +
                  " ids follow";
            ok = false;
        }
        for (int i = 0; ok && i < group->m_iNPCCount; ++i) {
            int id = 0;
            ok = TextNumber::ToInt(f[8 + i], id);
            group->m_arrIdPerNPC.push_back(id);
        }
        // Steps follow the order in which scenes are first named, whatever the record's fate.
        StepData* step = GetStepData(std::string(f[0]));
        if (!ok) {
            engine::Log::Error(m_strReadingFile + "bad group line, skipped: " + Excerpt(line) + Why(why));
            continue;
        }
        // Kept as written: its guards fight only when hit or alarmed, as camp 0's do.
        if (group->m_iCampId < 0 || group->m_iCampId > 3)
            engine::Log::Warning(m_strReadingFile + "group " + std::to_string(group->m_iId) + ": camp " +
                                 std::to_string(group->m_iCampId) + " is none of 0 to 3");
        step->m_listGroup.push_back(std::move(group));
        ++records;
    }
    // The level's steps are the group file's; a scene only the door file names is not one of them.
    m_iMaxStep = static_cast<int>(m_listStepData.size());
    return records;
}

void BaseLevel::LoadDisplayData(int chapter, int level, int step, StepData& stepData,
                                const ParaseOtherData& handler) {
    std::string path = DisplayFilePath(chapter, level, step);
    path.resize(path.size() - 4);  // the engine finds the extension
    if (!engine::Resources::Exists(path)) {
        engine::Log::Info(path);
        return;
    }
    std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(path);
    if (!asset) return;
    m_strReadingFile = path + ".txt: ";
    const int records = ParseDisplayText(asset->text, step, stepData, handler);
    m_strReadingFile.clear();
    NoteEmptyFile(path, records);
}

int BaseLevel::ParseDisplayText(std::string_view text, int step, StepData& stepData,
                                const ParaseOtherData& handler) {
    int records = 0;
    std::vector<std::string_view> chunks = TextTable::Split(text, ']');
    // The writer closes every record with ']' (and may end its file with a line feed): what follows
    // the last one is a record cut short, whose numbers may be cut too.
    std::string_view& last = chunks.back();
    while (!last.empty() && (last.back() == '\n' || last.back() == '\r')) last.remove_suffix(1);
    std::string_view cut;
    if (chunks.size() > 1) {
        cut = last;
        chunks.pop_back();
    } else if (size_t bar = last.rfind('|'); bar != std::string_view::npos) {
        cut = last.substr(bar + 1);
        last = last.substr(0, bar + 1);
    } else {
        cut = last;
        last = {};
    }
    if (!cut.empty())
        engine::Log::Error(m_strReadingFile + "cut record at the end, skipped: " + Excerpt(cut));
    for (std::string_view entry : TextTable::Split(chunks[0], '|')) {
        if (entry.empty()) continue;
        std::vector<std::string_view> v = TextTable::Split(entry, ',');
        float n[6] = {};
        std::string why;
        bool ok = v.size() >= 6;
        for (int i = 0; ok && i < 6; ++i)
            ok = TextNumber::ToFloat(v[i], n[i], i < 3 ? engine::Ranges::kPosition : engine::Ranges::kAngle,
                                     &why);
        if (!ok) {
            engine::Log::Error(m_strReadingFile + "bad born point, skipped: " + Excerpt(entry) + Why(why));
            continue;
        }
        stepData.m_listBornPos.push_back({n[0], n[1], n[2]});
        stepData.m_listBornEuler.push_back({n[3], n[4], n[5]});
        ++records;
    }
    const std::string_view prefix = STEP_DATA_PREFIX;
    for (size_t c = 1; c < chunks.size(); ++c) {
        std::string_view chunk = chunks[c];
        if (chunk.empty()) continue;
        if (chunk.substr(0, prefix.size()) == prefix) {
            if (handler) handler(step, chunk);
            ++records;
            continue;
        }
        std::optional<Group> layout = BaseGroup::Unserialize(chunk, m_strReadingFile);
        if (!layout) {
            engine::Log::Error(m_strReadingFile + "bad group layout, skipped: " + Excerpt(chunk));
            continue;
        }
        ++records;
        bool matched = false;
        for (std::unique_ptr<Group>& group : stepData.m_listGroup) {
            if (group->m_iId != layout->m_iId) continue;
            matched = true;
            group->m_strType = layout->m_strType;
            group->m_iSameGroupCounter = layout->m_iSameGroupCounter;
            group->m_vtPosition = layout->m_vtPosition;
            group->m_vtEuler = layout->m_vtEuler;
            group->m_listPoints = layout->m_listPoints;
            group->m_listCharacter = layout->m_listCharacter;
            // Members are placed one a placement: a member without one is left out, a placement without
            // a member stands empty.
            if (group->m_listCharacter.size() != group->m_arrIdPerNPC.size())
                engine::Log::Warning(
                    m_strReadingFile + "group layout " + std::to_string(layout->m_iId) + " places " +
                    std::to_string(group->m_listCharacter.size()) + " members, and " + m_strGroupFile +
                    " names " + std::to_string(group->m_arrIdPerNPC.size()) + "; only " +
                    std::to_string(std::min(group->m_listCharacter.size(), group->m_arrIdPerNPC.size())) +
                    " stand in the level");
            break;
        }
        // Its guards would never be placed: a group id changed in one file and not the other.
        if (!matched)
            engine::Log::Error(m_strReadingFile + "group layout " + std::to_string(layout->m_iId) +
                               " matches no group of step " + std::to_string(step) + " in " + m_strGroupFile +
                               ", dropped");
    }
    return records;
}

void BaseLevel::LoadDoorData(int chapter, int level) {
    const std::string file = DoorFilePath(chapter, level);
    std::string path = file.substr(0, file.size() - 4);
    if (!engine::Resources::Exists(path)) return;
    std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText(path);
    if (!asset) return;
    NoteEmptyFile(path, ParseDoorText(asset->text, file));
    // A story level is played from its first step on, through its doors (the survival map's steps are
    // each entered on their own): a step no door leads to could never be reached, nor the level won.
    if (chapter != STORY_CHAPTER || !m_strRefusedFile.empty()) return;
    if (const int step = FirstUnreachableStep(); step >= 0)
        RefuseFile(file, "leaves step " + std::to_string(step + 1) + " (" +
                             m_listStepData[step]->m_strSceneName + ") with no door leading to it");
}

int BaseLevel::ParseDoorText(std::string_view text, std::string_view file) {
    int records = 0;
    int lineNumber = 0;
    auto registry = [this](EuScene scene) -> const SceneRegistry& { return RegistryOf(scene); };
    for (std::string_view line : Lines(text)) {
        ++lineNumber;
        if (line.empty()) continue;
        const std::string where = std::string(file) + " line " + std::to_string(lineNumber) + ": ";
        std::vector<std::string_view> f = TextTable::Split(line, '>');
        SceneDoorData door;
        door.m_iToDoorId = 0;
        std::string sceneName;
        std::string why;
        int state = 0, openType = 0;
        bool ok = f.size() >= 6;
        if (ok) {
            size_t cut = f[1].rfind('_');
            ok = cut != std::string_view::npos &&
                 TextNumber::ToInt(f[1].substr(cut + 1), door.m_iFromDoorId, kDoorId, &why);
            if (ok) sceneName = std::string(f[1].substr(0, cut));
        }
        ok = ok && TextNumber::ToInt(f[2], state, kDoorState, &why) && TextNumber::ToInt(f[5], openType);
        // A door of a scene, or to a scene, the game does not hold, or with a lock it does not know,
        // would take the player nowhere: the line is damage.
        if (ok && (!IsSceneName(sceneName) || !IsSceneName(f[3]))) {
            engine::Log::Error(where +
                               "door in or to a scene the game does not hold, skipped: " + Excerpt(line));
            continue;
        }
        if (ok && !EnumName(static_cast<EuDoorType>(openType))) {
            engine::Log::Error(where + "unknown door type " + std::to_string(openType) +
                               ", skipped: " + Excerpt(line));
            continue;
        }
        if (ok) {
            door.m_euTargetScene = GetSceneTypeFromName(f[3]);
            if (door.m_euTargetScene != EuScene::eu_default)
                ok = f[4].size() > f[3].size() + 1 &&
                     TextNumber::ToInt(f[4].substr(f[3].size() + 1), door.m_iToDoorId, kDoorId, &why);
        }
        if (!ok) {
            engine::Log::Error(where + "bad door line, skipped: " + Excerpt(line) + Why(why));
            continue;
        }
        // A door its scene does not hold would be written into no trigger: the line would go unread.
        const EuScene from = GetSceneTypeFromName(sceneName);
        const SceneRegistry& own = registry(from);
        if (from != EuScene::eu_default && own.m_bRead && !own.Door(door.m_iFromDoorId)) {
            engine::Log::Error(where + "door " + std::to_string(door.m_iFromDoorId) + " is no door of " +
                               SceneFilePath(from) + " (it holds " + std::to_string(own.DoorCount()) +
                               "), skipped: " + Excerpt(line));
            continue;
        }
        // A door into a scene that is no step of the level would leave the level without a step to play.
        if (door.m_euTargetScene != EuScene::eu_default && m_iMaxStep > 0 &&
            !IsStepScene(door.m_euTargetScene)) {
            engine::Log::Error(where + std::string(f[3]) + " is no step of the level in " + m_strGroupFile +
                               "; the door leads nowhere: " + Excerpt(line));
            door.m_euTargetScene = EuScene::eu_default;
        }
        // Coming in by a door the next scene does not hold would leave the player where the scene's
        // build put him: he comes in at the step's born point instead.
        const SceneRegistry& next = registry(door.m_euTargetScene);
        if (door.m_euTargetScene != EuScene::eu_default && next.m_bRead && !next.Door(door.m_iToDoorId)) {
            engine::Log::Error(where + "leads in by door " + std::to_string(door.m_iToDoorId) + ", which " +
                               SceneFilePath(door.m_euTargetScene) +
                               " does not hold; the player comes in at " + std::string(f[3]) +
                               "'s born point: " + Excerpt(line));
            door.m_iToDoorId = -1;
        }
        door.m_euDoorState = static_cast<EuSceneDoorState>(state);
        door.m_euOpenType = static_cast<EuDoorType>(openType);
        std::vector<SceneDoorData>& doors = GetStepData(sceneName)->m_listDoorData;
        // The scene's trigger would take the last line, the level's door lookups the first.
        if (std::any_of(doors.begin(), doors.end(),
                        [&](const SceneDoorData& d) { return d.m_iFromDoorId == door.m_iFromDoorId; })) {
            engine::Log::Error(where + "door " + std::to_string(door.m_iFromDoorId) + " of " + sceneName +
                               " has a line already, skipped: " + Excerpt(line));
            continue;
        }
        doors.push_back(door);
        ++records;
    }
    return records;
}

const SceneRegistry& BaseLevel::RegistryOf(EuScene scene) {
    auto it = m_dictSceneRegistry.find(scene);
    if (it == m_dictSceneRegistry.end())
        it = m_dictSceneRegistry.emplace(scene, ReadSceneRegistry(scene)).first;
    return it->second;
}

bool BaseLevel::IsStepScene(EuScene scene) const {
    for (int s = 0; s < m_iMaxStep && s < static_cast<int>(m_listStepData.size()); ++s)
        if (GetSceneTypeFromName(m_listStepData[s]->m_strSceneName) == scene) return true;
    return false;
}

BaseLevel::StepData* BaseLevel::GetStepData(const std::string& sceneName) {
    for (std::unique_ptr<StepData>& step : m_listStepData)
        if (step->m_strSceneName == sceneName) return step.get();
    m_listStepData.push_back(std::make_unique<StepData>());
    m_listStepData.back()->m_strSceneName = sceneName;
    return m_listStepData.back().get();
}

BaseLevel::StepData* BaseLevel::GetCurStep() {
    if (m_iCurStepIndex < 0 || m_iCurStepIndex >= static_cast<int>(m_listStepData.size())) return nullptr;
    return m_listStepData[m_iCurStepIndex].get();
}
const BaseLevel::StepData* BaseLevel::GetCurStep() const {
    return const_cast<BaseLevel*>(this)->GetCurStep();
}

const std::vector<std::unique_ptr<Group>>& BaseLevel::GetGroupList() const {
    const StepData* step = GetCurStep();
    return step ? step->m_listGroup : kNoGroups;
}

const std::vector<SceneDoorData>& BaseLevel::GetDoorList() const {
    const StepData* step = GetCurStep();
    return step ? step->m_listDoorData : kNoDoors;
}

EuScene BaseLevel::GetSceneType() const {
    const StepData* step = GetCurStep();
    return step ? GetSceneTypeFromName(step->m_strSceneName, m_strGroupFile) : EuScene::eu_default;
}

namespace {

const std::pair<std::string_view, EuScene> kSceneNames[] = {
    {"prison", EuScene::eu_dormitory},    {"playground", EuScene::eu_outdoor},
    {"warehouse", EuScene::eu_warehouse}, {"restroom", EuScene::eu_antechamber},
    {"office", EuScene::eu_office_hall},  {"archives", EuScene::eu_archives},
    {"passageZ", EuScene::eu_hallways_1}, {"passageU", EuScene::eu_hallways_2},
    {"passageL", EuScene::eu_hallways_3}, {"passageR", EuScene::eu_hallways_4},
    {"passageT", EuScene::eu_hallways_5},
};

}  // namespace

bool BaseLevel::IsSceneName(std::string_view name) {
    // None and "canteen" name no scene to play, and are no damage: a door there leads nowhere.
    if (name.empty() || name == "canteen") return true;
    for (const auto& entry : kSceneNames)
        if (entry.first == name) return true;
    return false;
}

EuScene BaseLevel::GetSceneTypeFromName(std::string_view name, std::string_view file) {
    for (const auto& [text, scene] : kSceneNames)
        if (text == name) return scene;
    if (!IsSceneName(name))
        engine::Log::Error("NOT DEAL SCENE NAME " + std::string(name) +
                           (file.empty() ? std::string() : " (" + std::string(file) + ")"));
    return EuScene::eu_default;
}

void BaseLevel::ShiftScene(EuScene targetScene, int targetDoorId) {
    int found = -1;
    for (int i = 0; i < static_cast<int>(m_listStepData.size()); ++i)
        if (GetSceneTypeFromName(m_listStepData[i]->m_strSceneName, m_strGroupFile) == targetScene) {
            found = i;
            break;
        }
    m_iCurStepIndex = found;
    if (found < 0) engine::Log::Warning("not find targetscene " + EnumToString(targetScene));
    m_iTargetDoorID = targetDoorId;
}

float BaseLevel::GetCurHp(float initHp) {
    if (!m_bInitHp) {
        m_fPlayerHp = initHp;
        m_bInitHp = true;
    }
    return m_fPlayerHp;
}
