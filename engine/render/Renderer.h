#pragma once
// Base of everything drawn: materials (shared, or the renderer's own copy), world bounds, and
// whether some enabled camera sees it, with became-visible / became-invisible calls to the
// object's components when that changes.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SlabPool.h"
#include "engine/math/Bounds.h"
#include "engine/render/BoundsSerial.h"

namespace engine {

class Material;

class alignas(64) Renderer : public Component, public PooledAligned<Renderer, 256> {
  public:
    // The first material, shared with whoever else holds it; null when none is set.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);
    // This renderer's own first material: a copy of the shared one (a plain "Diffuse" when there
    // is none) made on first use, so changing it leaves other renderers alone.
    Material* material();
    // Every slot as the renderer's own copy.
    std::vector<Material*> materials();
    // Sets the first material as this renderer's own (no copy is made).
    void SetMaterial(std::shared_ptr<Material> material);

    // World-space box around what is drawn.
    virtual Bounds bounds() const;
    // Box in the object's own space (what bounds() transforms).
    virtual Bounds localBounds() const = 0;

    // Inside some enabled camera's view and culling mask at the last visibility pass (after the
    // after-frame calls). A disabled or inactive renderer is not visible.
    bool isVisible() const { return visible_; }

    // Renderers with their creation calls run, in creation order.
    static const std::vector<Renderer*>& all();
    // The visibility pass: every renderer against every enabled camera, then the calls for
    // what changed. The module runs it in the render phase.
    static void UpdateVisibility();
    // Box-against-view tests the last pass made: one or two for a renderer seen where it was seen
    // the pass before, however many cameras take its layer.
    static std::size_t lastPassTests() { return lastPassTests_; }
    static void ClearRegistry();

    void Awake() override;
    void OnDestroy() override;

  protected:
    // The transform the local bounds hang from (a skinned mesh's root bone).
    virtual const Transform* boundsTransform() const;
    static Bounds TransformBounds(const Bounds& local, const Transform* t);
    // The world box of localBounds() hanging from t, kept while the local box's serial (see
    // BoundsSerial.h; 0 = none, so the box is read and compared) and t's world stamp stay.
    Bounds KeptBounds(unsigned long long serial, const Transform* t, unsigned long long stamp) const {
        if (serial != 0 && serial == boundsSerial_ && stamp == boundsStamp_) return boundsWorld_;
        return RemakeBounds(serial, t, stamp);
    }
    // The local box's serial as CheckedBounds last read it, while no local box anywhere has changed
    // since (see LastBoundsSerial()), so it need not be read again; 0 when it must be.
    unsigned long long SerialStillRead() const {
        return serialCheckedAt_ == LastBoundsSerial() ? boundsSerial_ : 0;
    }
    // KeptBounds, remembering when the serial was read so SerialStillRead can vouch for it.
    Bounds CheckedBounds(unsigned long long serial, const Transform* t, unsigned long long stamp) const {
        const unsigned long long checkedAt = LastBoundsSerial();
        const Bounds b = KeptBounds(serial, t, stamp);
        serialCheckedAt_ = checkedAt;
        return b;
    }
    // The object's layer, read again only after some layer changed.
    int KeptLayer() const {
        if (layerSeenAt_ != GameObject::layerVersion()) {
            layer_ = gameObject()->layer();
            layerSeenAt_ = GameObject::layerVersion();
        }
        return layer_;
    }

  private:
    Bounds RemakeBounds(unsigned long long serial, const Transform* t, unsigned long long stamp) const;
    // Bit for bit, so a box that moved by a rounding error is made again.
    static bool SameBox(const Bounds& a, const Bounds& b);

    // What every frame's passes read comes first, on lines of its own (the class is aligned to
    // them): the visibility pass reads the first line, the kept box the second.
    bool visible_ = false;
    mutable int layer_ = 0;
    mutable unsigned long long layerSeenAt_ = ~0ull;  // GameObject::layerVersion() when layer_ was read

    mutable Bounds boundsWorld_;                      // the last box made
    mutable unsigned long long boundsStamp_ = 0;      // the bounds transform's world stamp then; 0 = none
    mutable unsigned long long boundsSerial_ = 0;     // the local box's serial then; 0 = none
    mutable unsigned long long serialCheckedAt_ = 0;  // LastBoundsSerial() when that serial was read
    static constexpr std::size_t kNotSeen = ~std::size_t{0};
    std::size_t seenBy_ =
        kNotSeen;  // the place, among the cameras taking its layer, of the one that saw it last

    mutable Bounds boundsLocal_;  // the local box the last box was made of
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // slot holds this renderer's own copy
    static inline std::size_t lastPassTests_ = 0;
};

}  // namespace engine
