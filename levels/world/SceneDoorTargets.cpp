#include "levels/world/SceneDoorTargets.h"

#include <optional>
#include <string>

#include "engine/core/SceneFile.h"
#include "foundation/flow/SceneInfo.h"

namespace {

// The scene a trigger's own field names; nowhere for a trigger the file does not hold or a value
// that names no scene.
EuScene OwnTarget(const engine::SceneFile& file, const std::string& trigger) {
    std::optional<long long> value;
    for (const char* type : {"ShiftSceneTrigger", "DoorTrigger"})
        if (!value) value = file.Int(trigger, type, "m_euTargetSceneType");
    if (!value || *value < 0 || *value >= static_cast<long long>(EuScene::eu_default))
        return EuScene::eu_default;
    return static_cast<EuScene>(*value);
}

}  // namespace

std::vector<SceneDoorTarget> SceneDoorTargets(EuScene scene) {
    std::vector<SceneDoorTarget> doors;
    const char* name = SceneInfo::GetSceneName(scene);
    const std::optional<engine::SceneFile> file = name ? engine::SceneFile::Open(name) : std::nullopt;
    if (!file) return doors;
    int id = 0;
    for (const std::string& trigger : file->References("SceneEntryMgr", "_listSceneTrigger"))
        doors.push_back({++id, OwnTarget(*file, trigger)});
    for (const std::string& trigger : file->References("SceneEntryMgr", "_playgroundRepeatDoor2"))
        doors.push_back({2, OwnTarget(*file, trigger)});
    return doors;
}
