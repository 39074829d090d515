/*
 * Gathers marker positions by walking the whole subtree. Awake sizes the list, then Collect writes
 * each marker into the slot given by its number, so the order of the objects in the hierarchy
 * doesn't matter.
 */
#include "npc/nav/PathPoint.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/common/TextNumber.h"

namespace {

void Collect(engine::Transform* trs, std::vector<engine::Vector3>& points) {
    for (engine::Transform* child : trs->children()) {
        const std::string& name = child->gameObject()->name();
        int index = 0;
        if (name.rfind("Cube", 0) == 0 && TextNumber::ToInt(std::string_view(name).substr(4), index)) {
            // A number past the children or below 1 names no slot.
            if (index >= 1 && index <= static_cast<int>(points.size()))
                points[index - 1] = child->position();
            else
                engine::Log::Warning("path point out of range: " + name);
        }
        // Deeper markers count too but add no slot; of two with the same number, the one visited
        // later wins.
        Collect(child, points);
    }
}

}  // namespace

void PathPoint::Awake() {
    // Sized by direct children before collecting, because Collect only fills existing slots; a
    // slot without a marker keeps the default vector.
    m_arrPoint.assign(transform()->childCount(), engine::Vector3());
    Collect(transform(), m_arrPoint);
}

void PathPoint::Register() {
    engine::TypeBuilder<PathPoint>("PathPoint");
}
