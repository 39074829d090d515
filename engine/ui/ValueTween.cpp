/*
 * Animates an object's scale, position or rotation, or a plain number, through a component added
 * for each tween. Start replaces a running tween of the same kind, records the starting value and
 * leaves Update to advance the time and call Apply. Finish applies the last value, retires the
 * component and then reports completion. The running_ flag marks tweens still in play and is
 * cleared before disabling, because OnDisable treats a tween that is still running as cut off from
 * outside.
 */
#include "engine/ui/ValueTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::PI;

float BounceOut(float t) {
    // k is 2.75 squared, so the first arc reaches exactly 1 at t = 1/2.75, where the next one
    // begins.
    const float k = 7.5625f;
    if (t < 1 / 2.75f) return k * t * t;
    if (t < 2 / 2.75f) {
        float u = t - 1.5f / 2.75f;
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        float u = t - 2.25f / 2.75f;
        return k * u * u + 0.9375f;
    }
    float u = t - 2.625f / 2.75f;
    return k * u * u + 0.984375f;
}

// A decaying wobble that starts and ends at 0.
float Punch(float t) {
    // The ends are forced to 0 because the formula leaves a small remainder at t = 1, and the
    // object must return to its starting value. The first peak is about 0.59, near t = 0.075.
    if (t <= 0 || t >= 1) return 0;
    const float period = 0.3f;
    return std::pow(2.0f, -10 * t) * std::sin(t * 2 * kPi / period);
}

}  // namespace

float ValueTween::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return -t * (t - 2);
        case Ease::EaseInOutQuad:
            // The halves meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
        case Ease::EaseInCubic:
            return t * t * t;
        case Ease::EaseOutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::EaseInOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // For t = 0.75, u is -0.5 and the result is 0.5 * -0.125 + 1 = 0.9375.
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case Ease::EaseInSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::EaseOutSine:
            return std::sin(t * kPi / 2);
        case Ease::EaseInOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::EaseInExpo:
            // The power alone would give about 0.001 at t = 0, so the start is pinned to 0.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::EaseOutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::EaseInOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::EaseOutBack: {
            const float s = 1.70158f;
            float u = t - 1;
            // Goes past 1 before settling: t = 0.5 gives about 1.09. Apply needs the unclamped
            // lerp for this.
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::EaseOutBounce:
            return BounceOut(t);
        case Ease::Spring:
            // Needs t of at most 1, since a negative base with a fractional exponent gives NaN. At
            // t = 1 the sine term vanishes and the result is 1.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
                   (1 + 1.2f * (1 - t));
    }
    return t;
}

ValueTween* ValueTween::Start(GameObject* object, Kind kind, Options options) {
    if (!object || object->destroyed()) return nullptr;
    // Two tweens of one kind would overwrite each other's values. Stopping the old one leaves the
    // object where it is, and the new one starts from there; other kinds keep running.
    Stop(object, kind);
    auto* tween = object->AddComponent<ValueTween>();
    tween->kind_ = kind;
    tween->options_ = std::move(options);
    tween->delayLeft_ = tween->options_.delay;
    Transform* t = object->transform();
    switch (kind) {
        case Kind::Scale:
        case Kind::PunchScale:
            tween->start_ = t->localScale();
            break;
        case Kind::Move:
            tween->start_ = tween->options_.isLocal ? t->localPosition() : t->position();
            break;
        case Kind::Rotate:
        case Kind::PunchRotation:
            tween->start_ = tween->options_.isLocal ? t->localEulerAngles() : t->eulerAngles();
            break;
        case Kind::Value:
            break;
    }
    // The target is rewritten as start plus a turn of at most 180 degrees. From 350 to 10, fmod
    // gives -340, adding 360 gives 20, and the target becomes 370, so the lerp turns forward by
    // 20.
    if (kind == Kind::Rotate) {
        // Turn the short way round on each axis.
        Vector3& target = tween->options_.amount;
        for (int a = 0; a < 3; ++a) {
            float d = std::fmod(target[a] - tween->start_[a], 360.0f);
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
            target[a] = tween->start_[a] + d;
        }
    }
    tween->running_ = true;
    // With neither time nor delay the tween ends inside this call, so onComplete runs before the
    // caller receives the pointer.
    if (tween->options_.time <= 0 && tween->delayLeft_ <= 0) tween->Finish();
    return tween;
}

ValueTween* ValueTween::ScaleTo(GameObject* o, Options opt) {
    return Start(o, Kind::Scale, std::move(opt));
}
ValueTween* ValueTween::MoveTo(GameObject* o, Options opt) {
    return Start(o, Kind::Move, std::move(opt));
}
ValueTween* ValueTween::RotateTo(GameObject* o, Options opt) {
    return Start(o, Kind::Rotate, std::move(opt));
}
ValueTween* ValueTween::PunchScale(GameObject* o, Options opt) {
    return Start(o, Kind::PunchScale, std::move(opt));
}
ValueTween* ValueTween::PunchRotation(GameObject* o, Options opt) {
    return Start(o, Kind::PunchRotation, std::move(opt));
}
ValueTween* ValueTween::ValueTo(GameObject* o, Options opt) {
    return Start(o, Kind::Value, std::move(opt));
}

