#pragma once
// An attacker spawn point of an escort mission in an authoring scene.
#include <string>

#include "engine/core/Component.h"
#include "npc/mission/AttackEscorterPointData.h"

class AttackEscorterPoint : public engine::Component {
  public:
    AttackEscorterPointData m_oAttackEscorterData;

    // The data's field text at this object's position.
    std::string Serialize();

    static void Register();
};
