#include "engine/physics/world/QueryTrees.h"

#include <bit>

namespace engine {
namespace {

// Room around a box that moves, so small moves leave the tree as it is (the library's own margin).
constexpr btScalar kMargin = 0.05f;

}  // namespace

int QueryTrees::TreeOf(unsigned int layers) {
    return std::popcount(layers) == 1 ? std::countr_zero(layers) : kMixed;
}

btDbvtVolume QueryTrees::BoxOf(const btCollisionObject* object) {
    const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
    return btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
}

void QueryTrees::Insert(btCollisionObject* object, Leaf& leaf, unsigned int layers) {
    Remove(leaf);
    if (!object->getBroadphaseHandle()) return;
    leaf.tree = TreeOf(layers);
    leaf.layers = layers;
    leaf.node = trees_[leaf.tree].insert(BoxOf(object), object);
    ++added_[leaf.tree];
}

void QueryTrees::Remove(Leaf& leaf) {
    if (leaf.tree < 0) return;
    trees_[leaf.tree].remove(leaf.node);
    leaf = Leaf{};
}

void QueryTrees::Moved(const btCollisionObject* object, Leaf& leaf) {
    if (leaf.tree < 0 || !object->getBroadphaseHandle()) return;
    btDbvtVolume box = BoxOf(object);
    trees_[leaf.tree].update(leaf.node, box, kMargin);
}

void QueryTrees::Relayer(btCollisionObject* object, Leaf& leaf, unsigned int layers) {
    if (leaf.tree < 0 || layers == leaf.layers) return;
    if (TreeOf(layers) == leaf.tree) {
        leaf.layers = layers;
        return;
    }
    Insert(object, leaf, layers);
}

void QueryTrees::Balance(int tree) {
    // Leaves added one by one leave a tree lopsided; rebuild it after many additions.
    if (added_[tree] > 32 && added_[tree] * 8 > trees_[tree].m_leaves) {
        trees_[tree].optimizeTopDown();
        added_[tree] = 0;
    }
}

}  // namespace engine
