// What a story level's step records name (groups, doors, cabinets, brake boxes, mini-games, tools,
// conversations, equipment) checked once the level's files are read: a main task that names what is
// not there could never be done, so the level is refused as its card refuses it; anything else is
// told with its file and record, and the level plays on.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "foundation/common/TextNumber.h"
#include "foundation/dialog/SessionMgr.h"
#include "foundation/flow/SceneInfo.h"
#include "foundation/stores/GameDataMgr.h"
#include "foundation/tables/EquipInfoTable.h"
#include "foundation/tables/TablePath.h"
#include "foundation/tables/TextTable.h"
#include "levels/EuStepTaskType.h"
#include "levels/NormalModeLevel.h"
#include "levels/SceneTaskCompleteState.h"
#include "levels/minigames/EuSmallGameType.h"
#include "levels/pickups/DropEquip.h"
#include "levels/tasks/TaskContent.h"
#include "levels/world/SceneDoorTargets.h"
#include "npc/group/Group.h"

namespace {

using Act = EuStepTaskType;

// Item act codes of the display files (ids above 100), as the step places them.
constexpr int kBrake = 5;
// These codes repeat ItemAct in SceneTaskCompleteState.cpp and must change together with it, or
// the checks speak of other items than the step places. Code 7, the heal pack, has no constant
// here because its content is not checked.
constexpr int kMonitor = 6;
constexpr int kTmpTool = 8;
constexpr int kMeleeWeapon = 9;
constexpr int kRangedWeapon = 10;
constexpr int kProp = 11;
constexpr int kCurrency = 12;

// How many whole numbers a task's content holds.
size_t ContentCount(Act act) {
    // CheckNamedRecords asks TaskContent::Numbers for this many and then indexes the result
    // without a size test, up to n[2] for the cabinet tasks. Lowering a count here would take away
    // an entry that is read there.
    switch (act) {
        case Act::eu_reach_point:
            return 0;
        case Act::eu_kill_groupai:
        case Act::eu_play_small_game:
        case Act::eu_enter_door:
        case Act::eu_close_monitor_by_play_small_game:
            return 1;
        case Act::eu_chat_with_npc:
        case Act::eu_open_door_by_small_game:
        case Act::eu_close_monitor_in_brake_play_small_game:
            return 2;
        case Act::eu_play_small_game_open_boxcabinet_tmpprop:
            return 3;
        case Act::eu_play_small_game_open_boxcabinet_perminenttool:
            return 4;
    }
    return 0;
}

// Kinds are ruled out rather than listed, so a new kind counts as one with a mini-game until it is
// added here. For those that pass, the game's id has to be the first number of the content.
bool NamesGame(Act act) {
    return act != Act::eu_reach_point && act != Act::eu_kill_groupai && act != Act::eu_chat_with_npc &&
           act != Act::eu_enter_door;
}

const char* ToolName(EuDoorType lock) {
    switch (lock) {
        case EuDoorType::eu_open_by_key:
            return "a key";
        case EuDoorType::eu_open_by_card:
            return "an access card";
        case EuDoorType::eu_open_by_mappaper:
            return "a map paper";
        case EuDoorType::eu_direct_open:
            break;
    }
    return "nothing";
}

std::string SceneFileOf(EuScene scene) {
    const char* file = SceneInfo::GetSceneName(scene);
    return file ? std::string("Scenes/") + file + ".json" : std::string("its scene");
}
std::string SceneFileOf(const std::string& sceneName) {
    return SceneFileOf(BaseLevel::GetSceneTypeFromName(sceneName));
}

// Reads only the part before the first '_': "301_5" gives 301. A part that is no number gives 0,
// which the tool check below tells as kind 0.
int FirstInt(std::string_view content) {
    int n = 0;
    std::vector<std::string_view> parts = QDX_DATA_TABLE::TextTable::Split(content, '_');
    return TextNumber::ToInt(parts[0], n) ? n : 0;
}

}  // namespace

