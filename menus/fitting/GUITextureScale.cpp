/*
 * Multiplies a picture's pixel rectangle by screen factors that the first instance works out and
 * later ones share.
 */
#include "menus/fitting/GUITextureScale.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/GUITexture.h"

void GUITextureScale::Awake() {
    if (!_bInit) {
        // The axes scale separately: a 1600 x 720 screen gives 2 and 1.5, so the picture's
        // proportions change with the screen's.
        scaleX = static_cast<float>(engine::Screen::width()) / 800.0f;
        scaleY = static_cast<float>(engine::Screen::height()) / 480.0f;
        _bInit = true;
    }
    auto* picture = gameObject()->GetComponent<engine::GUITexture>();
    if (!picture) return;
    const engine::Rect r = picture->pixelInset;
    picture->pixelInset = {r.x * scaleX, r.y * scaleY, r.width * scaleX, r.height * scaleY};
}

void GUITextureScale::Register() {
    engine::TypeBuilder<GUITextureScale>("GUITextureScale");
}
