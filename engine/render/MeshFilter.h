#pragma once
// Holds the mesh an object's renderer draws: a mesh (shared, or the object's own copy) or a
// primitive shape named by the template ("box", "capsule", "sphere", "cylinder", "plane").
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/BoundsSerial.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    ~MeshFilter() override;
    void OnDestroy() override;

    // The mesh, possibly shared with other objects.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This object's own mesh: a copy of a shared one made on first use (an empty mesh when there
    // is none), so building into it leaves other objects alone.
    Mesh* mesh();
    // Sets the object's own mesh (no copy is made); a cached mesh handed out again stays one mesh.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    // "" when a mesh is used; unknown names are logged and ignored.
    const std::string& shape() const { return shape_; }
    void SetShape(const std::string& shape);
    // The shapes, unit sized as the front end draws them: box 1 x 1 x 1, sphere 1 across,
    // capsule and cylinder 1 x 2 x 1, plane 10 x 10 on y = 0.
    static const std::vector<std::string>& shapeNames();
    static Bounds ShapeBounds(const std::string& shape);

    // The mesh's bounds, else the shape's, else an empty box at the origin.
    Bounds localBounds() const;
    // Stands for localBounds() as a bounds serial does: equal numbers, equal boxes.
    unsigned long long localBoundsSerial() const { return mesh_ ? mesh_->boundsSerial() : shapeSerial_; }

  private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
    std::string shape_;
    Bounds shapeBounds_;
    unsigned long long shapeSerial_ = NextBoundsSerial();
};

}  // namespace engine
