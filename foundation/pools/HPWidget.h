#pragma once
// The level's pool of floating number labels: made from one template as children of this object,
// handed back once faded and reused oldest first. It has no upper bound.
#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"

namespace engine {
class Prefab;
}

class ShowDamageValue;

class HPWidget : public engine::Component {
  public:
    static constexpr const char* HP_TEXT_PATH = "UI/WidgetHPText";

    static HPWidget* GetInstance() { return _instance.Get(); }

    // The oldest waiting label, shown again, or a new one; null when the template is missing.
    ShowDamageValue* SpawnInjureShowObject();
    // A label that still exists waits at the end of the queue, hidden; a missing one, or one already
    // waiting, is ignored.
    void RebackInjureShowObject(ShowDamageValue* oDamageShow);

    int GetQueueCount() const { return static_cast<int>(_queueHPText.size()); }

    void Awake() override;
    void OnDestroy() override;

    static void Register();

  private:
    static inline engine::Handle<HPWidget> _instance;
    RESET_WITH_ENGINE(_instance);
    std::shared_ptr<engine::Prefab> _prefabHPText;
    std::deque<engine::Handle<ShowDamageValue>> _queueHPText;  // oldest first
};
