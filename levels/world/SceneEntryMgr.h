#pragma once
// The scene's registry of door triggers and cabinets: their 1-based ids, the door records of the
// current step written into the triggers, and the player placed at the door he comes through.
#include <vector>

#include "engine/core/Handle.h"
#include "foundation/common/MonoBaseSingleton.h"

class Cabinet;
class SceneDoorData;
class ShiftSceneTrigger;
namespace engine {
class Transform;
}

class SceneEntryMgr : public MonoBaseSingleton<SceneEntryMgr> {
  public:
    void SetDoorData(const SceneDoorData* record);
    // False, the player left where he is, when the scene has no door of that id.
    bool SetPlayerTransform(int doorID, engine::Transform* player);
    // Null for an id outside 1 ... count.
    ShiftSceneTrigger* GetDoorTriggerByID(int doorID) const;
    Cabinet* GetCabinetById(int cabinetId) const;
    void DisableAllCabinet();

    std::vector<engine::Handle<ShiftSceneTrigger>> _listSceneTrigger;  // door id = index + 1
    std::vector<engine::Handle<Cabinet>> _listCabinet;                 // cabinet id = index + 1
    engine::Handle<ShiftSceneTrigger> _playgroundRepeatDoor2;          // the yard's second door 2

    static void Register();
};
