/*
 * Lays out a label's text and fits it to the widget, or the widget to it, by overflow mode. The
 * setters here store their value and run Process, which leaves the wrapped text, the font size
 * used and the printed size for later readers. Color runs are built from that result only when
 * asked for, and are kept until the text or the color changes.
 */
#include "engine/ui/UILabel.h"

#include <cmath>
#include <limits>

#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
// A size below 1 reads as 1. Above a glyph half a screen high nothing can be shown, and the cost of
// fitting the text grows with the size (a shrinking label tries every size down to 1).
constexpr NumberRange kFontSize{std::numeric_limits<int>::min(), 1000};
}  // namespace

UILabel::UILabel() {
    // Gives the derived fields valid values before any setter is called.
    Process();
}

void UILabel::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Process();
}

void UILabel::SetFont(const std::string& font) {
    font_ = font;
    Process();
}

void UILabel::SetFontSize(int size) {
    fontSize_ = size < 1 ? 1 : size;
    Process();
}

void UILabel::SetOverflow(Overflow o) {
    overflow_ = o;
    Process();
}

void UILabel::SetSpacing(int x, int y) {
    spacingX_ = x;
    spacingY_ = y;
    Process();
}

void UILabel::SetMaxLineCount(int n) {
    maxLineCount_ = n < 0 ? 0 : n;
    Process();
}

void UILabel::SetSupportEncoding(bool on) {
    encoding_ = on;
    Process();
}

void UILabel::SetDimensions(int w, int h) {
    UIWidget::SetDimensions(w, h);
    // Process calls this function itself in the resize modes; the flag stops it from starting over
    // without end.
    if (!processing_) Process();
}

UILabel::Alignment UILabel::effectiveAlignment() const {
    if (alignment_ != Alignment::Automatic) return alignment_;
    // Pivot values are read as rows of three columns, so value 5 gives 5 % 3 = 2, the right
    // column.
    int column = static_cast<int>(pivot_) % 3;
    return column == 0 ? Alignment::Left : column == 1 ? Alignment::Center : Alignment::Right;
}

void UILabel::Process() {
    processing_ = true;
    // The cached runs refer to the old processed text, so each layout drops them.
    runsValid_ = false;
    float sx = static_cast<float>(spacingX_), sy = static_cast<float>(spacingY_);
    switch (overflow_) {
        case Overflow::ResizeFreely: {
            UIText::Layout l = UIText::Wrap(text_, font_, fontSize_, sx, sy, 0, 0, maxLineCount_, encoding_);
            finalFontSize_ = fontSize_;
            processed_ = l.text;
            printedSize_ = l.size;
            // Rounding up keeps the box from being smaller than the text: a width of 100.2 becomes
            // 101.
            SetDimensions(static_cast<int>(std::ceil(l.size.x)), static_cast<int>(std::ceil(l.size.y)));
            break;
        }
        case Overflow::ResizeHeight: {
            UIText::Layout l = UIText::Wrap(text_, font_, fontSize_, sx, sy, static_cast<float>(width_), 0,
                                            maxLineCount_, encoding_);
            finalFontSize_ = fontSize_;
            processed_ = l.text;
            printedSize_ = l.size;
            // Only the height follows the text here; the width is the wrapping limit and stays as
            // set.
            SetDimensions(width_, static_cast<int>(std::ceil(l.size.y)));
            break;
        }
        case Overflow::ClampContent: {
            UIText::Layout l = UIText::Wrap(text_, font_, fontSize_, sx, sy, static_cast<float>(width_),
                                            static_cast<float>(height_), maxLineCount_, encoding_);
            finalFontSize_ = fontSize_;
            processed_ = l.text;
            printedSize_ = l.size;
            break;
        }
        case Overflow::ShrinkContent: {
            // The largest size at which the whole text fits, down to 1.
            for (int size = fontSize_; size >= 1; --size) {
                UIText::Layout l = UIText::Wrap(text_, font_, size, sx, sy, static_cast<float>(width_), 0,
                                                maxLineCount_, encoding_);
                // Wrap gets no height limit here, so the height is checked by hand. The small
                // margin absorbs float rounding: a box 40 high accepts 40.005.
                bool fits = l.fits && l.size.y <= static_cast<float>(height_) + 0.01f;
                // Size 1 is accepted even when the text does not fit, so the search still ends
                // with a stored result. From size 20, a text that first fits at 17 costs four
                // wraps.
                if (fits || size == 1) {
                    finalFontSize_ = size;
                    processed_ = l.text;
                    printedSize_ = l.size;
                    break;
                }
            }
            break;
        }
    }
    processing_ = false;
}

const std::vector<UIText::ColorRun>& UILabel::colorRuns() const {
    // The color is compared as well, because it can change without a new layout.
    if (!runsValid_ || runsColor_ != color_) {
        if (encoding_) {
            runs_ = UIText::BuildRuns(processed_, color_);
        } else {
            // With encoding off the text is one run in the label's color.
            runs_ = {{processed_, color_}};
        }
        runsColor_ = color_;
        runsValid_ = true;
    }
    // The caller gets a reference to the cache, whose contents the next rebuild replaces.
    return runs_;
}

void UILabel::MakePixelPerfect() {
    // Measured at the requested font size, not the shrunken one, so a label that had to shrink
    // grows to its full size. SetDimensions then lays the text out again in the new box.
    UIText::Layout l = UIText::Wrap(text_, font_, fontSize_, static_cast<float>(spacingX_),
                                    static_cast<float>(spacingY_), 0, 0, maxLineCount_, encoding_);
    SetDimensions(static_cast<int>(std::ceil(l.size.x)), static_cast<int>(std::ceil(l.size.y)));
}

void UILabel::Register() {
    TypeBuilder<UILabel>("UILabel")
        .Base<UIWidget>()
        .Attr("text", &UILabel::SetTextAttr)
        .Attr("font", &UILabel::SetFont)
        .Attr("fontSize", &UILabel::SetFontSize, kFontSize)
        .Attr("overflow", &UILabel::SetOverflow)
        .Attr("alignment", &UILabel::alignment_)
        .Attr("effect", &UILabel::effect_)
        .Attr("effectColor", &UILabel::effectColor_)
        .Attr("spacingX", &UILabel::spacingX_)
        .Attr("spacingY", &UILabel::spacingY_)
        .Attr("maxLineCount", &UILabel::SetMaxLineCount)
        .Attr("supportEncoding", &UILabel::SetSupportEncoding);
}

}  // namespace engine
