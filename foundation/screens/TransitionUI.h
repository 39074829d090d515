#pragma once
// The transition overlay: fades to black, runs an action while the screen is covered, fades back.
#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "foundation/common/Delegates.h"

namespace engine {
class TweenAlpha;
}

class TransitionUI : public engine::Component {
  public:
    static TransitionUI* GetInstace() { return _instance.Get(); }

    // Fades in, runs `act` once covered, then fades out; each step takes the tween's duration.
    void BeginPlayAnim(ActionDelegate act);
    void DoEvent();
    void PlayReverse();

    void Awake() override;
    void OnDestroy() override;

    static void Register();

  private:
    engine::Handle<engine::TweenAlpha> m_otweenAlpha;
    static inline engine::Handle<TransitionUI> _instance;
    RESET_WITH_ENGINE(_instance);
    ActionDelegate m_oBlackScreenEvent;
};
