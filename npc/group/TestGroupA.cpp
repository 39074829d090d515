/*
 * Walks the group's NPC from marker to marker and back again at the end of the path. Start records
 * the NPC's pose, and each LateUpdate restores that pose, moves one step, saves the result and
 * then decides whether to aim at the next marker. The saved pose is what links the frames.
 */
#include "npc/group/TestGroupA.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "npc/group/GroupA.h"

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
    if (m_iCurIndex >= count) m_iCurIndex = count - 1;
    engine::Transform* marker = group->m_listPathPoint[m_iCurIndex].Get();
    if (!marker) return;
    // Only the horizontal offset counts, so a marker's height neither tilts the NPC nor delays its
    // arrival.
    engine::Vector3 to = marker->position() - npc->position();
    to.y = 0;
    if (to.magnitude() > 0) {
        const engine::Vector3 dir = to.normalized();
        // At speed 2 and a frame of 0.02 s the step is 0.04 m. The height is then pinned to world
        // zero.
        engine::Vector3 pos = npc->position() + dir * (speed * engine::Time::deltaTime());
        pos.y = 0;
        npc->SetPosition(pos);
        const engine::Quaternion look = engine::Quaternion::LookRotation(dir);
        if (engine::Vector3::Dot(npc->forward(), dir) < 0)
            npc->SetRotation(look);
        else
            npc->SetRotation(
                engine::Quaternion::Slerp(npc->rotation(), look, engine::Time::fixedDeltaTime() * 4));
    }
    // Measured again after the step, so arrival is judged from the new position.
    engine::Vector3 left = marker->position() - npc->position();
    left.y = 0;
    m_vtWalkPos = npc->position();
    m_qWalkRot = npc->rotation();
    if (left.magnitude() >= ARRIVE_DISTANCE) return;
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
