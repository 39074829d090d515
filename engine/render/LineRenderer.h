#pragma once
// A polyline drawn as a strip with widths and colours from start to end.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    // Template fields.
    std::vector<Vector3> positions;  // points in order
    bool useWorldSpace = true;       // points are world positions; else local to the object
    float startWidth = 1;            // metres
    float endWidth = 1;              // metres
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool loop = false;  // joins the last point to the first

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with zero points or cuts from the end.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored / read as zero.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(const Color& start, const Color& end) {
        startColor = start;
        endColor = end;
    }

    // Around the points, grown by the widest width.
    Bounds bounds() const override;
    Bounds localBounds() const override;
};

}  // namespace engine
