/*
 * Stateless slide maths: the caller keeps the two end positions and the process value, steps it
 * with Advance and hands it to Place.
 */
#include "levels/world/SlideTravel.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace SlideTravel {

engine::Vector3 OpenPosition(const engine::Transform& leaf, float distance) {
    // Measured from where the leaf stands now, so take it while the leaf is closed.
    return leaf.localPosition() - (leaf.localRotation() * engine::Vector3::right()) * distance;
}

bool Advance(float& process, bool opening) {
    if (opening) {
        process += 2 * engine::Time::deltaTime();
        // The clamp makes the end exact: 0.95 plus a 0.1 s frame gives 1, not 1.15.
        if (process >= 1) {
            process = 1;
            return true;
        }
    } else {
        process -= 2 * engine::Time::deltaTime();
        if (process <= 0) {
            process = 0;
            return true;
        }
    }
    return false;
}

void Place(engine::Transform* leaf, const engine::Vector3& closed, const engine::Vector3& open,
           float process) {
    if (leaf) leaf->SetLocalPosition(closed * (1 - process) + open * process);
}

}  // namespace SlideTravel
