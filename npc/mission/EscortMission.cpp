/*
 * Writes an escort mission from scene objects and reads it back into the mission's own lists.
 * Fields are split by '|' and numbers by ',', and the attack point fields are left to
 * AttackEscorterPointData. GetMissionBeginPoint depends on the path that UnSerialize has filled.
 */
#include "npc/mission/EscortMission.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/TextNumber.h"
#include "foundation/tables/TextTable.h"
#include "npc/mission/AttackEscorterPoint.h"

using QDX_DATA_TABLE::TextTable;

engine::Vector3 EscortMission::GetMissionBeginPoint() const {
    return m_listPath.empty() ? engine::Vector3() : m_listPath.front();
}

std::string EscortMission::Serialize(const std::vector<engine::Transform*>& listPoint,
                                     const std::vector<AttackEscorterPoint*>& listAttackSpawnPoint) {
    std::string text = std::to_string(m_CharacterID) + "|";
    std::string path;
    for (engine::Transform* point : listPoint) {
        if (!point) continue;
        engine::Vector3 p = point->position();
        for (float v : {p.x, p.y, p.z}) path += TextNumber::FromFloat(CommonData::FormatFloat(v)) + ",";
    }
    // Drops the last comma; with no usable path point the field stays empty and the record begins
    // "id||".
    if (!path.empty()) path.pop_back();
    text += path + "|";
    for (AttackEscorterPoint* point : listAttackSpawnPoint)
        if (point) text += point->Serialize() + "|";
    return text;
}

bool EscortMission::UnSerialize(std::string_view str) {
    std::vector<std::string_view> fields = TextTable::Split(str, '|');
    int id = 0;
    // All parsing goes into locals, and ok stops the later steps at the first bad value.
    bool ok = fields.size() >= 2 && TextNumber::ToInt(fields[0], id);
    std::vector<engine::Vector3> path;
    if (ok && !fields[1].empty()) {
        std::vector<std::string_view> numbers = TextTable::Split(fields[1], ',');
        // Takes whole triples only: 7 numbers give two points and the seventh is ignored.
        for (size_t i = 0; ok && i + 2 < numbers.size(); i += 3) {
            engine::Vector3 p;
            constexpr engine::NumberRange kPlace = engine::Ranges::kPosition;
            ok = TextNumber::ToFloat(numbers[i], p.x, kPlace) &&
                 TextNumber::ToFloat(numbers[i + 1], p.y, kPlace) &&
                 TextNumber::ToFloat(numbers[i + 2], p.z, kPlace);
            path.push_back(p);
        }
    }
    std::vector<AttackEscorterPointData> points;
    for (size_t f = 2; ok && f < fields.size(); ++f) {
        AttackEscorterPointData data;
        ok = data.UnSerialize(fields[f]);
        points.push_back(std::move(data));
    }
    if (!ok) {
        engine::Log::Error("bad escort record: " + std::string(str));
        return false;
    }
    m_CharacterID = id;
    // The id is replaced but the lists grow, so reading the same record twice doubles the path and
    // the attack points.
    m_listPath.insert(m_listPath.end(), path.begin(), path.end());
    for (AttackEscorterPointData& data : points) m_listAttackSpawnPointData.push_back(std::move(data));
    return true;
}
