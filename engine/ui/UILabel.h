#pragma once
// A text widget: text with inline colour markup, font and size, colour and effect colour, and how the
// text fits its rectangle (shrink, clamp, resize freely or resize height).
#include <string>
#include <vector>

#include "engine/ui/UIText.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UILabel : public UIWidget {
  public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Effect { None, Shadow, Outline };
    enum class Alignment { Automatic, Left, Center, Right };

    UILabel();

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    // Bitmap font resource path; the window front end draws with it.
    const std::string& font() const { return font_; }
    void SetFont(const std::string& font);
    // Font size in UI units; finalFontSize is the size after shrinking to fit.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    int finalFontSize() const { return finalFontSize_; }
    Overflow overflow() const { return overflow_; }
    void SetOverflow(Overflow o);
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    // Left, centre or right, with Automatic following the pivot.
    Alignment effectiveAlignment() const;
    Effect effectStyle() const { return effect_; }
    void SetEffectStyle(Effect e) { effect_ = e; }
    const Color& effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& c) { effectColor_ = c; }
    int spacingX() const { return spacingX_; }
    int spacingY() const { return spacingY_; }
    void SetSpacing(int x, int y);
    // 0 = any number of lines.
    int maxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int n);
    // Whether markup symbols are read (true) or shown as typed.
    bool supportEncoding() const { return encoding_; }
    void SetSupportEncoding(bool on);

    // The text as laid out: wrapped and fitted, markup kept (the symbol parser walks it).
    const std::string& processedText() const { return processed_; }
    // What shows: processed text without markup, and its colour runs for the label colour.
    std::string printedText() const { return encoding_ ? UIText::StripSymbols(processed_) : processed_; }
    const std::vector<UIText::ColorRun>& colorRuns() const;
    // Size the laid-out text takes, UI units.
    Vector2 printedSize() const { return printedSize_; }

    void SetDimensions(int w, int h) override;
    void MakePixelPerfect() override;
    // Lays the text out again once every template setting is in.
    void Awake() override {
        UIWidget::Awake();
        Process();
    }

    static void Register();

  private:
    void Process();
    void SetTextAttr(std::string text) { SetText(text); }

    std::string text_;
    std::string font_;
    int fontSize_ = 16;
    int finalFontSize_ = 16;
    Overflow overflow_ = Overflow::ShrinkContent;
    Alignment alignment_ = Alignment::Automatic;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::black();
    int spacingX_ = 0;
    int spacingY_ = 0;
    int maxLineCount_ = 0;
    bool encoding_ = true;

    std::string processed_;
    Vector2 printedSize_;
    mutable std::vector<UIText::ColorRun> runs_;
    mutable Color runsColor_;
    mutable bool runsValid_ = false;
    bool processing_ = false;
};

}  // namespace engine

ENGINE_UI_ENUM_FIELD(engine::UILabel::Overflow, "ShrinkContent", "ClampContent", "ResizeFreely",
                     "ResizeHeight")
ENGINE_UI_ENUM_FIELD(engine::UILabel::Effect, "None", "Shadow", "Outline")
ENGINE_UI_ENUM_FIELD(engine::UILabel::Alignment, "Automatic", "Left", "Center", "Right")
