/*
 * Turns clip JSON into AnimationClip objects and samples their bone keyframes at a given time. A
 * template field either names a resource or holds an inline object, and both ways end in FromJson,
 * which logs bad entries and keeps the rest. Tracks enter a clip through AddTrack, whose checks on
 * key times and channel sizes are what let the samplers index without bounds tests of their own.
 * Sampling first finds a key and a blend factor, then mixes each channel between that key and the
 * next.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/UnusableResources.h"

namespace engine {
namespace {

// Index of the key at or before `time` (0 before the first key, and for a time that is not a
// number, which no search can place), and the blend towards the next. `last`, when given, is the
// key of the previous call: time mostly moves forward within a key or into the next, found
// without a search (the same key the search gives, the last at or before).
int FindKey(const std::vector<float>& times, float time, float* blend, int* last = nullptr) {
    *blend = 0;
    // The negated comparison is what catches NaN, since every comparison with NaN is false. An
    // empty list also gives 0, so callers must know a channel has values before indexing it. The
    // early returns leave `last` as it was.
    if (times.size() < 2 || !(time > times.front())) return 0;
    const int n = static_cast<int>(times.size());
    // Past this line times[i + 1] exists for the key found, because time is below the last key.
    // The blend stays 0 here, which holds the final pose.
    if (time >= times.back()) return n - 1;
    int i = last ? *last : -1;
    // The kept key is only a hint: one that is out of range or later than `time`, as after a loop
    // back to the start, costs a search but never a wrong result.
    if (i < 0 || i + 1 >= n || !(times[i] <= time)) {
        i = static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
    } else if (!(time < times[i + 1])) {
        // With times 0, 0.4, 0.8 and a kept key 0, time 0.5 steps to key 1 without a search, and
        // the blend is (0.5 - 0.4) / 0.4 = 0.25.
        ++i;
        // Time jumped over more than one key, or several keys share a time. Keys before i are
        // known to be at or before `time`, so the search starts at i. With times 0, 0.4, 0.4, 0.8,
        // time 0.4 gives key 2, the later of the equal pair.
        if (i + 1 >= n || !(time < times[i + 1]))
            i = static_cast<int>(std::upper_bound(times.begin() + i, times.end(), time) - times.begin()) - 1;
    }
    if (last) *last = i;
    float span = times[i + 1] - times[i];
    *blend = span > 0 ? (time - times[i]) / span : 0;
    return i;
}

// The channel must not be empty, as values[i] is read even when there is nothing to blend.
template <typename V>
V LerpKeys(const std::vector<float>& times, const std::vector<V>& values, float time) {
    float t;
    int i = FindKey(times, time, &t);
    if (t <= 0 || i + 1 >= static_cast<int>(values.size())) return values[i];
    return Vector3::LerpUnclamped(values[i], values[i + 1], t);
}

// On false `out` may hold the entries read before the bad one, so the caller must discard it.
bool ReadVectorList(const nlohmann::json& j, std::vector<Vector3>& out) {
    if (!j.is_array()) return false;
    out.clear();
    for (auto& v : j) {
        float f[3];
        if (!v.is_array() || v.size() != 3 || !JsonNumber(v[0], f[0]) || !JsonNumber(v[1], f[1]) ||
            !JsonNumber(v[2], f[2]))
            return false;
        out.push_back({f[0], f[1], f[2]});
    }
    return true;
}

// "Anim/manRun" gives "manRun"; a path with no slash is returned whole.
std::string LastPathPart(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// ParseWrapMode compares its cleaned-up input with these strings, so they must stay lower case and
// free of spaces, dashes and underscores.
const char* WrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Default:
            return "default";
        case WrapMode::Once:
            return "once";
        case WrapMode::Loop:
            return "loop";
        case WrapMode::PingPong:
            return "pingpong";
        case WrapMode::ClampForever:
            return "clampforever";
    }
    return "default";
}

// `out` is written only on success, so a caller's earlier value survives a bad one.
bool ParseWrapMode(const nlohmann::json& value, WrapMode* out) {
    if (value.is_number_integer()) {
        int v = -1;
        if (!JsonNumber(value, v)) return false;
        // The modes are separate values, not flags to combine: 3 is refused.
        if (v == 0 || v == 1 || v == 2 || v == 4 || v == 8) {
            *out = static_cast<WrapMode>(v);
            return true;
        }
        return false;
    }
    if (!value.is_string()) return false;
    std::string name = value.get<std::string>();
    // Case and separators are dropped before comparing, so "Ping-Pong" and "ping_pong" both become
    // "pingpong". The unsigned char parameter matters because tolower is undefined for negative
    // values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    name.erase(
        std::remove_if(name.begin(), name.end(), [](char c) { return c == '-' || c == '_' || c == ' '; }),
        name.end());
    for (WrapMode m :
         {WrapMode::Default, WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever})
        if (name == WrapModeName(m)) {
            *out = m;
            return true;
        }
    // An extra spelling of Once, outside the loop because WrapModeName gives that mode as "once".
    if (name == "clamp") {
        *out = WrapMode::Once;
        return true;
    }
    return false;
}

Vector3 BoneTrack::SamplePosition(float time) const {
    return LerpKeys(times, positions, time);
}

Vector3 BoneTrack::SampleScale(float time) const {
    return LerpKeys(times, scales, time);
}

void BoneTrack::Sample(float time, Vector3* position, Quaternion* rotation, Vector3* scale, int* key) const {
    float t;
    const int i = KeyAt(time, &t, key);
    SampleAt(i, t, position, rotation, scale);
}

int BoneTrack::KeyAt(float time, float* blend, int* key) const {
    return FindKey(times, time, blend, key);
}

// `i` and `t` must come from KeyAt on this track or on one with the same key times.
void BoneTrack::SampleAt(int i, float t, Vector3* position, Quaternion* rotation, Vector3* scale) const {
    // One test serves all three channels, since AddTrack lets in only channels that are empty or
    // as long as `times`.
    const bool between = t > 0 && i + 1 < static_cast<int>(times.size());
    if (position && !positions.empty())
        *position = between ? Vector3::LerpUnclamped(positions[i], positions[i + 1], t) : positions[i];
    if (scale && !scales.empty())
        *scale = between ? Vector3::LerpUnclamped(scales[i], scales[i + 1], t) : scales[i];
    if (rotation && !rotations.empty()) {
        const Quaternion& a = rotations[i];
        if (!between) {
            *rotation = a;
        } else {
            const Quaternion& b = rotations[i + 1];
            const float wa = 1 - t;
            // q and -q are the same rotation, so a negative dot product flips the second key to
            // blend along the shorter arc. At t = 0.25 the weights are then 0.75 and -0.25.
            const float wb = Quaternion::Dot(a, b) < 0 ? -t : t;
            *rotation = {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
        }
    }
}

// The track must have rotations. Unlike SampleAt, this blends through Quaternion::LerpUnclamped
// instead of the raw weighted sum.
Quaternion BoneTrack::SampleRotation(float time) const {
    float t;
    int i = FindKey(times, time, &t);
    if (t <= 0 || i + 1 >= static_cast<int>(rotations.size())) return rotations[i];
    return Quaternion::LerpUnclamped(rotations[i], rotations[i + 1], t);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound lands after events of equal time, which keeps their order of adding: a second
    // event at 0.4 goes behind the first.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

bool AnimationClip::AddTrack(BoneTrack track) {
    size_t n = track.times.size();
    if (n == 0) return false;
    // Equal neighbouring times pass, so a track can jump from one value to another at a single
    // moment.
    if (!std::is_sorted(track.times.begin(), track.times.end())) return false;
    auto fits = [n](size_t size) { return size == 0 || size == n; };
    if (!fits(track.positions.size()) || !fits(track.rotations.size()) || !fits(track.scales.size()))
        return false;
    // Starts as the index this track is about to get, meaning it shares with none before it.
    int same = static_cast<int>(tracks_.size());
    // Only the first track of each group is compared, so a group's times are checked once. Tracks
    // with times A, B, A get 0, 1, 0.
    for (size_t k = 0; k < tracks_.size(); ++k)
        if (sameTimes_[k] == static_cast<int>(k) && tracks_[k].times == track.times) {
            same = static_cast<int>(k);
            break;
        }
    // sameTimes_ and tracks_ must grow together, as sameTimesAs uses a track's index.
    sameTimes_.push_back(same);
    tracks_.push_back(std::move(track));
    return true;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& node, const std::string& file) {
    if (!node.is_object()) {
        Log::Error(file + ": an animation clip must be an object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    // The fallback name, replaced if a "name" string turns up in the loop.
    clip->SetName(LastPathPart(file));
    auto bad = [&](const std::string& key, const std::string& why) {
        Log::Error(file + ": " + key + ": " + why);
    };
    // Stays false for a missing or a rejected length, and both then take the length from the keys.
    bool lengthGiven = false;
    for (auto& [key, value] : node.items()) {
        if (key == "name") {
            if (value.is_string())
                clip->SetName(value.get<std::string>());
            else
                bad(key, "expected a string");
        } else if (key == "length") {
            float seconds = 0;
            if (JsonNumber(value, seconds) && seconds >= 0) {
                clip->SetLength(seconds);
                lengthGiven = true;
            } else {
                bad(key, "expected seconds >= 0");
            }
        } else if (key == "frameRate") {
            float rate = 0;
            if (JsonNumber(value, rate) && rate > 0)
                clip->SetFrameRate(rate);
            else
                bad(key, "expected frames per second > 0");
        } else if (key == "wrapMode") {
            WrapMode mode;
            if (ParseWrapMode(value, &mode))
                clip->SetWrapMode(mode);
            else
                bad(key, "unknown wrap mode " + JsonExcerpt(value));
        } else if (key == "events") {
            if (!value.is_array()) {
                bad(key, "expected a list");
                continue;
            }
            for (size_t i = 0; i < value.size(); ++i) {
                const auto& e = value[i];
                std::string where = "events[" + std::to_string(i) + "]";
                float time = 0;
                if (!e.is_object() || !e.contains("time") || !JsonNumber(e["time"], time) ||
                    !e.contains("function") || !e["function"].is_string() ||
                    e["function"].get<std::string>().empty()) {
                    bad(where, "expected {\"time\": seconds, \"function\": name}");
                    continue;
                }
                clip->AddEvent({time, e["function"].get<std::string>()});
            }
        } else if (key == "bones") {
            if (!value.is_array()) {
                bad(key, "expected a list");
                continue;
            }
            for (size_t i = 0; i < value.size(); ++i) {
                const auto& b = value[i];
                std::string where = "bones[" + std::to_string(i) + "]";
                BoneTrack track;
                if (!b.is_object() || !b.contains("path") || !b["path"].is_string() || !b.contains("times") ||
                    !b["times"].is_array()) {
                    bad(where, "expected {\"path\": name, \"times\": [...]}");
                    continue;
                }
                track.path = b["path"].get<std::string>();
                where += " (" + track.path + ")";
                // One bad number or channel drops the whole track, with a single log line after
                // everything has been read.
                bool ok = true;
                for (auto& t : b["times"]) {
                    float time = 0;
                    if (!JsonNumber(t, time))
                        ok = false;
                    else
                        track.times.push_back(time);
                }
                if (b.contains("position") && !ReadVectorList(b["position"], track.positions)) ok = false;
                if (b.contains("scale") && !ReadVectorList(b["scale"], track.scales)) ok = false;
                if (b.contains("rotation")) {
                    std::vector<Vector3> euler;
                    if (!ReadVectorList(b["rotation"], euler)) ok = false;
                    // The file holds Euler angles but the track stores quaternions, so the
                    // conversion happens once at load and sampling blends quaternions.
                    for (auto& e : euler) track.rotations.push_back(Quaternion::Euler(e));
                }
                if (!ok || !clip->AddTrack(std::move(track)))
                    bad(where,
                        "times must be ascending numbers and each channel a list of [x, y, z], one per time");
            }
        } else {
            bad(key, "unknown key");
        }
    }
    // Done after the loop because "bones" may come after "length" or any other key. Tracks ending
    // at 0.8 and 1.2 give 1.2; event times do not count. back() is valid since AddTrack refuses a
    // track without times.
    if (!lengthGiven) {
        float last = 0;
        for (auto& t : clip->tracks()) last = std::max(last, t.times.back());
        clip->SetLength(last);
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadResource(std::string_view path) {
    auto doc = Resources::LoadJson(path);  // logs a miss or a parse error with the path
    if (!doc) return nullptr;
    auto clip = FromJson(*doc, std::string(path));
    // A character cannot play without its clips; what FromJson refuses is no clip.
    if (!clip) UnusableResources::Report(path, "is not an animation clip (a JSON object)");
    if (clip && !doc->contains("name")) clip->SetName(LastPathPart(path));
    return clip;
}

// Null is a valid value and clears the field. A path that fails to load leaves `out` null, while a
// value of the wrong type leaves it untouched.
bool FieldReader<std::shared_ptr<AnimationClip>>::Read(const nlohmann::json& j,
                                                       std::shared_ptr<AnimationClip>& out, FieldContext& ctx,
                                                       std::string* error) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (j.is_string()) {
        out = Resources::Load<AnimationClip>(j.get<std::string>());
        if (!out) {
            *error = "missing animation clip " + j.get<std::string>();
            return false;
        }
        return true;
    }
    if (j.is_object()) {
        // The file name serves the log lines here. FromJson would also name the clip after it,
        // giving every unnamed inline clip of one file the same name, so an explicit name is
        // required below.
        out = AnimationClip::FromJson(j, ctx.file.empty() ? std::string("inline clip") : ctx.file);
        if (out && !j.contains("name")) {
            *error = "an inline clip needs a name";
            out.reset();
            return false;
        }
        return out != nullptr;
    }
    *error = "expected a clip path or a clip object";
    return false;
}

}  // namespace engine
