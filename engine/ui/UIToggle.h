#pragma once
// A checkbox or radio button: a click flips it (in a group, turns it on and the others off), showing
// its active widget only while on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/UITouchReceiver.h"

namespace engine {

class UIWidget;

class UIToggle : public Component, public UITouchReceiver {
  public:
    // 0 = no group; toggles sharing a group number behave as radio buttons.
    int group = 0;
    // A group may end with none on (clicking the on one turns it off).
    bool optionCanBeNone = false;
    bool startsActive = false;
    Handle<UIWidget> activeSprite;  // alpha 1 while on, 0 while off

    Event<bool> onChange;

    bool value() const { return value_; }
    void SetValue(bool on);
    // The toggle of a group that is on, or null.
    static UIToggle* GetActiveToggle(int group);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    static void Register();

  private:
    void Apply();
    bool value_ = false;
    static inline std::vector<UIToggle*> live_;
};

}  // namespace engine
