// The ground guide line towards the current task point.
#include "levels/GameMgr.h"
#include "npc/nav/PathGuide.h"

void GameMgr::DrawLine(const engine::Vector3& from, const engine::Vector3& to) {
    if (!m_oPathGuide) m_oPathGuide = std::make_shared<PathGuide>();
    m_oPathGuide->DrawLine(from, to);
}
