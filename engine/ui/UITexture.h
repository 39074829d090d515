#pragma once
// A widget drawing a whole texture or a render target, named by resource path.
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UITexture : public UIWidget {
  public:
    // Resource path of the picture (or the name of a render target); empty draws nothing.
    const std::string& texturePath() const { return texturePath_; }
    void SetTexturePath(const std::string& path) { texturePath_ = path; }
    // Part of the texture shown, 0 to 1 on each axis.
    const Rect& uvRect() const { return uvRect_; }
    void SetUVRect(const Rect& r) { uvRect_ = r; }
    // The picture's pixel size when known (0 = unknown); MakePixelPerfect uses it.
    void SetNaturalSize(int width, int height);
    int naturalWidth() const { return naturalWidth_; }
    int naturalHeight() const { return naturalHeight_; }
    void MakePixelPerfect() override;

    static void Register();

  private:
    std::string texturePath_;
    Rect uvRect_{0, 0, 1, 1};
    int naturalWidth_ = 0;
    int naturalHeight_ = 0;
};

}  // namespace engine
