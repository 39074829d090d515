#pragma once
// The straight flight the pooled bullets share: launched level along the aim, stepped on game time
// with a ray from where it was, and docked on its charger between shots.
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Transform;
}  // namespace engine

namespace BulletFlight {
// Faces forward from pos without roll and gives the speed that reaches dis metres in 1/6 s.
engine::Vector3 Launch(engine::Transform* trs, const engine::Vector3& pos, const engine::Vector3& forward,
                       float dis);
// Keeps the first parent as the charger and rests the bullet on it.
void Dock(engine::Transform* trs, engine::Handle<engine::Transform>& charger, engine::Transform* parent);
// Moves one frame on; when checkHit, a strike stops it at the point struck and returns true.
bool Step(engine::Transform* trs, engine::Vector3& currentPos, engine::Vector3& nextPos,
          const engine::Vector3& velocity, engine::RaycastHit& hitInfo, int colliderLayer, bool checkHit,
          engine::Transform* spin);
}  // namespace BulletFlight
