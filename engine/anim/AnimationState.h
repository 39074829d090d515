#pragma once
// The play state of one clip on an animation component: time, speed, weight, layer, wrap mode,
// fades and the bones it is limited to.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"

namespace engine {

class Animation;
class Transform;

enum class AnimationBlendMode : int { Blend = 0, Additive = 1 };

// On a line of its own, its per-frame fields first: every frame reads each playing state, and
// starting a clip reads every state of its animation.
class alignas(64) AnimationState {
  public:
    AnimationState(Animation* owner, std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& name() const { return name_; }
    AnimationClip* clip() const { return clip_.get(); }
    const std::shared_ptr<AnimationClip>& sharedClip() const { return clip_; }

    // Playing: time advances and the clip poses its bones. Setting it does not touch other states.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Blend weight, 0 to 1; setting it ends a fade.
    float weight() const { return weight_; }
    void SetWeight(float weight);
    // Play-rate factor; negative plays backwards.
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Seconds since the start; looping and ping-pong states keep counting past the length.
    float time() const { return time_; }
    void SetTime(float seconds);
    // time / length (0 for an empty clip).
    float normalizedTime() const { return length() > 0 ? time_ / length() : 0; }
    void SetNormalizedTime(float t) { SetTime(t * length()); }
    // Seconds.
    float length() const { return clip_ ? clip_->length() : 0; }
    // The clip time this state poses at when its time reads `time` (looped, bounced or held).
    float ClipTimeAt(float time) const { return ClipTime(time, length(), effectiveWrapMode()); }
    // Higher layers take their weight first; lower layers get what is left.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Default resolves to the clip's mode, then the component's, then Once.
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    WrapMode effectiveWrapMode() const;
    AnimationBlendMode blendMode() const { return blendMode_; }
    void SetBlendMode(AnimationBlendMode mode) { blendMode_ = mode; }

    // Limits the state to `bone` and, when recursive, everything below it. With no mixing
    // transforms the state drives every bone its clip has keys for.
    void AddMixingTransform(Transform* bone, bool recursive = true);
    void RemoveMixingTransform(Transform* bone);
    bool hasMixingTransforms() const { return !mixing_.empty(); }
    // Whether the state drives this bone.
    bool Drives(const Transform* bone) const;

    bool fading() const { return fading_; }
    float fadeTarget() const { return fadeTarget_; }

  private:
    friend class Animation;

    struct Mixing {
        Handle<Transform> bone;
        bool recursive = true;
    };
    struct Fired {
        float at;  // unbounded time of the pass
        const AnimationEvent* event;
    };

    // Moves towards `target` weight over `seconds` (0 = at once); optionally stops at weight 0.
    void FadeTo(float target, float seconds, bool stopWhenFaded);
    void Rewind();
    void StopNow();
    // One frame: fade, time, events passed (into `fired`), end of a once clip.
    void Advance(float deltaTime, std::vector<Fired>& fired);
    void CollectEvents(float from, float to, std::vector<Fired>& fired) const;
    // Clip time to pose at.
    float sampleTime() const;
    static float ClipTime(float time, float length, WrapMode wrap);

    // Read every frame: the first cache line.
    bool enabled_ = false;
    bool endedThisFrame_ = false;
    bool fading_ = false;
    bool stopWhenFaded_ = false;
    bool fresh_ = true;  // events at the current time still fire (just started or moved)
    bool bound_ = false;
    // No two tracks drive the same bone.
    bool distinctBones_ = false;
    float weight_ = 0;
    float speed_ = 1;
    float time_ = 0;
    int layer_ = 0;
    WrapMode wrapMode_ = WrapMode::Default;
    AnimationBlendMode blendMode_ = AnimationBlendMode::Blend;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;  // weight per second
    Animation* owner_;
    std::shared_ptr<AnimationClip> clip_;

    std::string name_;
    std::vector<Mixing> mixing_;
    // Bone binding, one entry per clip track: index into the owner's bones, or -1.
    std::vector<int> trackBones_;
    // Per clip track, the key the last sample was at.
    std::vector<int> trackKeys_;
};

}  // namespace engine
