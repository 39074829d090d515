/*
 * Holds the atlas, sprite name and fill settings of a sprite widget and looks up the atlas entry
 * on request. The setters keep a name the atlas lacks and only log it, so atlas and name can be
 * set in either order.
 */
#include "engine/ui/UISprite.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

void CheckName(const UIAtlas* atlas, const std::string& name, const std::string& object) {
    // A missing atlas or an empty name is a normal state during setup, so neither is logged.
    if (atlas && !name.empty() && !atlas->GetSprite(name))
        Log::Warning(atlas->path() + ": no sprite \"" + name + "\" (for " + object + ")");
}

}  // namespace

void UISprite::SetAtlas(std::shared_ptr<const UIAtlas> atlas) {
    atlas_ = std::move(atlas);
    CheckName(atlas_.get(), spriteName_, name());
}

void UISprite::SetSpriteName(const std::string& name) {
    if (name == spriteName_) return;
    spriteName_ = name;
    CheckName(atlas_.get(), spriteName_, this->name());
}

const UISpriteData* UISprite::GetAtlasSprite() const {
    return atlas_ && !spriteName_.empty() ? atlas_->GetSprite(spriteName_) : nullptr;
}

void UISprite::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void UISprite::MakePixelPerfect() {
    const UISpriteData* s = GetAtlasSprite();
    if (!s) return;
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        // Borders must fit side by side: left 10.5 and right 10 round up to 21, so a width of 15
        // becomes 21 while 40 stays.
        int minW = static_cast<int>(std::ceil(s->border.x + s->border.z));
        int minH = static_cast<int>(std::ceil(s->border.y + s->border.w));
        SetDimensions(width_ < minW ? minW : width_, height_ < minH ? minH : height_);
        return;
    }
    SetDimensions(s->width, s->height);
}

void UISprite::Register() {
    // The atlas and name attributes bind to the fields, bypassing CheckName; fillAmount goes
    // through its setter and is clamped.
    TypeBuilder<UISprite>("UISprite")
        .Base<UIWidget>()
        .Attr("atlas", &UISprite::atlas_)
        .Attr("spriteName", &UISprite::spriteName_)
        .Attr("spriteType", &UISprite::type_)
        .Attr("fillDirection", &UISprite::fillDirection_)
        .Attr("fillAmount", &UISprite::SetFillAmount)
        .Attr("invert", &UISprite::invert_);
}

}  // namespace engine
