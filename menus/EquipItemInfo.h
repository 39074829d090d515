#pragma once
// Stands in for the equipment screen's item cell until the menus issue builds it.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class EquipItemInfo : public engine::Component {
  public:
    static void Register() { engine::TypeBuilder<EquipItemInfo>("EquipItemInfo"); }
};
