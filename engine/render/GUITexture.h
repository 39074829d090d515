#pragma once
// A picture drawn in screen pixels over the 3D view and under the widgets: anchored at the object's
// position in viewport units (0 to 1 across the screen, x and y) and placed by its pixel inset.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/LiveList.h"

namespace engine {

class GUITexture : public Component {
  public:
    // Resource path of the picture; empty draws nothing.
    std::string texture;
    // Pixels from the anchor: x, y of the bottom left corner, then width and height.
    Rect pixelInset;
    Color color = Color::white();

    // Where it lands on a screen of that pixel size, origin bottom left.
    Rect GetScreenRect(int screenWidth, int screenHeight) const;

    // Enabled ones in the order they were enabled.
    static LiveList<GUITexture>& live() { return live_; }
    static void ClearRegistry() { live_.Clear(); }

    void OnEnable() override;
    void OnDisable() override;

    static void Register();

  private:
    static inline LiveList<GUITexture> live_;
};

}  // namespace engine
