#pragma once
// The world's objects again, in one box tree per layer, for rays: a ray visits only the trees of
// the layers its mask takes, so a crowd on a layer it leaves out costs it nothing. The boxes are
// the library's own broadphase boxes, copied whenever the library's are set, so a ray meets the
// same objects here as there. Physics module only.
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletCollisionCommon.h>

#include <array>
#include <type_traits>

namespace engine {

class QueryTrees {
  public:
    // Where one object is: the tree (a layer, or kMixed) and its leaf there.
    struct Leaf {
        int tree = -1;  // -1 = in no tree
        btDbvtNode* node = nullptr;
        unsigned int layers = 0;  // bit per layer of its colliders, as last placed
    };
    static constexpr int kMixed = 32;  // objects whose colliders lie on more than one layer

    // After the object joined the library world: its box is already set there.
    void Insert(btCollisionObject* object, Leaf& leaf, unsigned int layers);
    // Before the object leaves the library world; nothing when it is in no tree.
    void Remove(Leaf& leaf);
    // After the library set the object's box again.
    void Moved(const btCollisionObject* object, Leaf& leaf);
    // Its colliders' layers as they are now; moves it to another tree when they changed.
    void Relayer(btCollisionObject* object, Leaf& leaf, unsigned int layers);

    // Every object whose box the ray from `from` to `to` crosses, on a tree `layerMask` takes (and
    // the mixed one), through visit(btCollisionObject*); the same boxes as the library's test.
    template <class Visit>
    void Ray(const btVector3& from, const btVector3& to, int layerMask, Visit&& visit);

  private:
    template <class Visit>
    struct Tester : btDbvt::ICollide {
        explicit Tester(Visit& v) : visit(v) {}
        Visit& visit;
        void Process(const btDbvtNode* leaf) override { visit(static_cast<btCollisionObject*>(leaf->data)); }
    };
    static int TreeOf(unsigned int layers);
    static btDbvtVolume BoxOf(const btCollisionObject* object);
    void Balance(int tree);

    std::array<btDbvt, kMixed + 1> trees_;
    std::array<int, kMixed + 1> added_{};  // leaves added since the tree was last rebalanced
    btAlignedObjectArray<const btDbvtNode*> stack_;
};

template <class Visit>
void QueryTrees::Ray(const btVector3& from, const btVector3& to, int layerMask, Visit&& visit) {
    // The ray's inverse direction and signs, worked out as the library's world ray test does.
    btVector3 dir = to - from;
    dir.normalize();
    btVector3 inverse;
    for (int i = 0; i < 3; ++i) inverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
    unsigned int signs[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    const btScalar lambdaMax = dir.dot(to - from);
    const btVector3 none(0, 0, 0);
    Tester<std::remove_reference_t<Visit>> tester(visit);
    const unsigned int mask = static_cast<unsigned int>(layerMask);
    for (int t = 0; t <= kMixed; ++t) {
        if (t < kMixed && !((mask >> t) & 1u)) continue;
        btDbvt& tree = trees_[t];
        if (!tree.m_root) continue;
        Balance(t);
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, lambdaMax, none, none, stack_, tester);
    }
}

}  // namespace engine
