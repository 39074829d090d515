/*
 * Turns a camera's pose, lens and viewport settings into matrices, point conversions, picking rays
 * and a cached culling volume, and keeps a registry of cameras. World points go through view space
 * to viewport 0..1 and then through pixelRect() to pixels; the reverse conversions undo those
 * steps in the opposite order. aspect() feeds the projection, the conversions and the cull alike,
 * so a change of viewport or target reaches them all. Awake enters a camera in the registry and
 * checks its clip planes, and OnDestroy takes it out; main() and AllCameras() search that
 * registry.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/LiveList.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
// The list holds plain pointers and owns no camera.
LiveList<Camera>& Cameras() {
    static LiveList<Camera> list;
    return list;
}

std::string Shown(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// World to camera space for a camera standing at `position`, turned by `rotation`.
Matrix4x4 ViewMatrix(const Vector3& position, const Quaternion& rotation) {
    // The right-hand factor acts first: the point is moved so the camera sits at the origin, then
    // turned back by the camera's rotation. The transform's scale plays no part.
    return Matrix4x4::Rotate(Quaternion::Inverse(rotation)) * Matrix4x4::Translate(-position);
}

}  // namespace

void Camera::SetFieldOfView(float degrees) {
    // The limits keep the tangent of the half angle above zero and finite; the conversions below
    // divide and multiply by it.
    fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f);
}

void Camera::SetLayerCullDistances(const std::vector<float>& distances) {
    // Layers beyond the end of a short list go back to 0, the far plane: three distances leave
    // layers 3 to 31 at 0. Entries past the last layer are ignored.
    layerCullDistances_.fill(0);
    for (size_t i = 0; i < distances.size() && i < layerCullDistances_.size(); ++i)
        layerCullDistances_[i] = distances[i];
}

void Camera::SetTargetTextureName(const std::string& name) {
    if (name.empty()) {
        targetTexture_.reset();
        return;
    }
    // A texture already known by this name keeps its own size; 256 x 256 applies only to a new
    // one.
    targetTexture_ = RenderTexture::Find(name);
    if (!targetTexture_) targetTexture_ = RenderTexture::Create(name, 256, 256);
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetTexture_ ? targetTexture_->width() : Screen::width());
    float h = static_cast<float>(targetTexture_ ? targetTexture_->height() : Screen::height());
    float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
    // The far edges are clamped, not the width, so a rect hanging off the screen loses just the
    // part outside: x -0.25 with width 0.5 on 800 pixels gives 0 to 200. A rect wholly outside
    // ends up with size 0.
    float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    Rect px = pixelRect();
    // A viewport without height yields 1 instead of a division by zero.
    return px.height > 0 ? px.width / px.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    return ViewMatrix(t->position(), t->rotation());
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    Transform* t = transform();
    // Unit scale in place of the object's own keeps this the inverse of worldToCameraMatrix().
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    // The size is half the height, so size 5 at aspect 1.6 spans -8 to 8 across and -5 to 5 up.
    if (orthographic_)
        return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_,
                                orthographicSize_, near_, far_);
    return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Transform* t = transform();
    const Vector3 v = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float a = aspect();
    float nx, ny;
    if (orthographic_) {
        nx = v.x / (orthographicSize_ * a);
        ny = v.y / orthographicSize_;
    } else {
        // At 90 degrees the tangent is 1, so with aspect 1 a view point (2, 0, 4) gives nx 0.5 and
        // viewport x 0.75. Behind the camera v.z is negative and mirrors x and y; callers can tell
        // by the returned z.
        const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        nx = v.x / (v.z * tanHalf * a);
        ny = v.y / (v.z * tanHalf);
    }
    return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, v.z};
}

Vector3 Camera::ViewToWorld(const Vector3& view) const {
    Transform* t = transform();
    return t->position() + t->rotation() * view;
}

// Undoes WorldToViewportPoint, with vp.z as the distance ahead. In perspective the offsets shrink
// with that distance, so z 0 gives the camera position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
    const float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1, a = aspect();
    if (orthographic_) return ViewToWorld({nx * orthographicSize_ * a, ny * orthographicSize_, vp.z});
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return ViewToWorld({nx * vp.z * tanHalf * a, ny * vp.z * tanHalf, vp.z});
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect px = pixelRect();
    return {px.width > 0 ? (s.x - px.x) / px.width : 0, px.height > 0 ? (s.y - px.y) / px.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect px = pixelRect();
    return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& vp) const {
    Vector3 origin = ViewportToWorldPoint({vp.x, vp.y, near_});
    if (orthographic_) return Ray(origin, transform()->forward());
    // Depth 1 merely picks a second point on the same line of sight; another positive depth would
    // change the length of the difference, not its direction.
    return Ray(origin, ViewportToWorldPoint({vp.x, vp.y, 1}) - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera::CullSettings Camera::cullSettings() const {
    // Seven four-byte fields plus 32 distances make 156 bytes. Padding would hold undefined bytes
    // and could make equal settings compare as different, which is also why the two bools are
    // packed into flags.
    static_assert(sizeof(CullSettings) == (7 + kLayerCount) * 4, "compared as bytes: no padding");
    CullSettings s;
    s.fieldOfView = fieldOfView_;
    s.nearClip = near_;
    s.farClip = far_;
    s.orthographicSize = orthographicSize_;
    // The resolved aspect stands in for the rect and the target, so a change to either that alters
    // the shape remakes the cull.
    s.aspect = aspect();
    s.cullingMask = cullingMask_;
    s.flags = (orthographic_ ? 1 : 0) | (layerCullSpherical_ ? 2 : 0);
    s.distances = layerCullDistances_;
    return s;
}

// Returns a reference to the camera's single cached cull, which a later call overwrites once the
// pose or settings have changed.
const CameraCull& Camera::Cull() const {
    // The visibility pass asks every camera each frame; many stand where they stood, with the
    // same settings. A cull is made of the pose and the settings alone.
    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    const CullSettings settings = cullSettings();
    if (cullMade_ && std::memcmp(&position, &cullPosition_, sizeof position) == 0 &&
        std::memcmp(&rotation, &cullRotation_, sizeof rotation) == 0 &&
        std::memcmp(&settings, &cullSettings_, sizeof settings) == 0)
        return cull_;
    const Matrix4x4 m = projectionMatrix() * ViewMatrix(position, rotation);
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    CameraCull& c = cull_;
    // A point is inside when its clip x, y and z each lie between -w and w. For x that is r3 + r0
    // and r3 - r0 both giving at least 0, and likewise for the other rows. The planes need no
    // normalising, since only the sign of the result is tested.
    c.SetPlane(0, r3 + r0);
    c.SetPlane(1, r3 - r0);
    c.SetPlane(2, r3 + r1);
    c.SetPlane(3, r3 - r1);
    c.SetPlane(4, r3 + r2);
    c.SetPlane(5, r3 - r2);
    for (int i = 6; i < 8; ++i) c.SetPlane(i, Vector4(0, 0, 0, 0));
    c.mask = static_cast<unsigned int>(cullingMask_);
    c.cullDistances = layerCullDistances_;
    c.spherical = layerCullSpherical_;
    c.position = position;
    c.forward = rotation * Vector3::forward();
    // The key is stored with the result; a new input to the cull must also join this key, or a
    // stale cull would be returned.
    cullSettings_ = settings;
    cullPosition_ = position;
    cullRotation_ = rotation;
    cullMade_ = true;
    return c;
}

Camera* Camera::main() {
    for (Camera* c : Cameras().items())
        if (c && c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    AllCameras(out);
    return out;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Cameras().items())
        if (c && c->isActiveAndEnabled()) {
            // Insertion after every camera of no greater depth: equal depths keep creation order.
            size_t at = out.size();
            while (at > 0 && c->depth_ < out[at - 1]->depth_) --at;
            // Depths 1, 0, 1 for cameras A, B, C come out as B, A, C.
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), c);
        }
}

const std::vector<Camera*>& Camera::all() {
    return Cameras().items();
}

void Camera::ClearRegistry() {
    Cameras().Clear();
}

void Camera::Awake() {
    // The clip planes are checked once, here; the setters store what they are given.
    Cameras().Add(this);
    KeepClipPlanesInOrder();
}

void Camera::KeepClipPlanesInOrder() {
    // Nothing lies between planes out of order, or (seen in perspective) in front of a near plane at
    // or behind the eye: such a camera draws nothing, and a level seen through it cannot be played.
    auto refuse = [this](const char* field, float value, float kept) {
        const std::string& file = gameObject()->source().file;
        Log::Error((file.empty() ? std::string() : file + ": ") + field + " " + Shown(value) +
                   " leaves nothing between the clip planes (" + Shown(near_) + " to " + Shown(far_) +
                   "); kept at " + Shown(kept) + " (" + gameObject()->name() + ".Camera)");
    };
    // The near plane is settled first because the far plane is then tested against it. Near 5 with
    // far 2 becomes 0.3 with far 2 kept; near 0.5 with far 0.1 resets both.
    if (!(std::isfinite(near_) && (orthographic_ || near_ > 0) && near_ < far_)) {
        refuse("nearClipPlane", near_, kDefaultNear);
        near_ = kDefaultNear;
    }
    if (!(std::isfinite(far_) && far_ > near_)) {
        refuse("farClipPlane", far_, kDefaultFar);
        far_ = kDefaultFar;
    }
}

void Camera::OnDestroy() {
    Cameras().Remove(this);
}

}  // namespace engine
