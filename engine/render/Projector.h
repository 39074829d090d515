#pragma once
// Projects a material onto the surfaces in front of it (blob shadows, decals), like a camera
// that paints instead of looking.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Material;

// Where an orthographic projector's shadow lies as a soft disc: stretched along `along` by
// `stretch`, on the ground plane through `centre`.
struct ShadowDisc {
    Vector3 centre;     // metres, world, just above the surface
    Vector3 along;      // unit, flat: the light's way across the ground
    float radius = 0;   // metres, across the light's way
    float stretch = 1;  // along the light's way, times the radius
};

class Projector : public Component {
  public:
    // Template fields.
    float nearClipPlane = 0.1f;  // metres
    float farClipPlane = 100;    // metres
    float fieldOfView = 60;      // degrees, vertical, perspective only
    float aspectRatio = 1;       // width / height
    bool orthographic = false;
    float orthographicSize = 10;  // half height, metres
    int ignoreLayers = 0;         // layer bits that receive nothing
    std::shared_ptr<Material> material;

    // Clip convention of Matrix4x4::Perspective / Ortho, looking along the object's forward axis.
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToProjectorMatrix() const;
    // Whether surfaces on this layer receive the projection.
    bool Receives(int layer) const {
        return layer >= 0 && layer < 32 && !((static_cast<unsigned>(ignoreLayers) >> layer) & 1u);
    }

    // The disc an orthographic projector lays on the first surface below it that receives it; none
    // when it is perspective, has no material, or nothing receiving lies within its reach.
    std::optional<ShadowDisc> GroundDisc() const;

    // Projectors with their creation calls run, in creation order.
    static const std::vector<Projector*>& all();
    static void ClearRegistry();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