// Call it once every file of the level is read, as a record may name something that another file
// holds. The tools are gathered before the records are judged, since a door in step 1 may be
// answered by a tool whose record comes later in the list.
void NormalModeLevel::CheckNamedRecords() {
    if (!m_strRefusedFile.empty()) return;
    // A step's tasks are given from 1 up: one below 1, or after a gap, is never given.
    for (const auto& [stepId, state] : m_dictTaskCompelteState) {
        // The count needs ids in rising order. With tasks 0, 1, 2, 4 and 5, task 0 is told as
        // below 1 and the walk goes on, 1 and 2 raise expected to 3, and task 4 is told as
        // following no task 3.
        int expected = 1;
        for (const auto& [taskId, task] : state->m_dictStepTask) {
            if (taskId == expected) {
                ++expected;
                continue;
            }
            engine::Log::Warning(DisplayFilePath(STORY_CHAPTER, m_iLevelId, stepId) + ": task " +
                                 std::to_string(taskId) + " of step " + std::to_string(stepId) +
                                 (taskId < 1 ? " is below 1, where a step's tasks start"
                                             : " follows no task " + std::to_string(expected)) +
                                 "; it is never given, and the step is done without it");
            // Whatever comes after a gap is cut off by that same gap, so one warning stands for
            // the rest.
            if (taskId > expected) break;
        }
    }
    // The tools the level gives anywhere: lying in a step, or in a cabinet a task opens.
    bool gives[4] = {};
    // Slot 0 of gives stays unused: tool kinds run from 1 to 3, and the same slots are looked up
    // by a door's lock value near the end. EuDoorType must therefore number its locks as the tools
    // are numbered.
    for (const NamedRecord& r : m_listNamedRecord) {
        if (r.m_iId > 100 && r.m_iAct == kTmpTool) {
            const int kind = FirstInt(r.m_strContent);
            if (kind >= 1 && kind <= 3) gives[kind] = true;
        }
        // A cabinet counts whether a main or a side task opens it, so the id is not tested here.
        // The tool is the third number: "2_4_1" is game 2, cabinet 4 and tool 1, which sets
        // gives[1].
        if (r.m_iAct == static_cast<int>(Act::eu_play_small_game_open_boxcabinet_tmpprop)) {
            const int tool = TaskContent::Numbers(r.m_strContent, 3)[2];
            if (tool >= 1 && tool <= 3) gives[tool] = true;
        }
    }
    // Steps count from 1 while m_listStepData starts at 0, hence the step - 1 here and below.
    auto registry = [&](int step) -> const SceneRegistry& {
        return RegistryOf(GetSceneTypeFromName(m_listStepData[step - 1]->m_strSceneName));
    };
    // A scene's door without a line leads in where its trigger says: by a door the next scene holds.
    for (int s = 1; s <= m_iMaxStep; ++s) {
        const StepData& step = *m_listStepData[s - 1];
        const EuScene scene = GetSceneTypeFromName(step.m_strSceneName);
        for (const SceneDoorTarget& door : RegistryOf(scene).m_listDoor) {
            const bool hasLine =
                std::any_of(step.m_listDoorData.begin(), step.m_listDoorData.end(),
                            [&](const SceneDoorData& d) { return d.m_iFromDoorId == door.m_iDoorId; });
            if (hasLine || !door.m_bThere || !IsStepScene(door.m_euTargetScene)) continue;
            const SceneRegistry& next = RegistryOf(door.m_euTargetScene);
            // The target is judged only when its scene was read; in an unread one a missing door
            // proves nothing. This warns and does not refuse, because the player still comes in.
            if (next.m_bRead && !next.Door(door.m_iTargetDoorId))
                engine::Log::Warning(
                    SceneFileOf(step.m_strSceneName) + ": door " + std::to_string(door.m_iDoorId) +
                    ", which " + DoorFilePath(STORY_CHAPTER, m_iLevelId) +
                    " gives no line, leads in by door " + std::to_string(door.m_iTargetDoorId) + ", which " +
                    SceneFileOf(door.m_euTargetScene) +
                    " does not hold; the player comes in at that step's born point");
        }
    }
    // Made at the first talk task that needs it and then shared by the later ones, so a level
    // without talks does not build it.
    std::unique_ptr<SessionMgr> sessions;
    for (const NamedRecord& r : m_listNamedRecord) {
        // Ids up to 100 are main tasks; higher ids are items and side tasks, told apart by their
        // act code.
        const bool main = r.m_iId <= 100;
        const BaseLevel::StepData& step = *m_listStepData[r.m_iStep - 1];
        const std::string& scene = step.m_strSceneName;
        const std::string record = "step record " + r.m_strText;
        auto told = [&](const std::string& what) {
            engine::Log::Error(r.m_strFile + ": " + record + ": " + what);
        };
        // A main task naming what is not there holds its step for good; a side task only goes undone.
        auto cannotBeDone = [&](const std::string& what) {
            if (main)
                RefuseFile(r.m_strFile, record + ": " + what + "; the step cannot be done");
            else
                told(what + "; this side task cannot be done");
        };
        // Bad items are told about but do not refuse the level. The tests go with those in
        // PlaceItem, which places nothing for such content, so a change to one belongs in the
        // other too.
        if (r.m_iId > 100 && r.m_iAct >= kBrake && r.m_iAct <= kCurrency) {
            const int first = FirstInt(r.m_strContent);
            if (r.m_iAct == kTmpTool && (first < 1 || first > 3))
                told("tool kind " + std::to_string(first) +
                     " is none of 1 (key), 2 (access card) and 3 (map "
                     "paper); nothing is placed");
            if ((r.m_iAct == kMeleeWeapon || r.m_iAct == kRangedWeapon) &&
                !SceneTaskCompleteState::IsWeaponOfItemAct(r.m_iAct, first))
                told("weapon " + std::to_string(first) + " is no " +
                     (r.m_iAct == kMeleeWeapon ? "melee weapon" : "gun") + " of the game; nothing is placed");
            // Prop 301 is let through by hand, since PlaceItem spawns the bullet box directly and
            // does not ask PoolOfProp for it.
            if (r.m_iAct == kProp && first != 301 && DropEquip::PoolOfProp(first) == EuSpawnType::eu_null)
                told("prop " + std::to_string(first) + " is no prop that lies in a level; nothing is placed");
            if (r.m_iAct == kMonitor && QDX_DATA_TABLE::TextTable::Split(r.m_strContent, '_').size() < 4)
                told("a camera needs its angle, reach, pace and height; nothing is placed");
            continue;
        }
        const Act act = static_cast<Act>(r.m_iAct);
        if (!EnumName(act)) {
            // Main records of an unknown kind are skipped as they are read.
            told("act " + std::to_string(r.m_iAct) + " is neither an item nor a task; skipped");
            continue;
        }
        std::string why;
        std::vector<int> n = TaskContent::Numbers(r.m_strContent, ContentCount(act), &why);
        if (act == Act::eu_kill_groupai) {
            // The kill task reads its content whole.
            n.assign(1, 0);
            why = TextNumber::ToInt(r.m_strContent, n[0])
                      ? ""
                      : "content \"" + r.m_strContent + "\" is not a whole number";
        }
        // The 0 then goes through the checks below like any other id, and those decide whether the
        // level is refused.
        if (!why.empty()) told(why + "; read as 0");
        // Looks only among the groups of the record's own step, so a group of another step counts
        // as missing.
        auto groupOf = [&](int id) -> const Group* {
            for (const std::unique_ptr<Group>& group : step.m_listGroup)
                if (group->m_iId == id) return group.get();
            return nullptr;
        };
        auto hasGroup = [&](int id) { return groupOf(id) != nullptr; };
        if (act == Act::eu_kill_groupai && !hasGroup(n[0]))
            cannotBeDone("kill task of step " + std::to_string(r.m_iStep) + " names group \"" +
                         r.m_strContent + "\", which the step does not hold in " + GroupFile());
        // A group no layout places stands nowhere in the level, and is never found dead.
        if (const Group* group = act == Act::eu_kill_groupai ? groupOf(n[0]) : nullptr;
            group && group->m_listCharacter.empty())
            cannotBeDone("kill task of step " + std::to_string(r.m_iStep) + " names group " +
                         std::to_string(n[0]) + ", which no group layout of " + r.m_strFile + " places");
        // Talk tasks use told even when they are main tasks, so a missing partner or conversation
        // does not refuse the level.
        if (act == Act::eu_chat_with_npc) {
            if (!hasGroup(n[0]))
                told("talk with group " + std::to_string(n[0]) + ", which the step does not hold in " +
                     GroupFile() + "; no one stands opposite the player");
            else if (groupOf(n[0])->m_listCharacter.empty())
                told("talk with group " + std::to_string(n[0]) +
                     ", which no group layout of the file places; "
                     "no one stands opposite the player");
            // When the level is only asked about, the conversations are left unread: what they
            // hold could not change the answer.
            if (!m_bOnlyAsking) {
                if (!sessions) sessions = std::make_unique<SessionMgr>();
                if (!sessions->GetSession(n[1]))
                    told("names conversation " + std::to_string(n[1]) + ", which " +
                         QDX_DATA_TABLE::TablePath(SessionMgr::TABLE_NAME) +
                         " does not hold; the talk ends as it starts");
            }
        }
        if (NamesGame(act) && !EnumName(static_cast<EuSmallGameType>(n[0])))
            cannotBeDone("mini-game " + std::to_string(n[0]) + " is no game of 1 to 6");
        // The box is searched among all records, as its own may come after the task's. Step, id
        // and act must all match: the same id in another step, or on a camera, is no brake box.
        if (act == Act::eu_close_monitor_in_brake_play_small_game) {
            bool brake = false;
            for (const NamedRecord& other : m_listNamedRecord)
                brake =
                    brake || (other.m_iStep == r.m_iStep && other.m_iId == n[1] && other.m_iAct == kBrake);
            if (!brake) cannotBeDone("brake box " + std::to_string(n[1]) + " is no item record of the step");
        }
        // Its m_bRead guards the tests on cabinets and doors: nothing is known of what an unread
        // scene holds, so a missing one is not held against the task.
        const SceneRegistry& own = registry(r.m_iStep);
        if ((act == Act::eu_play_small_game_open_boxcabinet_tmpprop ||
             act == Act::eu_play_small_game_open_boxcabinet_perminenttool) &&
            own.m_bRead && !own.HasCabinet(n[1]))
            cannotBeDone("cabinet " + std::to_string(n[1]) + " is no cabinet of " + SceneFileOf(scene));
        // The permanent prop is counted into the player's equipment by its id.
        if (const auto* catalogue = GameDataMgr::GetInstance()->m_oEquipInfoDataTable.get();
            act == Act::eu_play_small_game_open_boxcabinet_perminenttool && catalogue &&
            !catalogue->FindEquipInfo(n[2]))
            told("prop " + std::to_string(n[2]) + " is no item of " +
                 QDX_DATA_TABLE::TablePath(QDX_DATA_TABLE::EquipInfoTable::TABLE_NAME) +
                 "; the cabinet gives nothing the player can use");
        if (act == Act::eu_play_small_game_open_boxcabinet_tmpprop && (n[2] < 1 || n[2] > 3))
            told("tool kind " + std::to_string(n[2]) + " is none of 1 to 3; the cabinet holds nothing");
        if (act != Act::eu_enter_door && act != Act::eu_open_door_by_small_game) continue;
        // The door is the last number in both kinds: "7" enters door 7, "3_7" opens it by game 3.
        const int doorId = n.back();
        const SceneDoorTarget* door = own.m_bRead ? own.Door(doorId) : nullptr;
        if (own.m_bRead && !door) {
            cannotBeDone("door " + std::to_string(doorId) + " is no door of " + SceneFileOf(scene));
            continue;
        }
        // The door's lock is its record's, or without one its trigger's own.
        EuDoorType lock = door ? door->m_euDoorType : EuDoorType::eu_direct_open;
        std::string lockedBy = SceneFileOf(scene);
        // A door line overrides the trigger's lock, and with several lines for one door the last
        // one counts. lockedBy follows along so the message points to the file that set the lock.
        for (const SceneDoorData& data : step.m_listDoorData)
            if (data.m_iFromDoorId == doorId) {
                lock = data.m_euOpenType;
                lockedBy = DoorFilePath(STORY_CHAPTER, m_iLevelId);
            }
        // The tools are those of the whole level, so one from another step or a cabinet satisfies
        // the lock as well. If a door needs a card and the level gives only keys, the card's slot
        // is still false and a main task refuses the level.
        if (lock != EuDoorType::eu_direct_open && !gives[static_cast<int>(lock)])
            cannotBeDone("door " + std::to_string(doorId) + " of " + scene + " needs " + ToolName(lock) +
                         " (" + lockedBy + "), and no record of the level gives one");
    }
    // Emptied only at the end, because the brake box search reads the whole list and r refers into
    // it during the loop.
    m_listNamedRecord.clear();
}
