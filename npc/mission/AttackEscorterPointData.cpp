/*
 * Converts an attacker spawn point to and from its comma-separated field. Both directions rely on
 * the same order: three coordinates, then the ids.
 */
#include "npc/mission/AttackEscorterPointData.h"

#include "engine/core/Log.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/TextNumber.h"
#include "foundation/tables/TextTable.h"

using QDX_DATA_TABLE::TextTable;

std::string AttackEscorterPointData::Serialize(const engine::Vector3& point) {
    m_vtPosition = point;
    std::string text;
    // Each coordinate brings its own comma, so the first id needs none in front.
    for (float v : {point.x, point.y, point.z})
        text += TextNumber::FromFloat(CommonData::FormatFloat(v)) + ",";
    if (m_listAttackEscorterNPCId.empty()) {
        engine::Log::Error("not input character id");
        return text;
    }
    for (size_t i = 0; i < m_listAttackEscorterNPCId.size(); ++i)
        text += (i ? "," : "") + std::to_string(m_listAttackEscorterNPCId[i]);
    return text;
}

bool AttackEscorterPointData::UnSerialize(std::string_view str) {
    // An empty field counts as valid, which lets EscortMission read the one after its final '|'.
    if (str.empty()) return true;
    std::vector<std::string_view> items = TextTable::Split(str, ',');
    engine::Vector3 pos;
    constexpr engine::NumberRange kPlace = engine::Ranges::kPosition;
    if (items.size() < 3 || !TextNumber::ToFloat(items[0], pos.x, kPlace) ||
        !TextNumber::ToFloat(items[1], pos.y, kPlace) || !TextNumber::ToFloat(items[2], pos.z, kPlace))
        return false;
    std::vector<int> ids;
    // Stopping at an empty item accepts the trailing comma of a point without ids.
    for (size_t i = 3; i < items.size() && !items[i].empty(); ++i) {
        int id = 0;
        if (!TextNumber::ToInt(items[i], id)) return false;
        ids.push_back(id);
    }
    // Stored only after every item has parsed, so a failure leaves the old values.
    m_vtPosition = pos;
    m_listAttackEscorterNPCId = std::move(ids);
    return true;
}
