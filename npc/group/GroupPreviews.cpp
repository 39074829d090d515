// The authoring previews of the three group kinds.
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "foundation/authoring/RecordCharacterData.h"
#include "npc/group/GroupA.h"
#include "npc/group/GroupB.h"
#include "npc/group/GroupC.h"
#include "npc/group/TestGroupA.h"
#include "npc/group/TestGroupB.h"
#include "npc/group/TestGroupC.h"

// Takes the NPC's pose at the start as the walk's first pose; LateUpdate then carries that pose
// from frame to frame.
void TestGroupA::Start() {
    m_oGroup = engine::Handle<GroupA>(GetComponent<GroupA>());
    bToForward = true;
    if (GroupA* group = m_oGroup.Get())
        if (engine::Transform* npc = group->trsNPC.Get()) {
            m_vtWalkPos = npc->position();
            m_qWalkRot = npc->rotation();
        }
}

void TestGroupA::LateUpdate() {
    GroupA* group = m_oGroup.Get();
    engine::Transform* npc = group ? group->trsNPC.Get() : nullptr;
    if (!npc || group->m_listPathPoint.empty()) return;
    npc->SetPositionAndRotation(m_vtWalkPos, m_qWalkRot);
    const int count = static_cast<int>(group->m_listPathPoint.size());
    // The marker list may have become shorter since the last frame; with 3 markers left, an index
    // of 5 becomes 2.
    if (m_iCurIndex >= count) m_iCurIndex = count - 1;
    engine::Transform* marker = group->m_listPathPoint[m_iCurIndex].Get();
    if (!marker) return;
    engine::Vector3 to = marker->position() - npc->position();
    to.y = 0;
    // Standing exactly over the marker gives no direction, so both the step and the turn are
    // skipped.
    if (to.magnitude() > 0) {
        const engine::Vector3 dir = to.normalized();
        engine::Vector3 pos = npc->position() + dir * (speed * engine::Time::deltaTime());
        pos.y = 0;
        npc->SetPosition(pos);
        const engine::Quaternion look = engine::Quaternion::LookRotation(dir);
        // A negative dot means the marker lies more than 90 degrees off the facing, and the NPC
        // turns at once. Smaller angles are eased.
        if (engine::Vector3::Dot(npc->forward(), dir) < 0)
            npc->SetRotation(look);
        else
            npc->SetRotation(
                engine::Quaternion::Slerp(npc->rotation(), look, engine::Time::fixedDeltaTime() * 4));
    }
    engine::Vector3 left = marker->position() - npc->position();
    left.y = 0;
    // Saved before the arrival test, whose return would otherwise lose this frame's step.
    m_vtWalkPos = npc->position();
    m_qWalkRot = npc->rotation();
    if (left.magnitude() >= ARRIVE_DISTANCE) return;
    // With 3 markers the index runs 0, 1, 2, 2, 1, 0, 1: the far end is held for one more arrival,
    // the near end turns straight to 1. A single marker stays at 0.
    if (bToForward) {
        if (++m_iCurIndex >= count) {
            m_iCurIndex = count - 1;
            bToForward = false;
        }
    } else if (--m_iCurIndex < 0) {
        m_iCurIndex = count > 1 ? 1 : 0;
        bToForward = true;
    }
}

void TestGroupA::Register() {
    engine::TypeBuilder<TestGroupA>("TestGroupA").Attr("speed", &TestGroupA::speed);
}

void TestGroupB::Start() {
    m_oGroup = engine::Handle<GroupB>(GetComponent<GroupB>());
}

// Needs Start to have found the group; without one it does nothing. The draw is a partial shuffle,
// so no point is handed out twice.
void TestGroupB::RandomPosInPoints() {
    GroupB* group = m_oGroup.Get();
    if (!group) return;
    auto& points = group->m_listPathPoint;
    const int n = static_cast<int>(points.size());
    for (int j = 0; j < static_cast<int>(group->m_listCurUsedNPC.size()); ++j) {
        // Also keeps n - j at 1 or more for the draw below.
        if (j >= n) {
            engine::Log::Warning("fewer points than members in " + group->gameObject()->name());
            return;
        }
        const int k = engine::Random::Range(0, n - j);
        RecordCharacterData* member = group->m_listCurUsedNPC[j].Get();
        engine::Transform* point = points[k].Get();
        if (member && point) member->transform()->SetPosition(point->position());
        // With 4 points, the first pick moves to slot 3 and the next draw covers 0 to 2. The swap
        // happens even if the member or marker is null, so that point is used up too.
        std::swap(points[k], points[n - 1 - j]);
    }
}

void TestGroupB::Register() {
    engine::TypeBuilder<TestGroupB>("TestGroupB");
}

engine::Vector3 TestGroupC::RandomPosFromPoints(std::vector<engine::Vector3>& points) {
    const int n = static_cast<int>(points.size());
    // Three distinct corners need three points; an empty list gives the origin.
    if (n < 3) return n > 0 ? points[0] : engine::Vector3();
    engine::Vector3 p[3];
    for (int j = 0; j < 3; ++j) {
        const int k = engine::Random::Range(0, n - j);
        p[j] = points[k];
        std::swap(points[k], points[n - 1 - j]);
    }
    float u = engine::Random::value();
    float w = engine::Random::value();
    // Folds the far half of the parallelogram back onto the triangle: 0.8 and 0.7 become 0.2 and
    // 0.3. Without it, points could land beyond the edge from p[1] to p[2].
    if (u + w > 1) {
        u = 1 - u;
        w = 1 - w;
    }
    engine::Vector3 a = p[1] - p[0];
    engine::Vector3 b = p[2] - p[0];
    // With both edges level, the spot takes its height from p[0] alone.
    a.y = 0;
    b.y = 0;
    return p[0] + a * u + b * w;
}

void TestGroupC::Start() {
    m_oGroup = engine::Handle<GroupC>(GetComponent<GroupC>());
    GroupC* group = m_oGroup.Get();
    if (!group) return;
    // Positions are copied out, so the reordering in RandomPosFromPoints leaves the group's marker
    // list as it was.
    std::vector<engine::Vector3> points;
    for (const auto& marker : group->m_listPathPoint)
        if (engine::Transform* t = marker.Get()) points.push_back(t->position());
    std::vector<engine::Vector3> placed;
    for (const auto& handle : group->m_listCurUsedNPC) {
        RecordCharacterData* member = handle.Get();
        if (!member) continue;
        engine::Vector3 spot;
        for (int draw = 0;; ++draw) {
            spot = RandomPosFromPoints(points);
            bool tooClose = false;
            for (const engine::Vector3& other : placed)
                if ((other - spot).magnitude() < MIN_DISTANCE) tooClose = true;
            if (!tooClose) break;
            // The hundredth draw is kept even when it is too close, so each member still gets a
            // spot.
            if (draw + 1 >= MAX_DRAWS) {
                engine::Log::Warning("no room for every member in " + group->gameObject()->name());
                break;
            }
        }
        member->transform()->SetPosition(spot);
        placed.push_back(spot);
    }
}

void TestGroupC::Register() {
    engine::TypeBuilder<TestGroupC>("TestGroupC");
}
