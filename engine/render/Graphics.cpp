/*
 * Records image copies for the front end to draw later. Each render step empties the list, then
 * gives each active camera's image to one effect, whose Blit calls fill the list again.
 */
#include "engine/render/Graphics.h"

#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

std::vector<Graphics::BlitCall>& Blits() {
    static std::vector<Graphics::BlitCall> blits;
    return blits;
}

}  // namespace

void Graphics::Blit(const RenderTexture& source, const RenderTexture* destination, const Material* material) {
    BlitCall call;
    call.source = source.name();
    if (destination) call.destination = destination->name();
    // Copied because the caller may change or destroy its material before the recorded call is
    // drawn.
    if (material) call.material = std::make_shared<const Material>(*material);
    Blits().push_back(std::move(call));
}

const std::vector<Graphics::BlitCall>& Graphics::frameBlits() {
    return Blits();
}

std::string Graphics::CameraImageName(const Camera& camera) {
    // Two cameras of one name keep images of their own.
    char at[32];
    // The address tells apart cameras that share a name, and stays the same while the camera
    // lives, so its image is found again next frame.
    std::snprintf(at, sizeof at, "%p", static_cast<const void*>(&camera));
    return "CameraImage:" + camera.gameObject()->name() + "@" + at;
}

std::shared_ptr<RenderTexture> Graphics::CameraImage(const Camera& camera) {
    const std::string name = CameraImageName(camera);
    const auto& target = camera.targetTexture();
    const int width = target ? target->width() : Screen::width();
    const int height = target ? target->height() : Screen::height();
    std::shared_ptr<RenderTexture> image = RenderTexture::Find(name);
    // A resized screen or target calls for a new image under the same name.
    if (!image || image->width() != width || image->height() != height)
        image = RenderTexture::Create(name, width, height);
    return image;
}

void Graphics::RunImageEffects() {
    // Cleared before the early return, so a frame without effects does not show old copies.
    Blits().clear();
    if (ImageEffect::liveCount() == 0) return;  // the usual frame: no camera has an effect
    for (Camera* camera : Camera::all()) {
        if (!camera->isActiveAndEnabled()) continue;
        for (ImageEffect* effect : camera->gameObject()->GetComponents<ImageEffect>()) {
            if (!effect->isActiveAndEnabled()) continue;
            effect->OnRenderImage(*CameraImage(*camera), camera->targetTexture().get());
            // Disabled effects were skipped above, so this stops after the first enabled one.
            break;
        }
    }
}

void Graphics::Reset() {
    Blits().clear();
}

}  // namespace engine
