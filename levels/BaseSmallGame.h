#pragma once
// Stands in for the mini-game screen base until the mini-game issue builds it.
#include "engine/core/TypeRegistry.h"
#include "foundation/screens/UILogic.h"

class BaseSmallGame : public UILogic {
  public:
    static void Register() { engine::TypeBuilder<BaseSmallGame>("BaseSmallGame").Base<UILogic>(); }
};
