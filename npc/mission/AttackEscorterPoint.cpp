/*
 * Turns an attacker spawn point into record text, passing its transform's current position to the
 * data object.
 */
#include "npc/mission/AttackEscorterPoint.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

std::string AttackEscorterPoint::Serialize() {
    return m_oAttackEscorterData.Serialize(transform()->position());
}

void AttackEscorterPoint::Register() {
    engine::TypeBuilder<AttackEscorterPoint>("AttackEscorterPoint");
}
