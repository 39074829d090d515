/*
 * Reads a scene's door triggers and cabinets from its file into plain records. ReadSceneRegistry
 * walks the reference lists of SceneEntryMgr and looks up each trigger's target scene, target door
 * and lock, turning absent or out-of-range values into defaults. A file that does not open gives
 * an empty registry; SceneDoorTargets hands on the doors alone, so its callers cannot tell that
 * from a scene without doors.
 */
#include "levels/world/SceneDoorTargets.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/SceneFile.h"
#include "foundation/flow/SceneInfo.h"

namespace {

// Tried in this order for each field; the first type that yields a value wins.
constexpr const char* kTriggerTypes[] = {"ShiftSceneTrigger", "DoorTrigger"};

// The scene a trigger's own field names; nowhere for a trigger the file does not hold or a value
// that names no scene.
EuScene OwnTarget(const engine::SceneFile& file, const std::string& trigger) {
    std::optional<long long> value;
    for (const char* type : kTriggerTypes)
        if (!value) value = file.Int(trigger, type, "m_euTargetSceneType");
    // Checked before the cast. eu_default is the upper bound, so a scene placed after it in the
    // enum would read as nowhere.
    if (!value || *value < 0 || *value >= static_cast<long long>(EuScene::eu_default))
        return EuScene::eu_default;
    return static_cast<EuScene>(*value);
}

int OwnTargetDoor(const engine::SceneFile& file, const std::string& trigger) {
    std::optional<long long> value;
    for (const char* type : kTriggerTypes)
        if (!value) value = file.Int(trigger, type, "m_iTargetDoorID");
    return value && *value >= -1 && *value <= 1000 ? static_cast<int>(*value) : -1;
}

// The trigger's own lock; a value the game does not know is told where the door is tried, and read
// here as none, as it opens no lock.
EuDoorType OwnLock(const engine::SceneFile& file, const std::string& trigger) {
    std::optional<long long> value;
    for (const char* type : kTriggerTypes)
        if (!value) value = file.Int(trigger, type, "m_euDoorType");
    if (!value || *value < 0 || *value > 3) return EuDoorType::eu_direct_open;
    return static_cast<EuDoorType>(*value);
}

}  // namespace

const SceneDoorTarget* SceneRegistry::Door(int doorId) const {
    for (const SceneDoorTarget& door : m_listDoor)
        if (door.m_iDoorId == doorId && door.m_bThere) return &door;
    return nullptr;
}

bool SceneRegistry::HasCabinet(int cabinetId) const {
    return cabinetId >= 1 && cabinetId <= static_cast<int>(m_listCabinet.size()) &&
           m_listCabinet[cabinetId - 1];
}

int SceneRegistry::DoorCount() const {
    int count = 0;
    // The highest id, not the list's length: ids 1, 2, 3, 2 give 3.
    for (const SceneDoorTarget& door : m_listDoor) count = std::max(count, door.m_iDoorId);
    return count;
}

SceneRegistry ReadSceneRegistry(EuScene scene) {
    SceneRegistry registry;
    const char* name = SceneInfo::GetSceneName(scene);
    const std::optional<engine::SceneFile> file = name ? engine::SceneFile::Open(name) : std::nullopt;
    if (!file) return registry;
    int id = 0;
    auto add = [&](const std::string& trigger, int doorId) {
        registry.m_listDoor.push_back({doorId, OwnTarget(*file, trigger), OwnTargetDoor(*file, trigger),
                                       OwnLock(*file, trigger), !trigger.empty()});
    };
    for (const std::string& trigger : file->References("SceneEntryMgr", "_listSceneTrigger"))
        add(trigger, ++id);
    for (const std::string& trigger : file->References("SceneEntryMgr", "_playgroundRepeatDoor2"))
        add(trigger, 2);
    for (const std::string& cabinet : file->References("SceneEntryMgr", "_listCabinet"))
        registry.m_listCabinet.push_back(!cabinet.empty());
    registry.m_bRead = !registry.m_listDoor.empty() || !registry.m_listCabinet.empty();
    return registry;
}

std::vector<SceneDoorTarget> SceneDoorTargets(EuScene scene) {
    return ReadSceneRegistry(scene).m_listDoor;
}
