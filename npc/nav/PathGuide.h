#pragma once
// A line of guide arrows on the ground, every 3 m from one point towards another; the arrows are
// kept and reused by later lines.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

class PathGuide {
  public:
    static constexpr const char* ARROW_TEMPLATE = "Model/GuideArrow";
    static constexpr float ARROW_SPACING = 3;

    PathGuide();
    ~PathGuide();
    void DrawLine(const engine::Vector3& from, const engine::Vector3& to);
    // The arrows made so far, shown or not.
    const std::vector<engine::Handle<engine::GameObject>>& Arrows() const { return _listPath; }

  private:
    std::shared_ptr<engine::Prefab> m_oArrow;
    std::vector<engine::Handle<engine::GameObject>> _listPath;
};
