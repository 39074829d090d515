#pragma once
// A widget drawing one named sprite of an atlas: simple, sliced, tiled or filled (horizontal, vertical
// or radial fill amount).
#include <memory>
#include <string>

#include "engine/core/JsonFields.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UISprite : public UIWidget {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<const UIAtlas>& atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<const UIAtlas> atlas);
    const std::string& spriteName() const { return spriteName_; }
    // An empty name draws nothing; a name the atlas lacks is logged once and draws nothing.
    void SetSpriteName(const std::string& name);
    // The atlas entry of the current name, or null.
    const UISpriteData* GetAtlasSprite() const;

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection d) { fillDirection_ = d; }
    // 0 to 1: how much of a filled sprite shows.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Fill from the other end (right to left, top to bottom, clockwise).
    bool invert() const { return invert_; }
    void SetInvert(bool invert) { invert_ = invert; }

    // The sprite's pixel size (sliced and tiled sprites keep their size, at least the borders).
    void MakePixelPerfect() override;

    static void Register();

  private:
    std::shared_ptr<const UIAtlas> atlas_;
    std::string spriteName_;
    Type type_ = Type::Simple;
    FillDirection fillDirection_ = FillDirection::Radial360;
    float fillAmount_ = 1;
    bool invert_ = false;
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UISprite::Type, "Simple", "Sliced", "Tiled", "Filled")
ENGINE_UI_ENUM_FIELD(engine::UISprite::FillDirection, "Horizontal", "Vertical", "Radial90", "Radial180",
                     "Radial360")
