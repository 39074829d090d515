#pragma once
// An animation clip: length, frame rate, wrap mode, events by time and optional bone keyframes.
//
// Clip files (resources "Anim/<name>.json", or an object inline in a model template's "clips"):
//   {
//     "name": "manRun",          // optional; defaults to the last part of the resource path
//     "length": 0.8,             // seconds; defaults to the last key time (0 when there are no keys)
//     "frameRate": 30,           // frames per second, informative
//     "wrapMode": "loop",        // "default" | "once" | "loop" | "pingpong" | "clampforever" (or 0/1/2/4/8)
//     "events": [ { "time": 0.4, "function": "FootStep" } ],          // seconds into the clip
//     "bones": [ { "path": "Hips/Spine",                               // child path under the model
//                  "times": [0, 0.4, 0.8],                             // seconds, ascending
//                  "position": [[0, 1, 0], [0, 1.1, 0], [0, 1, 0]],     // local, optional
//                  "rotation": [[0, 0, 0], [10, 0, 0], [0, 0, 0]],      // local Euler degrees, optional
//                  "scale": [[1, 1, 1], [1, 1, 1], [1, 1, 1]] } ]       // local, optional
//   }
// A bone path that is a single name is also searched for deeper in the model.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a clip state does at its ends. Default takes the clip's mode, then the component's, then Once.
enum class WrapMode : int { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

const char* WrapModeName(WrapMode mode);
// Accepts the names above (any case) and the numbers 0, 1, 2, 4, 8; false for anything else.
bool ParseWrapMode(const nlohmann::json& value, WrapMode* out);

// A method called by name on the model's components when playback passes `time`.
struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
};

// Keyframes of one bone. Each channel is empty (not animated) or has one value per key time.
struct BoneTrack {
    std::string path;
    std::vector<float> times;  // seconds, ascending
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    std::vector<Vector3> scales;

    bool hasPosition() const { return !positions.empty(); }
    bool hasRotation() const { return !rotations.empty(); }
    bool hasScale() const { return !scales.empty(); }
    // Linear between keys (rotations normalized-linear), held before the first and after the last.
    Vector3 SamplePosition(float time) const;
    // All channels with one key search; channels that are not animated, or whose out pointer is
    // null, are left alone. The rotation is the plain blend of the two keys, not yet unit length.
    // `key` (optional) keeps the key found between calls, so forward play seldom searches.
    void Sample(float time, Vector3* position, Quaternion* rotation, Vector3* scale,
                int* key = nullptr) const;
    // Sample in two steps: the key at or before `time` with the blend towards the next, then the
    // channels there; tracks with the same key times share the first step.
    int KeyAt(float time, float* blend, int* key = nullptr) const;
    void SampleAt(int key, float blend, Vector3* position, Quaternion* rotation, Vector3* scale) const;
    Quaternion SampleRotation(float time) const;
    Vector3 SampleScale(float time) const;
};

class AnimationClip {
  public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default)
        : name_(std::move(name)), length_(length > 0 ? length : 0), wrapMode_(wrapMode) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Seconds, >= 0.
    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds > 0 ? seconds : 0; }
    // Frames per second, > 0.
    float frameRate() const { return frameRate_; }
    void SetFrameRate(float fps) { frameRate_ = fps > 0 ? fps : frameRate_; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Kept in time order; events at equal times keep the order they were added in.
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);

    const std::vector<BoneTrack>& tracks() const { return tracks_; }
    // The first track with the same key times as track `k` (k itself when none before has them).
    int sameTimesAs(size_t k) const { return sameTimes_[k]; }
    // False (and nothing added) when the channels do not match the key times or the times are
    // not ascending.
    bool AddTrack(BoneTrack track);

    // Builds a clip from the clip format; bad keys are logged naming `file` and the key, and
    // left out. Null only when the node is not an object.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& node, const std::string& file);
    // The resource loader: "Anim/<name>" read as a clip file (cached by the resource store).
    static std::shared_ptr<AnimationClip> LoadResource(std::string_view path);

  private:
    std::string name_;
    float length_ = 0;
    float frameRate_ = 30;
    WrapMode wrapMode_ = WrapMode::Default;
    std::vector<AnimationEvent> events_;
    std::vector<BoneTrack> tracks_;
    std::vector<int> sameTimes_;
};

// Wrap modes in templates: a name or the number.
template <>
struct FieldReader<WrapMode> {
    static bool Read(const nlohmann::json& j, WrapMode& out, FieldContext&, std::string* error) {
        if (ParseWrapMode(j, &out)) return true;
        *error = "expected a wrap mode (default, once, loop, pingpong, clampforever)";
        return false;
    }
};

// Clips in templates: a resource path ("Anim/manRun") or a clip object written inline.
template <>
struct FieldReader<std::shared_ptr<AnimationClip>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<AnimationClip>& out, FieldContext& ctx,
                     std::string* error);
};

}  // namespace engine