void ValueTween::Apply(float t) {
    Transform* tr = transform();
    const Options& o = options_;
    bool punch = kind_ == Kind::PunchScale || kind_ == Kind::PunchRotation;
    // Punches ignore the chosen ease. Their amount is an offset scaled by the wobble, while for
    // Scale, Move and Rotate it is the target value.
    float e = punch ? Punch(t) : Evaluate(o.ease, t);
    switch (kind_) {
        case Kind::Scale:
            tr->SetLocalScale(Vector3::LerpUnclamped(start_, o.amount, e));
            break;
        case Kind::Move: {
            Vector3 p = Vector3::LerpUnclamped(start_, o.amount, e);
            if (o.isLocal) {
                tr->SetLocalPosition(p);
            } else {
                tr->SetPosition(p);
            }
            break;
        }
        case Kind::Rotate:
        case Kind::PunchRotation: {
            Vector3 euler =
                kind_ == Kind::Rotate ? Vector3::LerpUnclamped(start_, o.amount, e) : start_ + o.amount * e;
            if (o.isLocal) {
                tr->SetLocalEulerAngles(euler);
            } else {
                tr->SetEulerAngles(euler);
            }
            break;
        }
        case Kind::PunchScale:
            tr->SetLocalScale(start_ + o.amount * e);
            break;
        case Kind::Value:
            // Calls a copy, so the function object outlives the call even if the callback stops
            // this tween.
            if (auto f = o.onUpdate) f(o.from + (o.to - o.from) * e);
            break;
    }
}

void ValueTween::Finish() {
    Apply(reverse_ ? 0.0f : 1.0f);
    // Cleared before SetEnabled, otherwise OnDisable would see a running tween and call Destroy a
    // second time.
    running_ = false;
    SetEnabled(false);
    Destroy(this);
    // Comes last, on a copy, so the callback can start another tween of this kind: Stop passes
    // over this one because running_ is already false.
    if (auto f = options_.onComplete) f();
}

void ValueTween::Update() {
    // A stopped tween must not write to the transform again.
    if (!running_) return;
    float dt = options_.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the frame beyond the delay counts as playing time: 0.01 s left and a 0.03 s
        // frame give 0.02 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    float duration = options_.time;
    // A tween with a delay but no time gets here once the delay has run out.
    if (duration <= 0) {
        Finish();
        return;
    }
    elapsed_ += dt;
    if (elapsed_ < duration) {
        float t = elapsed_ / duration;
        Apply(reverse_ ? 1 - t : t);
        return;
    }
    switch (options_.loop) {
        case Loop::None:
            Finish();
            return;
        case Loop::Loop:
            // Keeps the overshoot so the rhythm does not drift: 1.3 s into a 1 s loop continues at
            // 0.3 s.
            elapsed_ = std::fmod(elapsed_, duration);
            break;
        case Loop::PingPong:
            elapsed_ = std::fmod(elapsed_, duration);
            // The time left over now counts from the other end: 1.2 s of a 1 s tween leaves 0.2 s,
            // applied as t = 0.8.
            reverse_ = !reverse_;
            break;
    }
    float t = elapsed_ / duration;
    Apply(reverse_ ? 1 - t : t);
}

// Stops every kind of tween on the object, leaving its values as they are and without calling
// onComplete.
void ValueTween::Stop(GameObject* object) {
    if (!object) return;
    for (auto* t : object->GetComponents<ValueTween>()) {
        if (!t->running_) continue;
        t->running_ = false;
        t->SetEnabled(false);
        Destroy(t);
    }
}

void ValueTween::Stop(GameObject* object, Kind kind) {
    if (!object) return;
    for (auto* t : object->GetComponents<ValueTween>()) {
        if (!t->running_ || t->kind_ != kind) continue;
        t->running_ = false;
        t->SetEnabled(false);
        Destroy(t);
    }
}

void ValueTween::StopAll() {
    // Disabling a tween removes it from live_ through OnDisable, so the loop needs a copy.
    auto all = live_;
    for (auto* t : all) {
        t->running_ = false;
        t->SetEnabled(false);
        Destroy(t);
    }
}

// Counts by running_ rather than by component, so a tween that has finished or been stopped is
// left out.
int ValueTween::Count(GameObject* object) {
    int n = 0;
    if (object)
        for (auto* t : object->GetComponents<ValueTween>()) n += t->running_ ? 1 : 0;
    return n;
}

int ValueTween::Count(GameObject* object, Kind kind) {
    int n = 0;
    if (object)
        for (auto* t : object->GetComponents<ValueTween>()) n += t->running_ && t->kind_ == kind ? 1 : 0;
    return n;
}

void ValueTween::OnEnable() {
    live_.push_back(this);
}

void ValueTween::OnDisable() {
    auto it = std::find(live_.begin(), live_.end(), this);
    // running_ is still true here only when the disabling came from outside, since Finish, Stop
    // and StopAll clear it first. Enabling the object again does not resume the tween.
    if (it != live_.end()) live_.erase(it);
    // Deactivating the object ends the tween for good.
    if (running_) {
        running_ = false;
        Destroy(this);
    }
}

}  // namespace engine
