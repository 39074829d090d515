/*
 * Scatters an area group's members at random. Start gathers the marker positions, then draws a
 * spot per member from RandomPosFromPoints and redraws while it lies too close to one already
 * placed. The spots placed so far are the only state between members.
 */
#include "npc/group/TestGroupC.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "foundation/authoring/RecordCharacterData.h"
#include "npc/group/GroupC.h"

engine::Vector3 TestGroupC::RandomPosFromPoints(std::vector<engine::Vector3>& points) {
    const int n = static_cast<int>(points.size());
    if (n < 3) return n > 0 ? points[0] : engine::Vector3();
    engine::Vector3 p[3];
    for (int j = 0; j < 3; ++j) {
        // The picked point is swapped behind the range of the next draw, so the three corners come
        // from three different entries.
        const int k = engine::Random::Range(0, n - j);
        p[j] = points[k];
        std::swap(points[k], points[n - 1 - j]);
    }
    float u = engine::Random::value();
    float w = engine::Random::value();
    // u + w above 1 lies outside the triangle; mirroring both values brings it inside and keeps
    // the spread even.
    if (u + w > 1) {
        u = 1 - u;
        w = 1 - w;
    }
    engine::Vector3 a = p[1] - p[0];
    engine::Vector3 b = p[2] - p[0];
    a.y = 0;
    b.y = 0;
    return p[0] + a * u + b * w;
}

void TestGroupC::Start() {
    m_oGroup = engine::Handle<GroupC>(GetComponent<GroupC>());
    GroupC* group = m_oGroup.Get();
    if (!group) return;
    std::vector<engine::Vector3> points;
    for (const auto& marker : group->m_listPathPoint)
        if (engine::Transform* t = marker.Get()) points.push_back(t->position());
    std::vector<engine::Vector3> placed;
    for (const auto& handle : group->m_listCurUsedNPC) {
        RecordCharacterData* member = handle.Get();
        if (!member) continue;
        engine::Vector3 spot;
        // With fewer than three points every draw is the same spot, so a second member uses up all
        // its draws, logs the warning and lands on the first.
        for (int draw = 0;; ++draw) {
            spot = RandomPosFromPoints(points);
            bool tooClose = false;
            for (const engine::Vector3& other : placed)
                if ((other - spot).magnitude() < MIN_DISTANCE) tooClose = true;
            if (!tooClose) break;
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
