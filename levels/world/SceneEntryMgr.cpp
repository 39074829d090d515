/*
 * Finds door triggers and cabinets by id, writes door records into the triggers and stands the
 * player at a door. SetDoorData and SetPlayerTransform both look the trigger up through
 * GetDoorTriggerByID and stop when it gives null. Placement casts a ray from the trigger towards
 * its door, and falls back on the trigger's own position and a collider near it.
 */
#include "levels/world/SceneEntryMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "levels/SceneDoorData.h"
#include "levels/world/BaseDoor.h"
#include "levels/world/Cabinet.h"
#include "levels/world/ShiftSceneTrigger.h"

namespace {

void Apply(ShiftSceneTrigger* trigger, const SceneDoorData& record) {
    trigger->m_iDoorId = record.m_iFromDoorId;
    trigger->m_euTargetSceneType = record.m_euTargetScene;
    trigger->m_iTargetDoorID = record.m_iToDoorId;
    trigger->m_euDoorType = record.m_euOpenType;
    // The state settles two things apart: whether the zone reacts, and whether the door starts
    // open. eu_not_use_default_open opens the door with the zone off; eu_can_use_defalut_close
    // leaves it unopened with the zone on.
    bool usable = record.m_euDoorState == EuSceneDoorState::eu_can_use_default_open ||
                  record.m_euDoorState == EuSceneDoorState::eu_can_use_defalut_close;
    if (auto* c = trigger->GetComponent<engine::Collider>()) c->SetEnabled(usable);
    if (record.m_euDoorState == EuSceneDoorState::eu_not_use_default_open ||
        record.m_euDoorState == EuSceneDoorState::eu_can_use_default_open)
        trigger->OpenDoor(false);
}

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

// One unit out from the surface the ray hits, facing along its normal.
bool PlaceByRay(const engine::Vector3& origin, const engine::Vector3& towards, engine::Transform* player) {
    engine::Vector3 dir = Flat(towards - origin);
    // A target straight above or below the origin leaves no level direction to cast along.
    if (dir.sqrMagnitude() < 1e-8f) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, dir.normalized(), hit, 3)) return false;
    player->SetPosition(origin + hit.normal);
    engine::Vector3 face = Flat(hit.normal);
    // A surface facing straight up or down gives no heading, so the player keeps his rotation.
    if (face.sqrMagnitude() > 1e-6f) player->SetRotation(engine::Quaternion::LookRotation(face));
    return true;
}

}  // namespace

void SceneEntryMgr::SetDoorData(const SceneDoorData* record) {
    if (!record) return;
    ShiftSceneTrigger* trigger = GetDoorTriggerByID(record->m_iFromDoorId);
    if (!trigger) return;
    Apply(trigger, *record);
    // The second door 2 is outside the list and cannot be found by id, so it takes the same record
    // here.
    if (record->m_iFromDoorId == 2)
        if (ShiftSceneTrigger* mirror = _playgroundRepeatDoor2.Get()) Apply(mirror, *record);
}

bool SceneEntryMgr::SetPlayerTransform(int doorID, engine::Transform* player) {
    ShiftSceneTrigger* trigger = GetDoorTriggerByID(doorID);
    if (!trigger) {
        const engine::Scene* scene = engine::SceneManager::activeScene();
        engine::Log::Warning("NOT FIND ID " + std::to_string(doorID) + ", no door of Scenes/" +
                             (scene ? scene->name() : std::string("?")) + ".json");
        return false;
    }
    // The result tells whether the door exists, so it is true even with no player to place.
    if (!player) return true;
    engine::Vector3 origin = trigger->transform()->position();
    if (BaseDoor* door = trigger->_OpenDoor.Get())
        if (PlaceByRay(origin, door->transform()->position(), player)) return true;
    // The player stands on the trigger first, so he stays there if the ray below finds nothing.
    // The collider tried is the first one returned, not necessarily the nearest.
    player->SetPosition(origin);
    std::vector<engine::Collider*> near = engine::Physics::OverlapSphere(origin, 3);
    if (!near.empty()) PlaceByRay(origin, near.front()->transform()->position(), player);
    return true;
}

ShiftSceneTrigger* SceneEntryMgr::GetDoorTriggerByID(int doorID) const {
    // Ids start at 1, so 0 is refused. An id in range still gives null when its handle finds no
    // trigger.
    if (doorID < 1 || doorID > static_cast<int>(_listSceneTrigger.size())) return nullptr;
    return _listSceneTrigger[doorID - 1].Get();
}

Cabinet* SceneEntryMgr::GetCabinetById(int cabinetId) const {
    if (cabinetId < 1 || cabinetId > static_cast<int>(_listCabinet.size())) {
        engine::Log::Error("INVALID CABINET ID " + std::to_string(cabinetId));
        return nullptr;
    }
    return _listCabinet[cabinetId - 1].Get();
}

void SceneEntryMgr::DisableAllCabinet() {
    for (const auto& handle : _listCabinet)
        if (Cabinet* cabinet = handle.Get())
            if (auto* c = cabinet->GetComponent<engine::Collider>()) c->SetEnabled(false);
}

void SceneEntryMgr::Register() {
    // ReadSceneRegistry looks these names up as strings in the scene file; renaming one here means
    // renaming it there.
    engine::TypeBuilder<SceneEntryMgr>("SceneEntryMgr")
        .Attr("_listSceneTrigger", &SceneEntryMgr::_listSceneTrigger)
        .Attr("_listCabinet", &SceneEntryMgr::_listCabinet)
        .Attr("_playgroundRepeatDoor2", &SceneEntryMgr::_playgroundRepeatDoor2);
}
