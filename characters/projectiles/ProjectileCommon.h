#pragma once
// What every projectile and thrown item reaches in its level: the spawner it goes back to, the
// camera rig's kill-cam and the heads-up display's target flag. Each is null-safe outside a level.
#include "engine/core/Handle.h"
#include "foundation/pools/EuSpawnType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BaseEntity;
class CameraFollow;
class Spawner;

namespace ProjectileCommon {
Spawner* LevelSpawner();
// Back to its pool; a gone object or level is ignored.
void Recycle(EuSpawnType type, engine::GameObject* obj);
CameraFollow* Camera();
void ShowTargetFlag(bool show);
// The fighter a struck collider belongs to, or null.
BaseEntity* EntityOf(engine::GameObject* struck);
// Shows or hides the renderer on the object of trs.
void ShowRenderer(engine::Transform* trs, bool show);
void ShowRenderer(engine::GameObject* obj, bool show);
// The victim's spine, where a kill-cam stares at a dying NPC.
engine::Transform* SpineOf(BaseEntity* entity);
}  // namespace ProjectileCommon
