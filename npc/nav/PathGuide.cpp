/*
 * Lays guide arrows along a segment from a pool that only grows: each draw places as many as the
 * length asks for, makes one just where the pool has none, and hides the rest.
 */
#include "npc/nav/PathGuide.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

PathGuide::PathGuide() : m_oArrow(engine::Prefab::Load(ARROW_TEMPLATE)) {}

PathGuide::~PathGuide() = default;

void PathGuide::DrawLine(const engine::Vector3& from, const engine::Vector3& to) {
    const engine::Vector3 way = to - from;
    const float length = way.magnitude();
    // Coinciding ends: one arrow at the start, facing where it faced.
    const engine::Vector3 dir = length > 1e-4f ? way / length : engine::Vector3::zero();
    // Cut down to whole spacings, so a 10 m line gets 3 arrows at 0, 3 and 6 m, while one under 6
    // m gets a single arrow.
    const int count = std::max(1, static_cast<int>(length / ARROW_SPACING));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* arrow = i < static_cast<int>(_listPath.size()) ? _listPath[i].Get() : nullptr;
        if (!arrow) {
            if (!m_oArrow) return;
            arrow = engine::Instantiate(*m_oArrow);
            if (!arrow) return;
            if (i < static_cast<int>(_listPath.size()))
                _listPath[i] = arrow;
            else
                _listPath.emplace_back(arrow);
        }
        arrow->SetActive(true);
        arrow->transform()->SetPosition(from + dir * (ARROW_SPACING * static_cast<float>(i)));
        if (dir != engine::Vector3::zero()) arrow->transform()->SetForward(dir);
    }
    // Without this, arrows left from an earlier, longer line would stay visible.
    for (size_t i = count; i < _listPath.size(); ++i)
        if (engine::GameObject* arrow = _listPath[i].Get()) arrow->SetActive(false);
}
