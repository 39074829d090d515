#pragma once
// The clip player of a model: one state per clip, play, cross-fade, blend, stop, queries, and
// the pose sampling that runs after the per-frame calls and routines, before the after-frame calls.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/KeptHandles.h"

namespace engine {

class Transform;

// What Play and CrossFade stop or fade out: the other states of the same layer, or all of them.
enum class PlayMode : int { StopSameLayer = 0, StopAll = 4 };

// A template's list of clips: resource paths or inline clip objects; a bad entry is logged and
// skipped, the others load.
struct AnimationClipList {
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

class Animation : public Component {
  public:
    // The clip fade length CrossFade and Blend use when none is given, seconds.
    static constexpr float kDefaultFadeLength = 0.3f;

    // Template fields.
    bool playAutomatically = true;          // play the default clip when enabled
    WrapMode wrapMode = WrapMode::Default;  // for states whose clip has no wrap mode

    // The default clip's name (Play() with no name; playAutomatically).
    const std::string& clipName() const { return defaultClip_; }
    void SetClip(const std::string& name) { defaultClip_ = name; }
    void AddClips(const AnimationClipList& list);

    // Adds a clip under `name` (the clip's own name when empty). A name already present gets
    // the new clip and a fresh state.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name = {});
    void RemoveClip(const std::string& name);
    AnimationClip* GetClip(const std::string& name) const;
    int clipCount() const { return static_cast<int>(states_.size()); }
    // The state of a clip by name, or null.
    AnimationState* state(const std::string& name) const;
    // In the order the clips were added.
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Starts a clip at full weight at once and stops the others (of its layer, or all). A clip
    // already playing continues from where it is. False (and a log line) for an unknown name.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    // Fades the clip in over `fadeLength` seconds of game time while the others fade out and stop.
    void CrossFade(const std::string& name, float fadeLength = kDefaultFadeLength,
                   PlayMode mode = PlayMode::StopSameLayer);
    // Fades one clip towards a weight without touching the others.
    void Blend(const std::string& name, float targetWeight = 1, float fadeLength = kDefaultFadeLength);
    // Stopping also rewinds.
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    // Poses the bones from the current states now, without advancing time or firing events.
    void Sample();
    bool IsPlaying(const std::string& name) const;
    // Some state is playing.
    bool isPlaying() const;

    // Bones are looked up again (after the model's hierarchy changed).
    void Rebind();

    // One frame: advance states, pose the bones, end finished once clips, then fire the events
    // passed (each by name on the object's components). The module's hook calls UpdateAll.
    void Tick(float deltaTime);
    static void UpdateAll(float deltaTime);
    // Live components in creation order.
    static const std::vector<Animation*>& all();
    static void ClearRegistry();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    friend class AnimationState;

    struct Accum {
        Vector3 position;
        Quaternion rotation{0, 0, 0, 0};
        Vector3 scale;
        float weight[3] = {0, 0, 0};     // position, rotation, scale taken so far
        float remaining[3] = {1, 1, 1};  // left for lower layers
        float layerSum[3] = {0, 0, 0};
        float layerFactor[3] = {0, 0, 0};
    };

    void Bind(AnimationState& state);
    int BoneIndex(const std::string& path);
    void SampleInternal();
    void PoseAlone(AnimationState& state);
    void WarnMissing(const std::string& what, const std::string& name) const;
    // The enabled states in order, made again after any state starts or stops.
    const std::vector<AnimationState*>& Playing();

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::unordered_map<std::string, AnimationState*> byName_;
    std::string defaultClip_;
    std::vector<std::string> bonePaths_;
    KeptHandles<Transform> boneTransforms_;  // one per bone, posed every frame
    std::vector<Accum> accum_;
    std::vector<AnimationState*> active_;
    std::vector<AnimationState*> playing_;
    bool playingKept_ = false;
    std::vector<AnimationState::Fired> fired_;
    mutable std::vector<std::string> warned_;
};

template <>
struct FieldReader<AnimationClipList> {
    static bool Read(const nlohmann::json& j, AnimationClipList& out, FieldContext& ctx, std::string* error);
};

}  // namespace engine
