/*
 * Places a picture on the screen and keeps the enabled ones in a shared list.
 */
#include "engine/render/GUITexture.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Rect GUITexture::GetScreenRect(int screenWidth, int screenHeight) const {
    const Vector3 anchor = transform()->position();
    // Only the anchor scales with the screen: 0.5 across 800 pixels with inset x -64 starts at
    // 336.
    return {anchor.x * static_cast<float>(screenWidth) + pixelInset.x,
            anchor.y * static_cast<float>(screenHeight) + pixelInset.y, pixelInset.width, pixelInset.height};
}

void GUITexture::OnEnable() {
    live_.Add(this);
}

void GUITexture::OnDisable() {
    live_.Remove(this);
}

void GUITexture::Register() {
    TypeBuilder<GUITexture>("GUITexture")
        .Attr("texture", &GUITexture::texture)
        .Attr("pixelInset", &GUITexture::pixelInset)
        .Attr("color", &GUITexture::color);
}

}  // namespace engine
