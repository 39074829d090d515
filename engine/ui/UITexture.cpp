/*
 * Keeps a picture's pixel size and resizes the widget to it on request, with negative sizes stored
 * as 0.
 */
#include "engine/ui/UITexture.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void UITexture::SetNaturalSize(int width, int height) {
    naturalWidth_ = width > 0 ? width : 0;
    naturalHeight_ = height > 0 ? height : 0;
}

void UITexture::MakePixelPerfect() {
    // Both sides must be known: after SetNaturalSize(64, 0) the widget keeps its present size.
    if (naturalWidth_ > 0 && naturalHeight_ > 0) SetDimensions(naturalWidth_, naturalHeight_);
}

void UITexture::Register() {
    TypeBuilder<UITexture>("UITexture")
        .Base<UIWidget>()
        .Attr("texture", &UITexture::texturePath_)
        .Attr("uvRect", &UITexture::uvRect_)
        .Attr("naturalWidth", &UITexture::naturalWidth_)
        .Attr("naturalHeight", &UITexture::naturalHeight_);
}

}  // namespace engine
