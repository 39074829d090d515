#pragma once
// Draws a mesh deformed by bones; headless it keeps the mesh, the bones and the box the
// character stays in, relative to its root bone.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/BoundsSerial.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Transform;

class SkinnedMeshRenderer : public Renderer {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // Template fields: the bones in mesh order, and the bone the bounds follow (none = the
    // renderer's own object).
    std::vector<Handle<Transform>> bones;
    Handle<Transform> rootBone;

    // Box around the posed character, in the root bone's space; unset = the mesh's bounds.
    void SetLocalBounds(const Bounds& bounds);
    void SetLocalBoundsCenter(const Vector3& center);
    void SetLocalBoundsSize(const Vector3& size);
    Bounds localBounds() const override;
    Bounds bounds() const override;

  protected:
    const Transform* boundsTransform() const override;

  private:
    std::shared_ptr<Mesh> mesh_;
    Bounds localBounds_;
    bool boundsSet_ = false;
    unsigned long long ownSerial_ = NextBoundsSerial();  // stands for localBounds_
};

}  // namespace engine
