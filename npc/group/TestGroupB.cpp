/*
 * Hands each member of a standing group a random point of its own. Start only resolves the group;
 * RandomPosInPoints does the placing when called, and every call shuffles the group's own marker
 * list through a reference.
 */
#include "npc/group/TestGroupB.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "foundation/authoring/RecordCharacterData.h"
#include "npc/group/GroupB.h"

void TestGroupB::Start() {
    m_oGroup = engine::Handle<GroupB>(GetComponent<GroupB>());
}

void TestGroupB::RandomPosInPoints() {
    GroupB* group = m_oGroup.Get();
    if (!group) return;
    auto& points = group->m_listPathPoint;
    const int n = static_cast<int>(points.size());
    for (int j = 0; j < static_cast<int>(group->m_listCurUsedNPC.size()); ++j) {
        if (j >= n) {
            engine::Log::Warning("fewer points than members in " + group->gameObject()->name());
            return;
        }
        // The upper bound is exclusive: with 5 points and j = 2, k is 0, 1 or 2, and slots 3 and 4
        // hold the points already drawn.
        const int k = engine::Random::Range(0, n - j);
        RecordCharacterData* member = group->m_listCurUsedNPC[j].Get();
        engine::Transform* point = points[k].Get();
        if (member && point) member->transform()->SetPosition(point->position());
        std::swap(points[k], points[n - 1 - j]);
    }
}

void TestGroupB::Register() {
    engine::TypeBuilder<TestGroupB>("TestGroupB");
}
