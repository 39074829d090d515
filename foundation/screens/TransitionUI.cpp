/*
 * Runs an overlay in timed steps chained by Invoke: the alpha tween plays forward, DoEvent runs
 * the stored action, and PlayReverse plays the tween back. Invoke is given the later steps by
 * name, so the strings here and the names in Register have to match.
 */
#include "foundation/screens/TransitionUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TweenAlpha.h"

void TransitionUI::Awake() {
    _instance = this;
    engine::Transform* bg = transform()->Find("SpriteBG");
    if (!bg) return;
    m_otweenAlpha = bg->gameObject()->GetComponent<engine::TweenAlpha>();
    if (!m_otweenAlpha) engine::Log::Error("no tweenAlpha");
}

void TransitionUI::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void TransitionUI::BeginPlayAnim(ActionDelegate act) {
    // Without a tween the duration stays 0, and the action is still scheduled.
    float duration = 0;
    if (engine::TweenAlpha* tween = m_otweenAlpha.Get()) {
        tween->PlayForward();
        duration = tween->duration();
    }
    m_oBlackScreenEvent = std::move(act);
    Invoke("DoEvent", duration);
}

void TransitionUI::DoEvent() {
    if (m_oBlackScreenEvent) {
        // Moved out and cleared before the call, so an action that starts another transition can
        // store its own without having it wiped afterwards.
        ActionDelegate act = std::move(m_oBlackScreenEvent);
        m_oBlackScreenEvent = nullptr;
        act();
    }
    // With a tween of 0.5 s the action runs at 0.5 s and the way back starts at 1.0 s.
    float duration = m_otweenAlpha ? m_otweenAlpha->duration() : 0;
    Invoke("PlayReverse", duration);
}

void TransitionUI::PlayReverse() {
    if (engine::TweenAlpha* tween = m_otweenAlpha.Get()) tween->PlayReverse();
}

void TransitionUI::Register() {
    engine::TypeBuilder<TransitionUI>("TransitionUI")
        .Method("DoEvent", &TransitionUI::DoEvent)
        .Method("PlayReverse", &TransitionUI::PlayReverse);
}
