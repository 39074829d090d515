/*
 * Looks up the level, the camera and the display anew on each call and keeps no pointer between
 * calls. A missing one becomes a null result or a skipped action, so callers need to check only
 * the pointers they get back.
 */
#include "characters/projectiles/ProjectileCommon.h"

#include "characters/animation/AnimControl.h"
#include "characters/camera/CameraFollow.h"
#include "characters/entity/BaseEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "hud/display/ControlUI.h"
#include "levels/GameMgr.h"

namespace ProjectileCommon {

// The pointer still belongs to the level; callers use it at once and don't store it.
Spawner* LevelSpawner() {
    GameMgr* level = GameMgr::GetInstance();
    return level ? level->m_oSpawner.get() : nullptr;
}

void Recycle(EuSpawnType type, engine::GameObject* obj) {
    if (Spawner* spawner = LevelSpawner()) spawner->Destroy(type, obj);
}

CameraFollow* Camera() {
    return CameraFollow::GetInstance();
}

void ShowTargetFlag(bool show) {
    if (ControlUI* hud = ControlUI::GetInstance()) hud->ActiveSelectedTargetFlag(show);
}

// Searches up through the parents, since the struck collider may sit on a limb below the object
// that holds the BaseEntity.
BaseEntity* EntityOf(engine::GameObject* struck) {
    return struck ? struck->GetComponentInParent<BaseEntity>() : nullptr;
}

void ShowRenderer(engine::GameObject* obj, bool show) {
    if (!obj) return;
    if (auto* renderer = obj->GetComponent<engine::Renderer>()) renderer->SetEnabled(show);
}

void ShowRenderer(engine::Transform* trs, bool show) {
    if (trs) ShowRenderer(trs->gameObject(), show);
}

engine::Transform* SpineOf(BaseEntity* entity) {
    AnimControl* control = entity ? entity->GetAnimControl() : nullptr;
    // Null at any link, be it entity, control or spine, comes out as null, which the bullets pass
    // straight on to the camera.
    return control ? control->_trsSpine.Get() : nullptr;
}

}  // namespace ProjectileCommon
