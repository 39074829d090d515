/*
 * Gathers the live path objects and spawn points behind two handle lists, has the mission turn
 * them into one record, and stores that record when the scene starts.
 */
#include "foundation/authoring/SaveEscortModeData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/authoring/AuthoringFileName.h"
#include "foundation/authoring/WriteFile.h"
#include "npc/mission/AttackEscorterPoint.h"
#include "npc/mission/EscortMission.h"

SaveEscortModeData::SaveEscortModeData() = default;

SaveEscortModeData::~SaveEscortModeData() = default;

std::string SaveEscortModeData::BuildText() {
    // Created on the first call and kept, so later calls use the same mission.
    if (!m_oEscortMission) m_oEscortMission = std::make_unique<EscortMission>();
    std::vector<engine::Transform*> points;
    // Handles that resolve to null are left out and the rest close up in order: a list of A, null,
    // C is passed on as A, C.
    for (const auto& p : _listPoint)
        if (engine::Transform* t = p.Get()) points.push_back(t);
    std::vector<AttackEscorterPoint*> attackers;
    for (const auto& a : _listAttackSpawnPoint)
        if (AttackEscorterPoint* point = a.Get()) attackers.push_back(point);
    return m_oEscortMission->Serialize(points, attackers);
}

void SaveEscortModeData::Start() {
    const std::string text = BuildText();
    // The text is built before this check, so a refused name still leaves the mission created, but
    // writes nothing.
    if (!AuthoringFileName::IsPlain(gameObject()->name())) return;
    WriteFile::StoreData(std::string(DATA_FOLDER) + gameObject()->name() + ".txt", text);
}

void SaveEscortModeData::Register() {
    engine::TypeBuilder<SaveEscortModeData>("SaveEscortModeData")
        .Attr("_listPoint", &SaveEscortModeData::_listPoint)
        .Attr("_listAttackSpawnPoint", &SaveEscortModeData::_listAttackSpawnPoint);
}
