/*
 * Keeps an object's place in the hierarchy and turns its local pose into world values. Local
 * position, rotation and scale are what is stored; world position, rotation and affine are caches
 * filled when asked for. DirtyWorld ends their validity for a transform and those below it,
 * through worldDirty_ for the affine and dirtyCount_ for the other two. World setters convert
 * their input through the parent and write local values.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Four lines, one pool place: a larger transform would come from the general heap.
static_assert(sizeof(Transform) == 256);

const Affine& Transform::worldAffine() const {
    if (worldDirty_) {
        // The local affine is made again rather than kept: cheaper than the cache line it would take.
        const Affine local = unitScale_ ? Affine::TR(localPosition_, localRotation_)
                                        : Affine::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->worldAffine() * local : local;
        worldDirty_ = false;
        // The stamp changes with each rebuild, so comparing it shows whether world_ was made
        // again.
        worldStamp_ = ++lastWorldStamp_;
        Unmark();
    }
    return world_;
}

// A child already marked is skipped with its whole subtree, which saves repeated walks when a
// transform moves many times between reads. That is right only while nothing below a marked
// transform has filled a cache since, so a getter that fills one must call Unmark.
void Transform::DirtyWorld() {
    marked_ = true;
    worldDirty_ = true;
    ++dirtyCount_;
    if (!hasChildren_) return;
    for (Transform* c : children_)
        if (!c->marked_) c->DirtyWorld();
}

void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    // DirtyWorld goes by this flag instead of reading the list, so it must follow each change of
    // children_.
    hasChildren_ = !children_.empty();
}

Vector3 Transform::position() const {
    // A cached position holds for one count only: when dirtyCount_ goes from 4 to 5, a value
    // stored at 4 is worked out again.
    if (positionAt_ != dirtyCount_) {
        worldPosition_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
        positionAt_ = dirtyCount_;
        Unmark();
    }
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (rotationAt_ != dirtyCount_) {
        Quaternion q = localRotation_;
        // The outermost rotation ends up on the left. Scale plays no part, not even a negative
        // one.
        for (Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
        worldRotation_ = q;
        rotationAt_ = dirtyCount_;
        Unmark();
    }
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    Assign(localRotation_, parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies axis by axis and ignores rotation, so the result is only approximate for a turned
// child under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

void Transform::SetForward(const Vector3& direction) {
    // A vector shorter than one millionth gives no usable direction, so the rotation stays as it
    // is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // A unit scale is not read: p * 1 is p, and the scale lies on another line.
    Vector3 v = localRotation_ * (unitScale_ ? p : Vector3::Scale(p, localScale_)) + localPosition_;
    return parent_ ? parent_->TransformPoint(v) : v;
}

// Undoes TransformPoint in reverse: the parents from the root down, then position, rotation and
// scale. An axis scaled by 0 can't be undone and gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (local - localPosition_);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 out = localRotation_ * Vector3::Scale(v, localScale_);
    return parent_ ? parent_->TransformVector(out) : out;
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the left turns about world axes, on the right about the object's own.
    if (worldSpace) {
        SetRotation(q * rotation());
    } else {
        Assign(localRotation_, localRotation_ * q);
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// Without worldPositionStays the local pose is kept, so the object may jump in the world. A parent
// from its own subtree is refused, since the loops that climb parent_ would never end.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("cannot parent " + name() + " under its own descendant");
        return;
    }
    // Read before the link changes, because afterwards the getters would answer for the new
    // parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    Moved();
    if (parent_) parent_->AddChild(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        // World scale 2 under a parent scale of 4 becomes 0.5; where the parent's is 0, the world
        // scale is taken as it is.
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        // localScale_ was written directly, so the flag that lets worldAffine and TransformPoint
        // leave out the scale must be worked out again.
        unitScale_ = Unit(localScale_);
        Moved();
    }
    GameObject* go = gameObject();
    // An object moved to no parent keeps the scene it had.
    if (parent_) {
        // Children live in their root's scene.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->scene_ = parent_->gameObject()->scene_;
            t->gameObject()->dontDestroyOnLoad_ = parent_->gameObject()->dontDestroyOnLoad_;
            for (Transform* c : t->children_) stack.push_back(c);
        }
    }
    World::Get().OnParentChanged(go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("child index out of range " + std::to_string(index) + " on " + name());
        return nullptr;
    }
    return children_[index];
}

// An empty path or "." gives this transform, doubled slashes are ignored, and ".." above the root
// gives null. Only the first live child of a matching name is followed: if a second "A" holds "B",
// "A/B" is not found.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent_;
            if (!current) return nullptr;
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (!c->gameObject()->destroyed() && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// Direct children are checked before any deeper level, then each child's subtree in turn. The
// transform itself is not considered.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_)
        if (c->gameObject()->name() == name) return c;
    for (Transform* c : children_)
        if (Transform* t = c->FindDeep(name)) return t;
    return nullptr;
}

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index is the place after removal: in A, B, C, moving A to 2 leaves B, C and gives B, C, A.
// SetAsLastSibling passes 3, which is clamped to 2.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // Walks a copy, because SetParent takes each child out of children_.
    for (Transform* c : std::vector<Transform*>(children_)) c->SetParent(nullptr);
}

std::string Transform::Path() const {
    std::string path = name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->name() + "/" + path;
    return path;
}

}  // namespace engine
