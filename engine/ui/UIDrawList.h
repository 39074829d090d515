#pragma once
// The read-only draw list for the window front end: every drawn widget in draw order (panel depth,
// then widget depth, then creation order) with its corners, colour and what it draws, plus the clip
// rectangles. Pointers stay valid until widgets are changed or destroyed.
#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class UIAtlas;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
struct UISpriteData;

struct UIDrawClip {
    std::array<Vector3, 4> worldCorners;   // bottom left, top left, top right, bottom right
    std::array<Vector2, 4> screenCorners;  // pixels, origin bottom left
    Vector2 softness;                      // UI units of fading edge
    int parent = -1;                       // the clip of a clipping panel above, or -1
};

struct UIDrawItem {
    enum class Kind { Sprite, Texture, Label };
    Kind kind = Kind::Sprite;
    const UIWidget* widget = nullptr;
    std::array<Vector3, 4> worldCorners;   // bottom left, top left, top right, bottom right
    std::array<Vector2, 4> screenCorners;  // pixels, origin bottom left
    Color color;                           // widget colour with the alpha of the whole tree above
    int panelDepth = 0;
    int depth = 0;
    int clip = -1;  // index into clips(), -1 = unclipped
    // Sprite: the atlas entry (null when missing).
    const UISprite* sprite = nullptr;
    const UIAtlas* atlas = nullptr;
    const UISpriteData* spriteData = nullptr;
    // Texture.
    const UITexture* texture = nullptr;
    // Label: text, runs (label->colorRuns()), font and effect come from the label.
    const UILabel* label = nullptr;
};

class UIDrawList {
  public:
    // Collects the list for the current state of the widgets.
    static const UIDrawList& Build();
    const std::vector<UIDrawItem>& items() const { return items_; }
    const std::vector<UIDrawClip>& clips() const { return clips_; }

  private:
    std::vector<UIDrawItem> items_;
    std::vector<UIDrawClip> clips_;
};

}  // namespace engine
