#pragma once
// A camera: projection (perspective or orthographic), viewport, depth order, culling mask and
// per-layer cull distances, conversions between world, viewport and screen, and the main camera.
//
// View space has x right, y up and z forward along the camera's transform; screen points are
// pixels from the bottom left with z the distance in front of the camera, viewport points the
// same in 0..1 of the camera's rect.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class RenderTexture;
class Shader;

enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera's view volume and culling rules, frozen for one visibility pass.
struct CameraCull {
    // Four floats side by side: one box is held against four planes at once, each lane working
    // out what that plane alone would, in the same order.
    using Lanes = float __attribute__((vector_size(16)));

    // The six planes (inside when Dot(n, p) + w >= 0) in lanes 0 to 5 of each pair, with |n| as
    // ax, ay, az; lanes 6 and 7 are zero, which no box lies outside of.
    Lanes nx[2]{}, ny[2]{}, nz[2]{}, w[2]{}, ax[2]{}, ay[2]{}, az[2]{};
    unsigned int mask = ~0u;
    std::array<float, 32> cullDistances{};
    bool spherical = false;
    Vector3 position;
    Vector3 forward;

    void SetPlane(int i, const Vector4& p) {
        nx[i / 4][i % 4] = p.x;
        ny[i / 4][i % 4] = p.y;
        nz[i / 4][i % 4] = p.z;
        w[i / 4][i % 4] = p.w;
        ax[i / 4][i % 4] = std::fabs(p.x);
        ay[i / 4][i % 4] = std::fabs(p.y);
        az[i / 4][i % 4] = std::fabs(p.z);
    }

    // Inline: the visibility pass asks it for every renderer and camera each frame.
    bool Sees(const Bounds& b, int layer) const {
        if (layer < 0 || layer >= 32 || !((mask >> layer) & 1u)) return false;
        return SeesTaken(b, layer);
    }
    // Sees() for a layer the mask is known to take.
    bool SeesTaken(const Bounds& b, int layer) const {
        const float cull = cullDistances[layer];
        if (cull > 0) {
            float distance = spherical ? Vector3::Distance(position, b.center)
                                       : Vector3::Dot(b.center - position, forward);
            if (distance > cull) return false;
        }
        const Lanes cx = {b.center.x, b.center.x, b.center.x, b.center.x};
        const Lanes cy = {b.center.y, b.center.y, b.center.y, b.center.y};
        const Lanes cz = {b.center.z, b.center.z, b.center.z, b.center.z};
        const Lanes ex = {b.extents.x, b.extents.x, b.extents.x, b.extents.x};
        const Lanes ey = {b.extents.y, b.extents.y, b.extents.y, b.extents.y};
        const Lanes ez = {b.extents.z, b.extents.z, b.extents.z, b.extents.z};
        const Lanes zero = {};
        // Outside a plane when the centre's distance plus the extents' reach along it is below 0.
        const Lanes d0 = nx[0] * cx + ny[0] * cy + nz[0] * cz + w[0] + (ax[0] * ex + ay[0] * ey + az[0] * ez);
        const Lanes d1 = nx[1] * cx + ny[1] * cy + nz[1] * cz + w[1] + (ax[1] * ex + ay[1] * ey + az[1] * ez);
        const auto outside = (d0 < zero) | (d1 < zero);
#if defined(__SSE__)
        return __builtin_ia32_movmskps(reinterpret_cast<Lanes>(outside)) == 0;  // one sign bit a lane
#else
        return !(outside[0] | outside[1] | outside[2] | outside[3]);
#endif
    }
};

class Camera : public Component {
  public:
    static constexpr int kLayerCount = 32;

