#pragma once
// Marks an equipment cell object; it has no behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class EquipItem : public engine::Component {
  public:
    static void Register() { engine::TypeBuilder<EquipItem>("EquipItem"); }
};
