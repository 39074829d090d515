/*
 * Caches, for one query at a time, what the UI trees look like. Begin opens a new stamp and notes
 * the live panel and widget of each object, Add builds nodes from the root down, and the clip
 * functions read those nodes. Entries in info_ outlive a query and expire by stamp instead of
 * being cleared. Get returns one shared instance, so node indices are good only until the next
 * Begin.
 */
#include "engine/ui/UIHierarchy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIHierarchy& UIHierarchy::Get() {
    static UIHierarchy hierarchy;
    return hierarchy;
}

UIHierarchy::ObjectInfo& UIHierarchy::Info(const GameObject* object) {
    uint32_t slot = object->Slot().index;
    // The 64 spare entries save a resize for each slightly higher slot.
    if (slot >= info_.size()) info_.resize(slot + 64);
    ObjectInfo& info = info_[slot];
    if (info.stamp != stamp_) {
        info.stamp = stamp_;
        info.panel = nullptr;
        info.widget = nullptr;
    }
    return info;
}

void UIHierarchy::Begin() {
    ++stamp_;
    nodes_.clear();
    clipInverse_.clear();
    for (const UIPanel* p : UIPanel::live()) {
        ObjectInfo& info = Info(p->gameObject());
        // The first live panel listed for an object wins; later ones on the same object are
        // ignored.
        if (!info.panel) info.panel = p;
    }
    for (const UIWidget* w : UIWidget::live()) {
        ObjectInfo& info = Info(w->gameObject());
        if (!info.widget) info.widget = w;
    }
}

int UIHierarchy::Add(const Transform* t) {
    ObjectInfo& info = Info(t->gameObject());
    // A second request for the same object returns its existing node, so siblings share the work
    // done for their parents.
    if (info.nodeStamp == stamp_) return info.node;
    int parent = t->parent() ? Add(t->parent()) : -1;
    // Add may have grown info_: look the entry up again.
    ObjectInfo& self = Info(t->gameObject());
    Node n;
    n.object = t->gameObject();
    n.parent = parent;
    Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    if (parent >= 0) {
        const Node& p = nodes_[parent];
        n.world = p.world * local;
        n.alpha = p.alpha;
        n.panel = p.panel;
        n.clipNode = p.clipNode;
    } else {
        n.world = local;
    }
    n.widget = self.widget;
    // Alpha multiplies down the tree: a 0.5 widget under a 0.5 panel ends at 0.25.
    if (self.widget) n.alpha *= self.widget->alpha();
    if (self.panel) {
        n.alpha *= self.panel->alpha();
        n.panel = self.panel;
    }
    int index = static_cast<int>(nodes_.size());
    // A clipping panel clips its own object too, so the node names the index it is about to take.
    if (self.panel && self.panel->hasClipping()) n.clipNode = index;
    nodes_.push_back(n);
    self.node = index;
    self.nodeStamp = stamp_;
    return index;
}

const Matrix4x4& UIHierarchy::ClipInverse(int clipNode) {
    for (auto& [node, m] : clipInverse_)
        if (node == clipNode) return m;
    // The returned reference holds only until the next insertion, which may move the stored
    // matrices.
    clipInverse_.push_back({clipNode, nodes_[clipNode].world.inverse()});
    return clipInverse_.back().second;
}

bool UIHierarchy::InsideClip(int index, const Vector3& world) {
    for (int c = nodes_[index].clipNode; c >= 0;) {
        Vector3 local = ClipInverse(c).MultiplyPoint3x4(world);
        // The region is a centre and a full size: (0, 0, 400, 200) covers x from -200 to 200 and y
        // from -100 to 100, edges included.
        Vector4 r = nodes_[c].panel->finalClipRegion();
        if (local.x < r.x - r.z * 0.5f || local.x > r.x + r.z * 0.5f || local.y < r.y - r.w * 0.5f ||
            local.y > r.y + r.w * 0.5f)
            return false;
        // The search goes on from the parent, because a clipping node's clipNode is itself and
        // would repeat forever.
        int parent = nodes_[c].parent;
        c = parent >= 0 ? nodes_[parent].clipNode : -1;
    }
    return true;
}

void UIHierarchy::ClipWorldCorners(int clipNode, Vector3 out[4]) const {
    const Node& n = nodes_[clipNode];
    Vector4 r = n.panel->finalClipRegion();
    float l = r.x - r.z * 0.5f, rt = r.x + r.z * 0.5f, b = r.y - r.w * 0.5f, t = r.y + r.w * 0.5f;
    // Corner order is bottom left, top left, top right, bottom right.
    out[0] = n.world.MultiplyPoint3x4({l, b, 0});
    out[1] = n.world.MultiplyPoint3x4({l, t, 0});
    out[2] = n.world.MultiplyPoint3x4({rt, t, 0});
    out[3] = n.world.MultiplyPoint3x4({rt, b, 0});
}

}  // namespace engine
