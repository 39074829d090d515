#pragma once
// Image copies between a camera's image and its target, asked for by image effects during the frame's
// render step; the window front end draws them, headless runs keep them for reading back.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Material;
class RenderTexture;

class Graphics {
  public:
    struct BlitCall {
        std::string source;                        // the render texture's name
        std::string destination;                   // empty for the screen
        std::shared_ptr<const Material> material;  // a copy of the material as it was asked
    };

    // Image effects run on every device this engine draws on.
    static bool SupportsImageEffects() { return true; }
    // Copies source to destination (null: the screen) through the material; the window mixes the
    // image toward its grey by the material's "_LuminosityAmount" (0 when unset: a plain copy).
    static void Blit(const RenderTexture& source, const RenderTexture* destination, const Material* material);
    // The copies asked for in the last render step, in order.
    static const std::vector<BlitCall>& frameBlits();
    // The image a camera with an image effect draws into first, named after the camera.
    static std::shared_ptr<RenderTexture> CameraImage(const Camera& camera);
    static std::string CameraImageName(const Camera& camera);

    // The render step: the copies of the last frame are forgotten and every active camera hands its
    // image to its first enabled effect.
    static void RunImageEffects();
    static void Reset();
};

}  // namespace engine
