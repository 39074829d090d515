/*
 * Flattens the live widgets into one sorted list of things to draw, with corners in world and
 * screen space. Build goes through the widgets once, skips those with nothing to show, asks
 * UIHierarchy for each one's world matrix, alpha, panel and clip node, and then sorts by a
 * composite key. Clip rectangles are added when a drawn widget first needs them and are referred
 * to by index. The list is one static object, so each Build overwrites what an earlier reference
 * shows.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace engine {

const UIDrawList& UIDrawList::Build() {
    static UIDrawList list;
    list.items_.clear();
    list.clips_.clear();
    UIHierarchy& h = UIHierarchy::Get();
    h.Begin();
    // One mapping from world to screen pixels for the whole list.
    UICamera* camera = UICamera::current();
    float unitsPerPixel = UICamera::UnitsPerPixel();
    Matrix4x4 toCamera = camera ? camera->transform()->worldToLocalMatrix() : Matrix4x4::identity();
    Vector2 half = UICamera::ScreenSize() * 0.5f;
    auto toScreen = [&](const Vector3& world) {
        Vector3 local = toCamera.MultiplyPoint3x4(world);
        // Camera units to pixels, then from the centre to the bottom left corner: local x 50 at
        // 0.5 units per pixel on a 1280 pixel wide screen is 100 + 640 = 740.
        return Vector2(local.x / unitsPerPixel + half.x, local.y / unitsPerPixel + half.y);
    };
    std::vector<std::pair<int, int>> clipOfNode;  // hierarchy node -> clip index
    // Returns the clip index of a node, adding the clip on first use. The lambda takes itself as
    // an argument so that it can recurse, and it handles the enclosing clip first, so a parent's
    // index is lower than its child's.
    auto clipIndex = [&](auto&& self, int node) -> int {
        if (node < 0) return -1;
        for (auto& [n, i] : clipOfNode)
            if (n == node) return i;
        int parentNode = h.node(node).parent;
        int parent = self(self, parentNode >= 0 ? h.node(parentNode).clipNode : -1);
        UIDrawClip c;
        Vector3 corners[4];
        h.ClipWorldCorners(node, corners);
        for (int i = 0; i < 4; ++i) {
            c.worldCorners[i] = corners[i];
            c.screenCorners[i] = toScreen(corners[i]);
        }
        c.softness = h.node(node).panel->clipSoftness();
        c.parent = parent;
        int index = static_cast<int>(list.clips_.size());
        list.clips_.push_back(c);
        clipOfNode.push_back({node, index});
        return index;
    };
    using Key = std::tuple<int, uint64_t, int, uint64_t>;
    std::vector<std::pair<Key, UIDrawItem>> keyed;
    keyed.reserve(UIWidget::live().size());
    for (const UIWidget* w : UIWidget::live()) {
        UIDrawItem item;
        if (auto* s = dynamic_cast<const UISprite*>(w)) {
            // A sprite of an atlas with no name shows nothing; one without an atlas is a flat quad.
            if (s->atlas() && s->spriteName().empty()) continue;
            item.kind = UIDrawItem::Kind::Sprite;
            item.sprite = s;
            item.atlas = s->atlas().get();
            item.spriteData = s->GetAtlasSprite();
        } else if (auto* t = dynamic_cast<const UITexture*>(w)) {
            item.kind = UIDrawItem::Kind::Texture;
            item.texture = t;
        } else if (auto* l = dynamic_cast<const UILabel*>(w)) {
            item.kind = UIDrawItem::Kind::Label;
            item.label = l;
        } else {
            continue;  // plain widgets draw nothing
        }
        int n = h.Add(w->transform());
        const UIHierarchy::Node& node = h.node(n);
        // Comes before the clip lookup, so invisible widgets add no clip.
        if (node.alpha <= 0.001f) continue;
        item.widget = w;
        auto corners = w->localCorners();
        for (int k = 0; k < 4; ++k) {
            item.worldCorners[k] = node.world.MultiplyPoint3x4(corners[k]);
            item.screenCorners[k] = toScreen(item.worldCorners[k]);
        }
        item.color = w->color();
        item.color.a = node.alpha;
        item.panelDepth = node.panel ? node.panel->depth() : 0;
        item.depth = w->depth();
        item.clip = clipIndex(clipIndex, node.clipNode);
        // Panel order ranks above widget depth so that panels of equal depth do not interleave:
        // (0, 3, 10, ...) draws before (0, 5, 1, ...). Widgets without a panel sort as panel depth
        // 0, order 0.
        Key key{item.panelDepth, node.panel ? node.panel->order() : 0, item.depth, w->order()};
        keyed.push_back({key, item});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    list.items_.reserve(keyed.size());
    for (auto& [key, item] : keyed) list.items_.push_back(item);
    return list;
}

}  // namespace engine
