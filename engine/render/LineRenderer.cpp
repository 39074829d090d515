/*
 * Edits a polyline's points with checked indices and works out the box around them.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line instead of turning into a huge unsigned size.
    positions.resize(count > 0 ? count : 0);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on " + transform()->Path() + ": no position " + std::to_string(index) +
                   " of " + std::to_string(positionCount()));
        return;
    }
    positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[index] : Vector3::zero();
}

Bounds LineRenderer::localBounds() const {
    if (positions.empty()) return Bounds();
    // Starting from the first point keeps the origin out of the box unless the line reaches it.
    Vector3 lo = positions[0], hi = lo;
    for (auto& p : positions) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

Bounds LineRenderer::bounds() const {
    // World points already include the object's placement; transforming them would apply it twice.
    if (useWorldSpace) return localBounds();
    return TransformBounds(localBounds(), transform());
}

}  // namespace engine
