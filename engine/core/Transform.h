#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SlabPool.h"
#include "engine/math/Affine.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Four cache lines, aligned. Thousands are read each frame, so which fields share a line matters:
// posing, world poses and the visibility pass read and write the second line (flags, stamps, the
// local pose, the parent), world poses the third (the world pose, the scale); the kept world
// position and rotation and the children lie on the first and last.
class alignas(64) Transform : public Component, public PooledAligned<Transform, 256> {
  public:
    // Local pose, relative to the parent (metres, rotation, scale factors).
    const Vector3& localPosition() const { return localPosition_; }
    // Setting the value already there (bit for bit) is no move: world poses stay cached.
    void SetLocalPosition(const Vector3& p) { Assign(localPosition_, p); }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { Assign(localRotation_, q); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        Assign(localScale_, s);
        unitScale_ = Unit(localScale_);
    }
    // Degrees, each in [0, 360).
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { Assign(localRotation_, Quaternion::Euler(e)); }

    // World pose; position and rotation are kept until this transform or one above it moves.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns the object so its forward axis points along the direction.
    void SetForward(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    // Degrees about the local axes (or world axes), applied Z, X, Y.
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    // Grows whenever any transform's local pose or parent changes, so caches of world poses
    // (physics, navigation) can tell cheaply that nothing moved.
    static unsigned long long poseVersion() { return poseVersion_; }
    // A number no other transform, nor this one at another time, shares: it changes whenever this
    // transform's local pose or parent does, so an equal serial means those are as they were.
    unsigned long long poseSerial() const { return poseSerial_; }

    // Local to world as an affine, kept until this transform or one above it moves or changes
    // parent; for the bounds of what is drawn, wanted several times a frame.
    const Affine& worldAffine() const;
    // A number no other computation of any transform's worldAffine() shares: equal stamps mean the
    // same, still current, world pose.
    unsigned long long worldStamp() const {
        worldAffine();
        return worldStamp_;
    }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose unless asked not to; a child keeps its place in creation order.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or by a path of names separated by '/'; null when missing.
    Transform* Find(std::string_view path) const;
    // Depth-first search of the whole subtree by name.
    Transform* FindDeep(std::string_view name) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // The names from the root down to this object, separated by '/'.
    std::string Path() const;

  private:
    friend class GameObject;
    friend class World;

    // A value that is not a number never counts as unchanged, as it never compares equal (the sum
    // test may also take infinities for moved, which costs a rebuild and nothing else).
    template <typename T>
    void Assign(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0 && Numbers(value)) return;
        field = value;
        Moved();
    }
    static bool Numbers(const Vector3& v) {
        const float sum = v.x + v.y + v.z;
        return sum == sum;
    }
    static bool Numbers(const Quaternion& q) {
        const float sum = q.x + q.y + q.z + q.w;
        return sum == sum;
    }

    void Moved() {
        ++poseVersion_;
        poseSerial_ = ++lastPoseSerial_;
        if (!marked_) DirtyWorld();
    }
    // Drops the kept world values of this transform and those below it; one already marked keeps
    // none below it either.
    void DirtyWorld();
    void AddChild(Transform* child) {
        children_.push_back(child);
        hasChildren_ = true;
    }
    void RemoveChild(Transform* child);
    // After keeping a world value here: this and the transforms above are no longer all cleared.
    void Unmark() const {
        for (const Transform* t = this; t && t->marked_; t = t->parent_) t->marked_ = false;
    }

    static bool Unit(const Vector3& s) { return s.x == 1 && s.y == 1 && s.z == 1; }

    // First line, after the component's fields.
    mutable Vector3 worldPosition_;
    mutable unsigned int positionAt_ = 0;  // dirtyCount_ when worldPosition_ was made: kept while equal

    // Second line.
    mutable bool worldDirty_ = true;
    mutable bool marked_ = true;           // nothing kept here nor below
    bool hasChildren_ = false;             // children_ is not empty: a leaf is dropped without reading it
    bool unitScale_ = true;                // localScale_ is (1, 1, 1): poses need not read it
    mutable unsigned int dirtyCount_ = 1;  // one more each time the kept world values are dropped
    mutable unsigned long long worldStamp_ = 0;
    unsigned long long poseSerial_ = ++lastPoseSerial_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Transform* parent_ = nullptr;

    // Third line.
    mutable Affine world_;
    Vector3 localScale_ = Vector3::one();

    // Fourth line.
    std::vector<Transform*> children_;
    mutable Quaternion worldRotation_;
    mutable unsigned int rotationAt_ = 0;  // dirtyCount_ when worldRotation_ was made
    static inline unsigned long long poseVersion_ = 0;
    static inline unsigned long long lastWorldStamp_ = 0;
    static inline unsigned long long lastPoseSerial_ = 0;
};

}  // namespace engine
