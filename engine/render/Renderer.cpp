#include "engine/render/Renderer.h"

#include <cmath>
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
    Bounds out;
    const Vector3& c = local.center;
    const Vector3& e = local.extents;
    for (int r = 0; r < 3; ++r) {
        out.center[r] = m.m[r][0] * c.x + m.m[r][1] * c.y + m.m[r][2] * c.z + m.m[r][3];
        out.extents[r] = std::fabs(m.m[r][0]) * e.x + std::fabs(m.m[r][1]) * e.y + std::fabs(m.m[r][2]) * e.z;
    }
    return out;
}

Bounds Renderer::bounds() const {
    // The shadows, the visibility pass and every camera in the window ask each frame: the box is
    // made again only when the pose or the local box has changed.
    const Bounds local = localBounds();
    const Transform* t = boundsTransform();
    const unsigned long long stamp = t->worldStamp();
    if (stamp != boundsStamp_ || !SameBox(local, boundsLocal_)) {
        boundsWorld_ = TransformBounds(local, t);
        boundsLocal_ = local;
        boundsStamp_ = stamp;
    }
    return boundsWorld_;
}

const std::vector<Renderer*>& Renderer::all() {
    return Renderers().items();
}

void Renderer::UpdateVisibility() {
    static std::vector<CameraCull> cameras;  // kept between passes, so a frame allocates none
    cameras.clear();
    std::vector<Handle<Renderer>> changed;
    unsigned int layers = 0;  // layers some camera takes
    for (Camera* c : Camera::allCameras())
        if (c->pixelRect().width > 0 && c->pixelRect().height > 0) {
            cameras.push_back(c->Cull());
            layers |= cameras.back().mask;
        }
    const int count = static_cast<int>(cameras.size());
    Renderers().Walk([&](Renderer* r) {
        bool visible = false;
        const int layer = r->gameObject()->layer();
        // No camera takes the layer: no box is needed to know it is unseen.
        if (r->isActiveAndEnabled() && layer >= 0 && layer < 32 && ((layers >> layer) & 1u)) {
            const Bounds b = r->bounds();
            // Any camera seeing it will do; the one that saw it last time most often still does.
            const int first = r->seenBy_ < count ? r->seenBy_ : 0;
            for (int k = 0; k < count && !visible; ++k) {
                const int i = (first + k) % count;
                if (cameras[i].Sees(b, layer)) {
                    visible = true;
                    r->seenBy_ = i;
                }
            }
        }
        if (visible != r->visible_) {
            r->visible_ = visible;
            changed.emplace_back(r);
        }
    });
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
