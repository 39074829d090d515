/*
 * Moves a factor between 0 and 1 over time and hands the eased result to the subclass. Update
 * counts down the delay, advances the factor, wraps or reflects it by style, then calls Sample,
 * which applies the ease, then the curve, then OnUpdate. A Once tween that reaches its end
 * disables itself before running its callbacks, and Play enables it again.
 */
#include "engine/ui/UITweener.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

float BounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

float UITweener::Ease(Method m, float t) {
    constexpr float kPi = Mathf::PI;
    switch (m) {
        case Method::Linear:
            return t;
        case Method::EaseIn:
            return 1 - std::sin(0.5f * kPi * (1 - t));
        case Method::EaseOut:
            return std::sin(0.5f * kPi * t);
        case Method::EaseInOut:
            return t - std::sin(2 * kPi * t) / (2 * kPi);
        case Method::BounceIn:
            return 1 - BounceOut(1 - t);
        case Method::BounceOut:
            return BounceOut(t);
    }
    return t;
}

void UITweener::SetTweenFactor(float f) {
    factor_ = Mathf::Clamp01(f);
}

void UITweener::Play(bool forward) {
    forward_ = forward;
    // Only a stopped tween waits for its delay again; turning round a tween in motion carries on
    // from the current factor at once.
    if (!enabled()) delayLeft_ = -1;
    SetEnabled(true);
    Sample(factor_, false);
}

void UITweener::ResetToBeginning() {
    delayLeft_ = -1;
    factor_ = forward_ ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    float v = Ease(method_, Mathf::Clamp01(factor));
    if (!curve_.empty()) v = curve_.Evaluate(v);
    OnUpdate(v, isFinished);
}

void UITweener::SetOnFinished(std::function<void()> fn) {
    onFinished_.clear();
    if (fn) onFinished_.push_back({std::move(fn), false});
}

void UITweener::AddOnFinished(std::function<void()> fn, bool oneShot) {
    if (fn) onFinished_.push_back({std::move(fn), oneShot});
}

void UITweener::Update() {
    float dt = ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ < 0) delayLeft_ = delay_;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // With 0.01 s of delay left and a 0.03 s frame, the tween moves by 0.02 s.
        dt = -delayLeft_;  // the rest of this frame counts
        delayLeft_ = 0;
    }
    float step = duration_ > 0 ? dt / duration_ : 1.0f;
    factor_ += forward_ ? step : -step;
    if (style_ == Style::Loop) {
        // Subtracting the floor wraps both ways: 1.3 becomes 0.3, and in reverse -0.2 becomes 0.8.
        if (factor_ > 1) factor_ -= std::floor(factor_);
        if (factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style_ == Style::PingPong) {
        // Reflects at each end and turns round. A long frame can need several passes: 2.5 becomes
        // -0.5, then 0.5 going forward.
        while (factor_ > 1 || factor_ < 0) {
            if (factor_ > 1) {
                factor_ = 2 - factor_;
                forward_ = false;
            } else {
                factor_ = -factor_;
                forward_ = true;
            }
        }
    }
    // Within a hair of the end counts as the end, so n frames of d cover a duration of n x d.
    constexpr float kEnd = 1e-5f;
    bool done = style_ == Style::Once &&
                (duration_ <= 0 || (forward_ && factor_ >= 1 - kEnd) || (!forward_ && factor_ <= kEnd));
    if (!done) {
        Sample(factor_, false);
        return;
    }
    factor_ = Mathf::Clamp01(factor_);
    Sample(factor_, true);
    // Disabled before the callbacks run, so that one calling Play finds a stopped tween, starts
    // the delay afresh and stays enabled.
    SetEnabled(false);
    // Copy first: a callback may add callbacks or restart the tween.
    auto calls = onFinished_;
    std::erase_if(onFinished_, [](const Callback& c) { return c.oneShot; });
    for (auto& c : calls) c.fn();
}

void UITweener::Register() {
    TypeBuilder<UITweener>("UITweener")
        .Attr("style", &UITweener::style_)
        .Attr("method", &UITweener::method_)
        .Attr("curve", &UITweener::curve_)
        .Attr("duration", &UITweener::SetDuration)
        .Attr("delay", &UITweener::SetDelay)
        .Attr("ignoreTimeScale", &UITweener::ignoreTimeScale_)
        .Attr("tweenGroup", &UITweener::tweenGroup_)
        .Method("PlayForward", &UITweener::PlayForward)
        .Method("PlayReverse", &UITweener::PlayReverse)
        .Method("ResetToBeginning", &UITweener::ResetToBeginning);
}

}  // namespace engine
