#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LiveList.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

LiveList<Renderer>& Renderers() {
    static LiveList<Renderer> list;
    return list;
}

// The place of a view in `views` that sees the box, tried outward from `from` (which did not):
// from - 1, from + 1, from - 2 ...; views.size() when none does.
std::size_t SeerAround(const std::vector<const CameraCull*>& views, std::size_t from, const Bounds& b,
                       int layer, std::size_t& tests) {
    const std::size_t n = views.size();
    for (std::size_t d = 1; d <= from || from + d < n; ++d) {
        if (d <= from && (++tests, views[from - d]->SeesTaken(b, layer))) return from - d;
        if (from + d < n && (++tests, views[from + d]->SeesTaken(b, layer))) return from + d;
    }
    return n;
}

}  // namespace

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        owned_.push_back(false);
    }
    materials_[0] = std::move(material);
    owned_[0] = false;
}

void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
    materials_ = materials;
    owned_.assign(materials_.size(), false);
}

Material* Renderer::material() {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        owned_.push_back(false);
    }
    if (!owned_[0] || !materials_[0]) {
        materials_[0] =
            materials_[0] ? std::make_shared<Material>(*materials_[0]) : std::make_shared<Material>();
        owned_[0] = true;
    }
    return materials_[0].get();
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!owned_[i] || !materials_[i]) {
            materials_[i] =
                materials_[i] ? std::make_shared<Material>(*materials_[i]) : std::make_shared<Material>();
            owned_[i] = true;
        }
        out.push_back(materials_[i].get());
    }
    return out;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    owned_[0] = materials_[0] != nullptr;
}

const Transform* Renderer::boundsTransform() const {
    return transform();
}

bool Renderer::SameBox(const Bounds& a, const Bounds& b) {
    return std::memcmp(&a, &b, sizeof(Bounds)) == 0;
}

Bounds Renderer::TransformBounds(const Bounds& local, const Transform* t) {
    const Affine& m = t->worldAffine();
    const Vector3& c = local.center;
    const Vector3& e = local.extents;
    // Row by row, written out: this runs for every moving renderer every frame.
    auto centre = [&](int r) { return m.m[r][0] * c.x + m.m[r][1] * c.y + m.m[r][2] * c.z + m.m[r][3]; };
    auto reach = [&](int r) {
        return std::fabs(m.m[r][0]) * e.x + std::fabs(m.m[r][1]) * e.y + std::fabs(m.m[r][2]) * e.z;
    };
    Bounds out;
    out.center = Vector3(centre(0), centre(1), centre(2));
    out.extents = Vector3(reach(0), reach(1), reach(2));
    return out;
}

Bounds Renderer::bounds() const {
    const Transform* t = boundsTransform();
    return KeptBounds(0, t, t->worldStamp());
}

Bounds Renderer::RemakeBounds(unsigned long long serial, const Transform* t, unsigned long long stamp) const {
    // The shadows, the visibility pass and every camera in the window ask each frame: the box is
    // made again only when the pose or the local box has changed.
    if (serial != 0 && serial == boundsSerial_) {
        boundsWorld_ = TransformBounds(boundsLocal_, t);
        boundsStamp_ = stamp;
        return boundsWorld_;
    }
    const Bounds local = localBounds();
    if (stamp != boundsStamp_ || !SameBox(local, boundsLocal_)) {
        boundsWorld_ = TransformBounds(local, t);
        boundsLocal_ = local;
        boundsStamp_ = stamp;
    }
    boundsSerial_ = serial;
    return boundsWorld_;
}

const std::vector<Renderer*>& Renderer::all() {
    return Renderers().items();
}

void Renderer::UpdateVisibility() {
    // Kept between passes, so a frame allocates none.
    static std::vector<Camera*> enabled;
    // For each layer, the views of the cameras taking it, in camera order; any number of them.
    static std::array<std::vector<const CameraCull*>, 32> takers;
    Camera::AllCameras(enabled);
    for (auto& list : takers) list.clear();
    unsigned int layers = 0;  // layers some camera takes
    for (Camera* c : enabled)
        if (const Rect px = c->pixelRect(); px.width > 0 && px.height > 0) {
            const CameraCull& cull = c->Cull();
            layers |= cull.mask;
            for (unsigned int m = cull.mask; m; m &= m - 1) takers[std::countr_zero(m)].push_back(&cull);
        }
    std::size_t tests = 0;
    std::array<std::size_t, 32> lastSeen{};  // per layer, the place that saw the last renderer
    std::vector<Handle<Renderer>> changed;
    Renderers().Walk([&](Renderer* r) {
        bool visible = false;
        const int layer = r->KeptLayer();
        // No camera takes the layer: no box is needed to know it is unseen.
        if (r->isActiveAndEnabled() && layer >= 0 && layer < 32 && ((layers >> layer) & 1u)) {
            const Bounds b = r->bounds();
            const std::vector<const CameraCull*>& list = takers[layer];
            const std::size_t n = list.size();
            // Any camera taking the layer and seeing it will do. The one that saw it last time most
            // often still does, and when a camera before it came or went it stands a place or two
            // away: the places are tried outward from there. A renderer not seen before starts where
            // the one before it on its layer was seen: a character's meshes come one after another,
            // as do the characters and their shadow cameras. So a frame costs a test or two per
            // renderer however many cameras take its layer.
            std::size_t& last = lastSeen[layer];
            std::size_t at = std::min(r->seenBy_ != kNotSeen ? r->seenBy_ : last, n - 1);
            ++tests;
            visible = list[at]->SeesTaken(b, layer);
            if (!visible) {
                at = SeerAround(list, at, b, layer, tests);
                visible = at < n;
            }
            if (visible) r->seenBy_ = last = at;
        }
        if (visible != r->visible_) {
            r->visible_ = visible;
            changed.emplace_back(r);
        }
    });
    lastPassTests_ = tests;
    // Calls go out after the pass, so what they do cannot disturb it.
    for (auto& handle : changed) {
        Renderer* r = handle.Get();
        if (!r) continue;
        const bool visible = r->visible_;
        std::vector<Handle<Component>> receivers;
        for (auto& c : r->gameObject()->components()) receivers.emplace_back(c.get());
        for (auto& h : receivers) {
            Component* c = h.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (visible)
                c->OnBecameVisible();
            else
                c->OnBecameInvisible();
        }
    }
}

void Renderer::ClearRegistry() {
    Renderers().Clear();
}

void Renderer::Awake() {
    Renderers().Add(this);
}

void Renderer::OnDestroy() {
    Renderers().Remove(this);
}

}  // namespace engine
