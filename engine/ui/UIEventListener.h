#pragma once
// Per-object touch handlers set from code; assigning a handler replaces the previous one.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/UITouchReceiver.h"

namespace engine {

class UIEventListener : public Component, public UITouchReceiver {
  public:
    using VoidDelegate = std::function<void(GameObject*)>;
    using BoolDelegate = std::function<void(GameObject*, bool)>;
    using VectorDelegate = std::function<void(GameObject*, Vector2)>;
    using ObjectDelegate = std::function<void(GameObject* self, GameObject* dragged)>;

    VoidDelegate onClick;
    BoolDelegate onPress;
    VoidDelegate onHold;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;  // UI units
    VoidDelegate onDragEnd;
    ObjectDelegate onDrop;
    BoolDelegate onHover;
    BoolDelegate onSelect;

    // The object's listener, added when it has none.
    static UIEventListener* Get(GameObject* object);

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnHold() override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;
    void OnDrop(GameObject* dragged) override;
    void OnHover(bool over) override;
    void OnSelect(bool selected) override;

    static void Register();
};

}  // namespace engine