    // Vertical field of view, degrees, 1e-5 to 179.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Metres in front of the camera; far > near > 0 for perspective (orthographic allows near <= 0).
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float metres) { near_ = metres; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float metres) { far_ = metres; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool ortho) { orthographic_ = ortho; }
    // Half the view height in metres, orthographic only.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float metres) { orthographicSize_ = metres; }
    // Cameras draw in increasing depth.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Viewport in 0..1 of the screen (or target), origin bottom left.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    // One bit per layer (bit 0 = layer 0); -1 draws every layer.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // Metres per layer beyond which objects of that layer are not drawn; 0 = the far plane.
    const std::array<float, kLayerCount>& layerCullDistances() const { return layerCullDistances_; }
    void SetLayerCullDistances(const std::array<float, kLayerCount>& distances) {
        layerCullDistances_ = distances;
    }
    void SetLayerCullDistances(const std::vector<float>& distances);
    // Distances measured from the camera position (true) or along its forward axis (false).
    bool layerCullSpherical() const { return layerCullSpherical_; }
    void SetLayerCullSpherical(bool spherical) { layerCullSpherical_ = spherical; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    // Draws into a texture instead of the screen; null = the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    // A kept render target by name, made 256 x 256 when there is none yet (templates).
    void SetTargetTextureName(const std::string& name);

    // Draws every object with this shader instead of its own (a silhouette pass); `tag` limits
    // it to shaders carrying that tag, "" = all. Null = each material's own shader.
    const Shader* replacementShader() const { return replacementShader_; }
    const std::string& replacementTag() const { return replacementTag_; }
    void SetReplacementShader(const Shader* shader, const std::string& tag = {}) {
        replacementShader_ = shader;
        replacementTag_ = tag;
    }
    void ResetReplacementShader() { SetReplacementShader(nullptr); }

    // Width / height; follows the pixel rect unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    // The viewport in pixels of the screen or the target texture.
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Clip convention of Matrix4x4::Perspective / Ortho.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point; perspective rays spread from the camera position.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0)); }

    // Kept until the camera moves or one of its settings, its rect or its target changes.
    const CameraCull& Cull() const;
    // Whether a world box on a layer passes the mask, the layer's cull distance and the frustum.
    bool Sees(const Bounds& worldBounds, int layer) const { return Cull().Sees(worldBounds, layer); }

    // The first enabled camera tagged "MainCamera" in creation order, or null.
    static Camera* main();
    // Enabled cameras by depth, equal depths in creation order.
    static std::vector<Camera*> allCameras();
    // The same into a list kept by the caller, so a frame allocates nothing.
    static void AllCameras(std::vector<Camera*>& out);
    // Every camera with its creation calls run, enabled or not, in creation order.
    static const std::vector<Camera*>& all();
    static void ClearRegistry();

    void Awake() override;
    void OnDestroy() override;

  private:
    // What a cull is made of besides the pose, compared bit for bit.
    struct CullSettings {
        float fieldOfView, nearClip, farClip, orthographicSize, aspect;
        int cullingMask;
        int flags;  // 1 = orthographic, 2 = spherical cull distances
        std::array<float, kLayerCount> distances;
    };
    CullSettings cullSettings() const;
    // A near plane not below the far one (nor, in perspective, in front of the eye) is logged and kept
    // at the default, and so is a far plane not beyond the near one.
    void KeepClipPlanesInOrder();
    Vector3 ViewToWorld(const Vector3& view) const;

    float fieldOfView_ = 60;
    static constexpr float kDefaultNear = 0.3f;
    static constexpr float kDefaultFar = 1000;
    float near_ = kDefaultNear;
    float far_ = kDefaultFar;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float depth_ = 0;
    Rect rect_{0, 0, 1, 1};
    int cullingMask_ = -1;
    std::array<float, kLayerCount> layerCullDistances_{};
    bool layerCullSpherical_ = false;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0};
    std::shared_ptr<RenderTexture> targetTexture_;
    float aspect_ = 0;  // 0 = from the pixel rect
    const Shader* replacementShader_ = nullptr;
    std::string replacementTag_;
    // The last cull made and what it was made of.
    mutable CameraCull cull_;
    mutable CullSettings cullSettings_{};
    mutable Vector3 cullPosition_;
    mutable Quaternion cullRotation_;
    mutable bool cullMade_ = false;
};

}  // namespace engine
