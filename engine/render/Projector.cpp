#include "engine/render/Projector.h"

#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

LiveList<Projector>& Projectors() {
    static LiveList<Projector> list;
    return list;
}

}  // namespace

Matrix4x4 Projector::projectionMatrix() const {
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * aspectRatio, orthographicSize * aspectRatio,
                                -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, aspectRatio, nearClipPlane, farClipPlane);
}

Matrix4x4 Projector::worldToProjectorMatrix() const {
    Transform* t = transform();
    return Matrix4x4::Rotate(Quaternion::Inverse(t->rotation())) * Matrix4x4::Translate(-t->position());
}

const std::vector<Projector*>& Projector::all() {
    return Projectors().items();
}

void Projector::ClearRegistry() {
    Projectors().Clear();
}

void Projector::Awake() {
    Projectors().Add(this);
}

void Projector::OnDestroy() {
    Projectors().Remove(this);
}

}  // namespace engine
