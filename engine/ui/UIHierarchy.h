#pragma once
// A per-query cache of the UI trees: world matrix, alpha down the tree, owning panel and clip chain of
// every object above a widget or touch collider, each computed once.
#include <cstdint>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;
class UIPanel;
class UIWidget;

class UIHierarchy {
  public:
    struct Node {
        const GameObject* object = nullptr;
        int parent = -1;
        Matrix4x4 world;
        float alpha = 1;  // live widgets' and panels' alpha from the root down, this one included
        const UIPanel* panel = nullptr;    // nearest live panel, this object included
        const UIWidget* widget = nullptr;  // the live widget on this object, if any
        int clipNode = -1;                 // nearest node (this one included) whose panel clips
    };

    static UIHierarchy& Get();

    // Starts a new snapshot: reads which objects carry live panels and widgets.
    void Begin();
    // The node of a transform, creating it and its parents as needed.
    int Add(const Transform* t);
    const Node& node(int index) const { return nodes_[index]; }
    int size() const { return static_cast<int>(nodes_.size()); }
    // Whether a world point lies inside every clip region above the node.
    bool InsideClip(int index, const Vector3& world);
    // Clip region corners in world space of a clipping node's panel.
    void ClipWorldCorners(int clipNode, Vector3 out[4]) const;

  private:
    struct ObjectInfo {
        uint32_t stamp = 0;
        const UIPanel* panel = nullptr;
        const UIWidget* widget = nullptr;
        int node = -1;
        uint32_t nodeStamp = 0;
    };
    ObjectInfo& Info(const GameObject* object);
    const Matrix4x4& ClipInverse(int clipNode);

    uint32_t stamp_ = 0;
    std::vector<ObjectInfo> info_;  // by object slot index
    std::vector<Node> nodes_;
    std::vector<std::pair<int, Matrix4x4>> clipInverse_;
};

}  // namespace engine
