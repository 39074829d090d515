#pragma once
// Label text services: inline colour markup ("[rrggbb]" ... "[-]"), the symbol parser, glyph
// measuring (a fixed-advance estimate the window front end may replace) and line wrapping.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class UIText {
  public:
    // A stretch of visible text drawn in one colour.
    struct ColorRun {
        std::string text;
        Color color;
    };

    // When a markup symbol starts at `index`, moves `index` past it and returns true; otherwise false.
    // Known symbols: [rrggbb], [rrggbbaa], [-], [b] [/b] [i] [/i] [u] [/u] [s] [/s] [c] [/c]
    // [sub] [/sub] [sup] [/sup], [url=...] [/url].
    static bool ParseSymbol(std::string_view text, int& index);
    // The text without its markup symbols.
    static std::string StripSymbols(std::string_view text);
    // Visible text split where the colour changes; markup colours keep the base alpha
    // ("[rrggbbaa]" multiplies it). "[-]" returns to the previous colour.
    static std::vector<ColorRun> BuildRuns(std::string_view text, const Color& baseColor);
    // "[rrggbb]" for a colour.
    static std::string EncodeColor(const Color& color);

    // Horizontal advance of one glyph in UI units. The default is 0.5 x font size for every glyph.
    using GlyphMeasure = std::function<float(uint32_t codepoint, int fontSize, const std::string& font)>;
    static void SetGlyphMeasure(GlyphMeasure measure) { Measure() = std::move(measure); }
    static float GlyphAdvance(uint32_t codepoint, int fontSize, const std::string& font);

    struct Layout {
        std::string text;  // wrapped text, markup kept, lines joined by '\n'
        int lines = 0;
        Vector2 size;      // UI units
        bool fits = true;  // every line fitted the limits
    };
    // Wraps at word boundaries to maxWidth (0 = no wrapping) and keeps at most maxLines (0 = all)
    // and as many lines as fit maxHeight (0 = no limit).
    static Layout Wrap(std::string_view text, const std::string& font, int fontSize, float spacingX,
                       float spacingY, float maxWidth, float maxHeight, int maxLines, bool encoding);

    // UTF-8 helpers: decodes the code point at i and moves i past it.
    static uint32_t NextCodepoint(std::string_view text, size_t& i);

  private:
    static GlyphMeasure& Measure();
};

}  // namespace engine
