/*
 * Gives bullets a common launch, frame step and resting place while keeping no state of its own:
 * the caller holds the positions, velocity and charger and passes them in.
 */
#include "characters/projectiles/BulletFlight.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace BulletFlight {

engine::Vector3 Launch(engine::Transform* trs, const engine::Vector3& pos, const engine::Vector3& forward,
                       float dis) {
    trs->SetForward(forward.normalized());
    trs->SetPosition(pos);
    engine::Vector3 euler = trs->eulerAngles();
    euler.z = 0;
    trs->SetEulerAngles(euler);
    // With dis 10 the speed is 10 / 1.5 * 9 = 60, provided forward has length 1, since only the
    // facing is normalized.
    return forward * (dis / 1.5f * 9);
}

void Dock(engine::Transform* trs, engine::Handle<engine::Transform>& charger, engine::Transform* parent) {
    if (!charger.Get()) charger = parent;
    trs->SetParent(charger.Get(), false);
    trs->SetLocalPosition(engine::Vector3::zero());
    trs->SetLocalRotation(engine::Quaternion::identity());
}

bool Step(engine::Transform* trs, engine::Vector3& currentPos, engine::Vector3& nextPos,
          const engine::Vector3& velocity, engine::RaycastHit& hitInfo, int colliderLayer, bool checkHit,
          engine::Transform* spin) {
    nextPos += velocity * engine::Time::deltaTime();
    const float length = (nextPos - currentPos).magnitude();
    bool struck = false;
    if (checkHit && length > 0 &&
        engine::Physics::Raycast(currentPos, trs->forward(), hitInfo, length, colliderLayer)) {
        nextPos = hitInfo.point;
        struck = true;
    }
    if (spin) spin->Rotate({0, 0, 12});
    // Takes the place before this move, so the next ray covers this step again along with its own.
    currentPos = trs->position();
    trs->SetPosition(nextPos);
    return struck;
}

}  // namespace BulletFlight
