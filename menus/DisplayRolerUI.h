#pragma once
// Stands in for the character display panel behind the menu screens until the menus issue builds it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class DisplayRolerUI : public engine::Component {
  public:
    static DisplayRolerUI* GetInstance() { return _instance.Get(); }

    void Awake() override { _instance = this; }
    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

    static void Register() { engine::TypeBuilder<DisplayRolerUI>("DisplayRolerUI"); }

  private:
    static inline engine::Handle<DisplayRolerUI> _instance;
};
