#pragma once
// A box that opens over a screen, one at a time: reachable while it exists, and the back key
// closes it as its own close does.
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/ui/TweenScale.h"
#include "foundation/screens/UILogic.h"

template <typename Box>
class MessageBoxUI : public UILogic {
  public:
    static Box* GetInstance() { return _instance.Get(); }

    void Update() override {
        if (InputAndroidEscape()) static_cast<Box*>(this)->OnDealBack();
    }
    void OnDestroy() override {
        (void)&resetInstance_;  // instantiates the registration for this Box
        if (_instance.Get() == static_cast<Box*>(this)) _instance.Reset();
    }

  protected:
    void BindInstance() { _instance = static_cast<Box*>(this); }

  private:
    static inline engine::Handle<Box> _instance;
    static inline const engine::ResetWithEngine resetInstance_ = engine::ResetWithEngine(_instance);
};

// A message box that scales in from its starting size each time it opens.
template <typename Box>
class ScaledMessageBoxUI : public MessageBoxUI<Box> {
  public:
    void OnEnable() override {
        UILogic::OnEnable();
        if (engine::TweenScale* tween = twnScale.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }

  protected:
    void BindTween() { twnScale = this->template GetComponent<engine::TweenScale>(); }

    engine::Handle<engine::TweenScale> twnScale;
};
