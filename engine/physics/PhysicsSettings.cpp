/*
 * Copies a component's gravity, trigger flag and ignored layer pairs into the one PhysicsWorld
 * when enabled, and restores fixed defaults when disabled.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsSettings::Apply() {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SetGravity(gravity);
    w.SetQueriesHitTriggers(queriesHitTriggers);
    // Starting from a full matrix lets pairs removed from the list since the last Apply collide
    // again.
    w.ResetLayerCollisions();
    for (const auto& pair : ignoreLayerCollisions) {
        if (pair.size() != 2 || pair[0] < 0 || pair[0] > 31 || pair[1] < 0 || pair[1] > 31) {
            Log::Error("PhysicsSettings on " + gameObject()->name() +
                       ": ignoreLayerCollisions entries must be two layers 0-31");
            continue;
        }
        // Both layers may be equal: [8, 8] stops objects on layer 8 from colliding with each
        // other.
        w.SetLayersCollide(pair[0], pair[1], false);
    }
}

void PhysicsSettings::OnEnable() {
    Apply();
}

void PhysicsSettings::OnDisable() {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.SetGravity({0.0f, -9.81f, 0.0f});
    w.SetQueriesHitTriggers(true);
    w.ResetLayerCollisions();
}

}  // namespace engine
