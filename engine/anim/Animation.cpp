/*
 * Plays keyframe clips on the transforms below an object and blends them by weight and layer. Each
 * clip is held under a name by an AnimationState; Play, CrossFade and Blend switch states on and
 * set their weights or fades. UpdateAll then ticks each active component: states advance, the pose
 * is sampled, ended states stop, and events are sent last. States hold indices into a bone table
 * shared by the component, and the list of playing states is cached, so changes to clips or bones
 * must invalidate these.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingMethods.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Holds raw pointers to awake components; while iterating is set, OnDestroy nulls an entry instead
// of erasing it.
struct Registry {
    std::vector<Animation*> list;
    bool iterating = false;
};

Registry& Live() {
    static Registry registry;
    return registry;
}

// An event's receivers are the object's components: an event nothing answers is reported once per
// name and kind of object.
std::string ComponentTypes(const GameObject* go) {
    std::string out;
    for (auto& c : go->components()) {
        if (!out.empty()) out += "+";
        const Component& component = *c;
        out += component.Type() ? component.Type()->name : typeid(component).name();
    }
    return out;
}

// Tracks keyed at the same times (most of a clip's) share one key lookup a frame: the key is
// looked up again only when a track keyed at other times comes.
struct SharedKey {
    // Valid for one clip at one sample time, so each state sampled starts a new SharedKey.
    int keyedLike = -1;
    int key = 0;
    float blend = 0;
    void Find(const AnimationClip& clip, size_t k, float time, int* kept) {
        // For tracks grouped A, A, B, A this looks up three times, since only the last group is
        // remembered.
        if (clip.sameTimesAs(k) == keyedLike) return;
        keyedLike = clip.sameTimesAs(k);
        key = clip.tracks()[k].KeyAt(time, &blend, kept);
    }
};

}  // namespace

void Animation::AddClips(const AnimationClipList& list) {
    for (auto& clip : list.clips)
        if (clip) AddClip(clip);
}

// An empty name means the clip's own. A name already in use gets a new state in the old one's
// place, and pointers to the old state become invalid.
void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name) {
    if (!clip) {
        Log::Warning("Animation.AddClip: no clip given for \"" + name + "\"");
        return;
    }
    std::string key = name.empty() ? clip->name() : name;
    if (key.empty()) {
        Log::Warning("Animation.AddClip: a clip without a name");
        return;
    }
    auto state = std::make_unique<AnimationState>(this, key, std::move(clip));
    AnimationState* raw = state.get();
    if (auto it = byName_.find(key); it != byName_.end()) {
        for (auto& s : states_)
            if (s.get() == it->second) s = std::move(state);
    } else {
        states_.push_back(std::move(state));
    }
    byName_[key] = raw;
    // The cached list may hold the state just replaced.
    playingKept_ = false;
}

// Destroys the state too, so pointers to it from state() must not be kept; an unknown name does
// nothing.
void Animation::RemoveClip(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return;
    AnimationState* gone = it->second;
    byName_.erase(it);
    states_.erase(std::remove_if(states_.begin(), states_.end(), [gone](auto& s) { return s.get() == gone; }),
                  states_.end());
    playingKept_ = false;
}

AnimationClip* Animation::GetClip(const std::string& name) const {
    AnimationState* s = state(name);
    return s ? s->clip() : nullptr;
}

AnimationState* Animation::state(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

bool Animation::Play(PlayMode mode) {
    if (defaultClip_.empty()) {
        WarnMissing("no default clip to play", "");
        return false;
    }
    return Play(defaultClip_, mode);
}

// Stops the other states at once, all of them or those on the same layer, and gives this one full
// weight without a fade. An unknown name stops nothing and returns false.
bool Animation::Play(const std::string& name, PlayMode mode) {
    AnimationState* s = state(name);
    if (!s) {
        WarnMissing("no clip", name);
        return false;
    }
    for (auto& other : states_)
        if (other.get() != s && (mode == PlayMode::StopAll || other->layer_ == s->layer_)) other->StopNow();
    s->SetEnabled(true);
    s->SetWeight(1);
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
    AnimationState* s = state(name);
    if (!s) {
        WarnMissing("no clip", name);
        return;
    }
    if (fadeLength <= 0) {
        Play(name, mode);
        return;
    }
    // A stopped state fades in from 0; one already playing goes on from its present weight, so
    // repeated calls cause no jump.
    if (!s->enabled_) {
        s->SetEnabled(true);
        s->weight_ = 0;
    }
    s->FadeTo(1, fadeLength, false);
    for (auto& other : states_)
        if (other.get() != s && other->enabled_ && (mode == PlayMode::StopAll || other->layer_ == s->layer_))
            other->FadeTo(0, fadeLength, true);
}

// Fades one state and leaves the others as they are, unlike CrossFade.
void Animation::Blend(const std::string& name, float targetWeight, float fadeLength) {
    AnimationState* s = state(name);
    if (!s) {
        WarnMissing("no clip", name);
        return;
    }
    if (!s->enabled_) {
        s->SetEnabled(true);
        s->weight_ = 0;
    }
    s->FadeTo(targetWeight, fadeLength, false);
}

void Animation::Stop() {
    for (auto& s : states_) s->StopNow();
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = state(name)) s->StopNow();
}

void Animation::Rewind() {
    for (auto& s : states_) s->Rewind();
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = state(name)) s->Rewind();
}

// Poses the bones at the states' present times, without advancing them or sending events.
void Animation::Sample() {
    SampleInternal();
}

bool Animation::IsPlaying(const std::string& name) const {
    AnimationState* s = state(name);
    // A state still fading out, or enabled at weight 0, counts as playing.
    return s && s->enabled_;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (s->enabled_) return true;
    return false;
}

// Needed after bones are added, removed or renamed, since lookups are cached, failed ones
// included. The states hold indices into the cleared table, so each must bind again.
void Animation::Rebind() {
    bonePaths_.clear();
    boneTransforms_.Clear();
    for (auto& s : states_) s->bound_ = false;
}

// Keeps the order of states_, and is rebuilt only after playingKept_ has been cleared.
const std::vector<AnimationState*>& Animation::Playing() {
    if (!playingKept_) {
        playing_.clear();
        for (auto& s : states_)
            if (s->enabled_) playing_.push_back(s.get());
        playingKept_ = true;
    }
    return playing_;
}

void Animation::Tick(float deltaTime) {
    fired_.clear();
    // Only playing states change in a frame; stopping one below leaves this list as it is until
    // the next frame asks again.
    const std::vector<AnimationState*>& playing = Playing();
    for (AnimationState* s : playing) s->Advance(deltaTime, fired_);
    // Sampling comes before the stops, so a clip that ends in this frame still shows its last
    // pose.
    SampleInternal();
    for (AnimationState* s : playing)
        if (s->endedThisFrame_) s->StopNow();
    if (fired_.empty()) return;
    // Receivers may add or remove clips, so the names are copied first.
    std::vector<std::string> names;
    names.reserve(fired_.size());
    for (auto& f : fired_) names.push_back(f.event->functionName);
    fired_.clear();
    // A receiver may destroy this component; the handle shows it, and the loop leaves before
    // touching members again.
    Handle<Animation> self(this);
    for (auto& name : names) {
        // The first test sends the event; the report is reached only if nobody answered.
        if (!gameObject()->SendMessage(name) &&
            MissingMethods::FirstReport(name, ComponentTypes(gameObject())))
            Log::Warning("Animation on " + transform()->Path() + ": no receiver for animation event \"" +
                         name + "\"");
        if (!self) return;
    }
}

void Animation::UpdateAll(float deltaTime) {
    Registry& r = Live();
    r.iterating = true;
    // The count is taken first, so components that awake during the loop wait for the next frame.
    // Indexing, unlike iterators, survives the list growing.
    size_t n = r.list.size();
    for (size_t i = 0; i < n; ++i) {
        Animation* a = r.list[i];
        if (a && a->isActiveAndEnabled()) a->Tick(deltaTime);
    }
    r.iterating = false;
    r.list.erase(std::remove(r.list.begin(), r.list.end(), nullptr), r.list.end());
}

// Includes disabled components, and during UpdateAll may contain null entries.
const std::vector<Animation*>& Animation::all() {
    return Live().list;
}

void Animation::ClearRegistry() {
    Live().list.clear();
}

void Animation::Awake() {
    Live().list.push_back(this);
}

void Animation::OnEnable() {
    // A state already playing is left alone, so enabling again does not restart the default clip.
    if (playAutomatically && !defaultClip_.empty() && !isPlaying()) Play(defaultClip_);
}

void Animation::OnDestroy() {
    Registry& r = Live();
    auto it = std::find(r.list.begin(), r.list.end(), this);
    if (it == r.list.end()) return;
    if (r.iterating)
        *it = nullptr;
    else
        r.list.erase(it);
}

void Animation::WarnMissing(const std::string& what, const std::string& name) const {
    // One warning per kind and name for this component, so a call made every frame does not flood
    // the log.
    std::string key = what + "\n" + name;
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("Animation on " + transform()->Path() + ": " + what +
                 (name.empty() ? "" : " \"" + name + "\""));
}

// Returns the bone's index in the shared table, adding it on first use. A bone that is not found
// is stored as null, so it is searched for and warned about once.
int Animation::BoneIndex(const std::string& path) {
    for (size_t i = 0; i < bonePaths_.size(); ++i)
        if (bonePaths_[i] == path) return static_cast<int>(i);
    Transform* t = transform()->Find(path);
    // A bare name such as Spine may sit at any depth; a path with a slash must match from this
    // object down.
    if (!t && path.find('/') == std::string::npos) t = transform()->FindDeep(path);
    if (!t) WarnMissing("no bone", path);
    bonePaths_.push_back(path);
    boneTransforms_.Add(t);
    return static_cast<int>(bonePaths_.size()) - 1;
}

// Resolves each track to a bone index, with -1 for bones missing or not driven by this state,
// which sampling skips.
void Animation::Bind(AnimationState& s) {
    const auto& tracks = s.clip_->tracks();
    s.trackBones_.assign(tracks.size(), -1);
    s.trackKeys_.assign(tracks.size(), 0);
    for (size_t k = 0; k < tracks.size(); ++k) {
        int b = BoneIndex(tracks[k].path);
        Transform* t = boneTransforms_[b];
        if (t && s.Drives(t)) s.trackBones_[k] = b;
    }
    // Sized after the lookups, which may have added bones. Tracks on bones 2, 5, 2 make
    // distinctBones_ false, which rules out PoseAlone.
    std::vector<bool> driven(bonePaths_.size(), false);
    s.distinctBones_ = true;
    for (int b : s.trackBones_) {
        if (b < 0) continue;
        if (driven[b]) s.distinctBones_ = false;
        driven[b] = true;
    }
    s.bound_ = true;
}

void Animation::SampleInternal() {
    active_.clear();
    bool additive = false;
    for (AnimationState* s : Playing()) {
        if (s->weight_ <= 0 || !s->clip_ || s->clip_->tracks().empty()) continue;
        // A clip can gain tracks after a state was bound to it.
        if (!s->bound_ || s->trackBones_.size() != s->clip_->tracks().size()) Bind(*s);
        active_.push_back(s);
        additive |= s->blendMode_ == AnimationBlendMode::Additive;
    }
    if (active_.empty()) return;
    // PoseAlone writes each track straight to its bone, so two tracks on one bone must take the
    // general pass and be summed.
    if (active_.size() == 1 && active_[0]->blendMode_ == AnimationBlendMode::Blend &&
        active_[0]->distinctBones_) {
        PoseAlone(*active_[0]);
        return;
    }
    // Higher layers come first to claim weight; stable sorting keeps the order of states_ inside a
    // layer.
    std::stable_sort(active_.begin(), active_.end(),
                     [](const AnimationState* a, const AnimationState* b) { return a->layer_ > b->layer_; });
    // Sized only now, because Bind above can add bones.
    accum_.assign(bonePaths_.size(), Accum{});

    // Blended states, a layer at a time from the top: each layer takes what it needs of the
    // weight still left on a bone channel, scaled down when it asks for more.
    size_t begin = 0;
    while (begin < active_.size()) {
        size_t end = begin;
        while (end < active_.size() && active_[end]->layer_ == active_[begin]->layer_) ++end;
        // First pass over the layer: total the weight asked for on each bone's position, rotation
        // and scale, since a track may lack some of them.
        for (size_t i = begin; i < end; ++i) {
            const AnimationState& s = *active_[i];
            if (s.blendMode_ != AnimationBlendMode::Blend) continue;
            const auto& tracks = s.clip_->tracks();
            for (size_t k = 0; k < tracks.size(); ++k) {
                int b = s.trackBones_[k];
                if (b < 0) continue;
                Accum& a = accum_[b];
                if (tracks[k].hasPosition()) a.layerSum[0] += s.weight_;
                if (tracks[k].hasRotation()) a.layerSum[1] += s.weight_;
                if (tracks[k].hasScale()) a.layerSum[2] += s.weight_;
            }
        }
        for (Accum& a : accum_)
            for (int c = 0; c < 3; ++c) {
                if (a.layerSum[c] <= 0) {
                    a.layerFactor[c] = 0;
                    continue;
                }
                // Two states of weight 1 on the top layer ask for 2 and get 1, so each is scaled
                // by 0.5 and lower layers get nothing on that channel. A top layer asking for 0.3
                // keeps factor 1 and leaves 0.7 for the next.
                float share = std::min(a.layerSum[c], a.remaining[c]);
                a.layerFactor[c] = share / a.layerSum[c];
                a.remaining[c] -= share;
                // The sums start again for the next layer; remaining carries over.
                a.layerSum[c] = 0;
            }
        for (size_t i = begin; i < end; ++i) {
            AnimationState& s = *active_[i];
            if (s.blendMode_ != AnimationBlendMode::Blend) continue;
            const float t = s.sampleTime();
            const AnimationClip& clip = *s.clip_;
            const auto& tracks = clip.tracks();
            SharedKey shared;
            for (size_t k = 0; k < tracks.size(); ++k) {
                int b = s.trackBones_[k];
                if (b < 0) continue;
                Accum& a = accum_[b];
                const BoneTrack& track = tracks[k];
                const float wp = track.hasPosition() ? s.weight_ * a.layerFactor[0] : 0;
                const float wr = track.hasRotation() ? s.weight_ * a.layerFactor[1] : 0;
                const float ws = track.hasScale() ? s.weight_ * a.layerFactor[2] : 0;
                // Skips the key lookup for a bone whose weight higher layers have used up.
                if (wp <= 0 && wr <= 0 && ws <= 0) continue;
                Vector3 p, sc;
                Quaternion q;
                shared.Find(clip, k, t, &s.trackKeys_[k]);
                track.SampleAt(shared.key, shared.blend, wp > 0 ? &p : nullptr, wr > 0 ? &q : nullptr,
                               ws > 0 ? &sc : nullptr);
                if (wp > 0) {
                    a.position += p * wp;
                    a.weight[0] += wp;
                }
                if (wr > 0) {
                    // q and -q are the same rotation, so q is flipped to the side of the sum;
                    // otherwise the two could cancel out.
                    const float w = Quaternion::Dot(a.rotation, q) < 0 ? -wr : wr;
                    a.rotation = {a.rotation.x + q.x * w, a.rotation.y + q.y * w, a.rotation.z + q.z * w,
                                  a.rotation.w + q.w * w};
                    a.weight[1] += wr;
                }
                if (ws > 0) {
                    a.scale += sc * ws;
                    a.weight[2] += ws;
                }
            }
        }
        begin = end;
    }

    // What the layers took is normalized, so a lone state at half weight still poses fully.
    for (size_t b = 0; b < bonePaths_.size(); ++b) {
        const Accum& a = accum_[b];
        if (a.weight[0] <= 0 && a.weight[1] <= 0 && a.weight[2] <= 0) continue;
        Transform* tr = boneTransforms_[b];
        if (!tr) continue;
        if (a.weight[0] > 0) tr->SetLocalPosition(a.position / a.weight[0]);
        if (a.weight[1] > 0) {
            const Quaternion& q = a.rotation;
            const float length = std::sqrt(Quaternion::Dot(q, q));
            // A sum near zero has no direction to normalize, so the bone keeps its rotation.
            if (length > 1e-6f)
                tr->SetLocalRotation({q.x / length, q.y / length, q.z / length, q.w / length});
        }
        if (a.weight[2] > 0) tr->SetLocalScale(a.scale / a.weight[2]);
    }

    // Additive states add their change since the clip's first key on top.
    if (!additive) return;
    // Runs after the blended pose is written because it reads that pose back and changes it. Scale
    // tracks are ignored here.
    for (AnimationState* sp : active_) {
        const AnimationState& s = *sp;
        if (s.blendMode_ != AnimationBlendMode::Additive) continue;
        const float t = s.sampleTime();
        const float w = Mathf::Clamp01(s.weight_);
        const auto& tracks = s.clip_->tracks();
        for (size_t k = 0; k < tracks.size(); ++k) {
            int b = s.trackBones_[k];
            if (b < 0) continue;
            Transform* tr = boneTransforms_[b];
            if (!tr) continue;
            const BoneTrack& track = tracks[k];
            const float t0 = track.times.front();
            if (track.hasPosition())
                tr->SetLocalPosition(tr->localPosition() +
                                     (track.SamplePosition(t) - track.SamplePosition(t0)) * w);
            if (track.hasRotation()) {
                // The turn from the first key to time t, in the bone's own space, hence multiplied
                // on the right below. At weight 0.5 Slerp applies half of it.
                Quaternion delta = Quaternion::Inverse(track.SampleRotation(t0)) * track.SampleRotation(t);
                tr->SetLocalRotation(tr->localRotation() *
                                     Quaternion::Slerp(Quaternion::identity(), delta, w));
            }
        }
    }
}

// Most frames one clip alone poses its bones, each bone from one track. The layer pass below then
// reduces to one weight for every channel and every bone, and to a sum of one term per channel;
// this is that pass with the bookkeeping left out, the same operations in the same order, so the
// pose is the same to the bit.
void Animation::PoseAlone(AnimationState& s) {
    // Weight 2 gives share 1 and w 1; weight 0.5 gives 0.5, which the divisions below cancel.
    // SampleInternal skips weights of 0 or less, so the division by the weight is defined.
    const float share = std::min(s.weight_, 1.0f);
    const float w = s.weight_ * (share / s.weight_);
    if (!(w > 0)) return;
    const float t = s.sampleTime();
    const AnimationClip& clip = *s.clip_;
    const auto& tracks = clip.tracks();
    SharedKey shared;
    for (size_t k = 0; k < tracks.size(); ++k) {
        const int b = s.trackBones_[k];
        if (b < 0) continue;
        Transform* tr = boneTransforms_[b];
        if (!tr) continue;
        const BoneTrack& track = tracks[k];
        shared.Find(clip, k, t, &s.trackKeys_[k]);
        Vector3 p, sc;
        Quaternion q;
        track.SampleAt(shared.key, shared.blend, &p, &q, &sc);
        // The sums start from zero, as in the layer pass: 0 + -0 is +0.
        if (track.hasPosition()) tr->SetLocalPosition((Vector3() + p * w) / (0.0f + w));
        if (track.hasRotation()) {
            const Quaternion r{0.0f + q.x * w, 0.0f + q.y * w, 0.0f + q.z * w, 0.0f + q.w * w};
            const float length = std::sqrt(Quaternion::Dot(r, r));
            if (length > 1e-6f)
                tr->SetLocalRotation({r.x / length, r.y / length, r.z / length, r.w / length});
        }
        if (track.hasScale()) tr->SetLocalScale((Vector3() + sc * w) / (0.0f + w));
    }
}

// Anything but an array fails and leaves out unchanged. In a list, a bad entry is logged with its
// index and skipped, so three entries with a bad second give two clips and success.
bool FieldReader<AnimationClipList>::Read(const nlohmann::json& j, AnimationClipList& out, FieldContext& ctx,
                                          std::string* error) {
    if (!j.is_array()) {
        *error = "expected a list of clip paths or clip objects";
        return false;
    }
    out.clips.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        std::shared_ptr<AnimationClip> clip;
        std::string why;
        if (FieldReader<std::shared_ptr<AnimationClip>>::Read(j[i], clip, ctx, &why) && clip)
            out.clips.push_back(std::move(clip));
        else
            Log::Error(ctx.file + ": Animation.clips[" + std::to_string(i) + "]: " + why);
    }
    return true;
}

}  // namespace engine
