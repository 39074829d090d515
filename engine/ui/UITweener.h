#pragma once
// Base of the widget tweens: a factor from 0 to 1 over a duration after a delay, eased, played forward
// or in reverse, once, looping or ping-pong, with callbacks when a once-tween finishes.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UICurve.h"
#include "engine/ui/UIEnumField.h"

namespace engine {

class UITweener : public Component {
  public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    Style style() const { return style_; }
    void SetStyle(Style s) { style_ = s; }
    Method method() const { return method_; }
    void SetMethod(Method m) { method_ = m; }
    // Applied after the method; an empty curve is the identity. Custom easings go here.
    const UICurve& curve() const { return curve_; }
    void SetCurve(UICurve c) { curve_ = std::move(c); }
    // Seconds; 0 jumps to the end.
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds < 0 ? 0 : seconds; }
    // Seconds before the tween moves, counted again each time it starts playing.
    float delay() const { return delay_; }
    void SetDelay(float seconds) { delay_ = seconds < 0 ? 0 : seconds; }
    // Real time (unaffected by the time scale) instead of game time.
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }
    int tweenGroup() const { return tweenGroup_; }
    void SetTweenGroup(int g) { tweenGroup_ = g; }

    // 0 at the start, 1 at the end (before easing).
    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float f);
    Direction direction() const { return forward_ ? Direction::Forward : Direction::Reverse; }

    // Plays towards the end (forward) or the start; enables the component and applies the current value.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!forward_); }
    // Back to the start of the current direction (the end when playing in reverse), applied at once.
    void ResetToBeginning();
    // Applies the value at a factor; isFinished tells the subclass it is the last sample.
    void Sample(float factor, bool isFinished);

    // Called when a Once tween reaches its end; one-shot callbacks are dropped after their call.
    void SetOnFinished(std::function<void()> fn);
    void AddOnFinished(std::function<void()> fn, bool oneShot = false);
    void ClearOnFinished() { onFinished_.clear(); }

    // The ease of a factor by a method (0 to 1 in, 0 to 1 out for the plain methods).
    static float Ease(Method m, float t);

    void Update() override;
    static void Register();

  protected:
    // Subclasses apply their value for an eased factor (may leave 0 to 1 with a custom curve).
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // Finds or adds the tween of type T on an object and starts it from 0 over `duration`, with the
    // plain settings (once, linear, no delay, no callbacks).
    template <typename T>
    static T* BeginTween(GameObject* object, float duration);

    Style style_ = Style::Once;
    Method method_ = Method::Linear;
    UICurve curve_;
    float duration_ = 1;
    float delay_ = 0;
    bool ignoreTimeScale_ = false;
    int tweenGroup_ = 0;

  private:
    struct Callback {
        std::function<void()> fn;
        bool oneShot = false;
    };
    float factor_ = 0;
    bool forward_ = true;
    float delayLeft_ = -1;  // < 0: the delay is still to start
    std::vector<Callback> onFinished_;
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UITweener::Style, "Once", "Loop", "PingPong")
ENGINE_UI_ENUM_FIELD(engine::UITweener::Method, "Linear", "EaseIn", "EaseOut", "EaseInOut", "BounceIn",
                     "BounceOut")

#include "engine/core/GameObject.h"

namespace engine {

template <typename T>
T* UITweener::BeginTween(GameObject* object, float duration) {
    T* t = object->GetComponent<T>();
    if (!t) t = object->AddComponent<T>();
    t->style_ = Style::Once;
    t->method_ = Method::Linear;
    t->curve_ = UICurve();
    t->delay_ = 0;
    t->delayLeft_ = -1;
    t->duration_ = duration < 0 ? 0 : duration;
    t->factor_ = 0;
    t->forward_ = true;
    t->onFinished_.clear();
    t->SetEnabled(true);
    return t;
}

}  // namespace engine
