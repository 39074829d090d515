#pragma once
// Keeps its scene object alive across scene loads; a second copy removes itself at once.
#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"

class SaveUIRoot : public engine::Component {
  public:
    static SaveUIRoot* GetInstance() { return _instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    static void Register();

  private:
    static inline engine::Handle<SaveUIRoot> _instance;
    RESET_WITH_ENGINE(_instance);
};
