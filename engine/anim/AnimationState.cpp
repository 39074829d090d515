/*
 * Moves one clip through time: each Advance steps a running fade, adds to the time by speed,
 * gathers the clip events passed and flags a state that has ended. time_ is left unbounded and
 * ClipTime folds it into the clip when a pose time is needed, so CollectEvents can tell one loop
 * pass from the next. Advance only raises the end flag; StopNow does the disabling and rewinding.
 * Changes to the mixing list clear bound_, which marks the bone binding as out of date.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
// More passes than this in one frame (a tiny looping clip on a long frame) are not all reported.
constexpr int kMaxPassesPerEvent = 64;
}  // namespace

AnimationState::AnimationState(Animation* owner, std::string name, std::shared_ptr<AnimationClip> clip)
    : owner_(owner), clip_(std::move(clip)), name_(std::move(name)) {}

void AnimationState::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Reached on a real change only; setting the value already held leaves the owner's flag as it
    // is.
    if (owner_) owner_->playingKept_ = false;
}

void AnimationState::SetWeight(float weight) {
    weight_ = weight;
    fading_ = false;
    stopWhenFaded_ = false;
}

void AnimationState::SetTime(float seconds) {
    time_ = seconds;
    fresh_ = true;
}

WrapMode AnimationState::effectiveWrapMode() const {
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    if (clip_ && clip_->wrapMode() != WrapMode::Default) return clip_->wrapMode();
    if (owner_ && owner_->wrapMode != WrapMode::Default) return owner_->wrapMode;
    return WrapMode::Once;
}

void AnimationState::AddMixingTransform(Transform* bone, bool recursive) {
    if (!bone) return;
    for (auto& m : mixing_)
        if (m.bone.Get() == bone) {
            m.recursive = recursive;
            bound_ = false;
            return;
        }
    mixing_.push_back({Handle<Transform>(bone), recursive});
    bound_ = false;
}

void AnimationState::RemoveMixingTransform(Transform* bone) {
    // Taking out the last entry widens the state to every bone, since Drives reads an empty list
    // as no limit.
    mixing_.erase(std::remove_if(mixing_.begin(), mixing_.end(),
                                 [bone](const Mixing& m) { return m.bone.Get() == bone; }),
                  mixing_.end());
    bound_ = false;
}

bool AnimationState::Drives(const Transform* bone) const {
    if (!bone) return false;
    if (mixing_.empty()) return true;
    for (auto& m : mixing_) {
        Transform* root = m.bone.Get();
        // An entry whose bone is gone still counts as a limit, so a state left with only such
        // entries drives nothing.
        if (!root) continue;
        if (bone == root || (m.recursive && bone->IsChildOf(root))) return true;
    }
    return false;
}

void AnimationState::FadeTo(float target, float seconds, bool stopWhenFaded) {
    stopWhenFaded_ = stopWhenFaded;
    float distance = std::fabs(target - weight_);
    if (seconds <= 0 || distance == 0) {
        weight_ = target;
        fading_ = false;
        if (stopWhenFaded && weight_ <= 0) StopNow();
        return;
    }
    fading_ = true;
    fadeTarget_ = target;
    // From weight 1 to 0.25 over 0.5 seconds this is 0.75 / 0.5 = 1.5 a second. The early return
    // above keeps the divisor positive.
    fadeRate_ = distance / seconds;
}

void AnimationState::Rewind() {
    time_ = 0;
    fresh_ = true;
}

void AnimationState::StopNow() {
    SetEnabled(false);
    weight_ = 0;
    time_ = 0;
    fading_ = false;
    stopWhenFaded_ = false;
    fresh_ = true;
    endedThisFrame_ = false;
}

// For length 2 and time 3.5, Loop gives 1.5, PingPong 0.5 on the way back, and the other modes
// hold at 2.
float AnimationState::ClipTime(float time, float length, WrapMode wrap) {
    if (length <= 0) return 0;
    switch (wrap) {
        case WrapMode::Loop:
            return Mathf::Repeat(time, length);
        case WrapMode::PingPong:
            return Mathf::PingPong(time, length);
        default:
            return Mathf::Clamp(time, 0.0f, length);
    }
}

float AnimationState::sampleTime() const {
    return ClipTimeAt(time_);
}

void AnimationState::Advance(float deltaTime, std::vector<Fired>& fired) {
    // A stopped state is only read: Tick stops every state that ended, which clears the flag.
    if (!enabled_) return;
    endedThisFrame_ = false;
    if (fading_) {
        weight_ = Mathf::MoveTowards(weight_, fadeTarget_, fadeRate_ * deltaTime);
        if (weight_ == fadeTarget_) {
            fading_ = false;
            if (stopWhenFaded_ && weight_ <= 0) endedThisFrame_ = true;
        }
    }
    float from = time_;
    time_ += deltaTime * speed_;
    // At speed 0 or on a zero-length frame the time stands still and fresh_ survives, so an event
    // at the start time waits for the first frame that moves. CollectEvents reads fresh_, so it
    // must run before the reset.
    if (time_ != from) {
        if (clip_) CollectEvents(from, time_, fired);
        fresh_ = false;
    }
    if (effectiveWrapMode() == WrapMode::Once) {
        float len = length();
        if ((speed_ > 0 && time_ >= len) || (speed_ < 0 && time_ <= 0)) endedThisFrame_ = true;
    }
}

void AnimationState::CollectEvents(float from, float to, std::vector<Fired>& fired) const {
    const auto& events = clip_->events();
    if (events.empty() || from == to) return;
    const bool forward = to > from;
    const float len = length();
    const WrapMode wrap = effectiveWrapMode();
    // An event exactly at the start time fires only right after a play or a time change, and
    // only when the clip is really there: a loop at time 0 is at its start, not its end.
    const float fromClipTime = ClipTime(from, len, wrap);
    // The start is left out and the end included, so an event on the border of two frames fires in
    // just one of them.
    auto inRange = [&](float at, float eventTime) {
        if (at == from) return fresh_ && eventTime == fromClipTime;
        return forward ? (at > from && at <= to) : (at < from && at >= to);
    };
    size_t first = fired.size();
    if ((wrap == WrapMode::Loop || wrap == WrapMode::PingPong) && len > 0) {
        const float period = wrap == WrapMode::Loop ? len : 2 * len;
        const float lo = std::min(from, to);
        const float hi = std::max(from, to);
        for (const auto& e : events) {
            // A ping-pong period passes an inner event twice: with length 2 and an event at 0.5,
            // at 0.5 and 3.5 of every 4 seconds. The two ends are passed once.
            float offsets[2] = {e.time, period - e.time};
            int count = (wrap == WrapMode::PingPong && e.time > 0 && e.time < len) ? 2 : 1;
            for (int o = 0; o < count; ++o) {
                // Starts at the last pass at or before lo. Loop length 2, event 0.5, time 1.8 to
                // 4.7: k starts at 0, 0.5 is rejected, 2.5 and 4.5 fire, and 6.5 ends the loop.
                float k = std::floor((lo - offsets[o]) / period);
                for (int pass = 0; pass < kMaxPassesPerEvent + 2; ++pass, k += 1) {
                    float at = k * period + offsets[o];
                    if (at > hi) break;
                    if (inRange(at, e.time)) fired.push_back({at, &e});
                }
            }
        }
    } else {
        for (const auto& e : events)
            if (inRange(e.time, e.time)) fired.push_back({e.time, &e});
    }
    // Passes were added event by event, so they are put in playing order here. Only this call's
    // entries are sorted, and ties keep the clip's order.
    std::stable_sort(fired.begin() + first, fired.end(), [forward](const Fired& a, const Fired& b) {
        return forward ? a.at < b.at : a.at > b.at;
    });
}

}  // namespace engine
