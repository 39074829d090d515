/*
 * Parses label markup, splits text into colour runs and wraps it into lines. SymbolLength is the
 * one place that decides what counts as markup; stripping, colour runs and wrapping all rely on
 * it, so they agree on which brackets are visible text. Wrapping measures each glyph through
 * GlyphAdvance, which uses the installed measure or a fixed estimate. Text is walked as UTF-8
 * bytes, and code points are decoded only where a width is needed.
 */
#include "engine/ui/UIText.h"

#include <cmath>

#include "engine/core/Globals.h"

namespace engine {
namespace {

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool AllHex(std::string_view s) {
    for (char c : s)
        if (!IsHex(c)) return false;
    return true;
}

// Length of the symbol at index (0 when none); a colour symbol also yields its colour.
int SymbolLength(std::string_view text, size_t index, bool* isColor, bool* isPop, Color* color) {
    *isColor = false;
    *isPop = false;
    if (index >= text.size() || text[index] != '[') return 0;
    size_t close = text.find(']', index + 1);
    // An opening bracket that is never closed is ordinary text, as is any tag not recognised
    // below.
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(index + 1, close - index - 1);
    // Counts both brackets: "[ff0000]" has its closing bracket 7 past the start, so the length is
    // 8.
    int length = static_cast<int>(close - index + 1);
    if (body == "-") {
        *isPop = true;
        return length;
    }
    if ((body.size() == 6 || body.size() == 8) && AllHex(body)) {
        bool ok = true;
        *color = Color::FromHex(body, &ok);
        if (!ok) return 0;
        *isColor = true;
        return length;
    }
    static constexpr std::string_view kTags[] = {"b", "/b", "i",   "/i",   "u",   "/u",   "s",   "/s",
                                                 "c", "/c", "sub", "/sub", "sup", "/sup", "/url"};
    for (auto tag : kTags)
        if (body == tag) return length;
    if (body.size() > 4 && body.substr(0, 4) == "url=") return length;
    return 0;
}

}  // namespace

UIText::GlyphMeasure& UIText::Measure() {
    // A local static is built on first use, so it is ready even for code that runs during static
    // initialisation.
    static GlyphMeasure measure;
    return measure;
}

namespace {
// The front end that measures glyphs installs its measure again for its engine.
RESET_WITH_ENGINE([] { UIText::SetGlyphMeasure(nullptr); });
}  // namespace

float UIText::GlyphAdvance(uint32_t codepoint, int fontSize, const std::string& font) {
    if (Measure()) return Measure()(codepoint, fontSize, font);
    return 0.5f * static_cast<float>(fontSize);
}

// Needs i < text.size(), and moves at least one byte, so loops over it end. The lead byte gives
// the number of bytes to follow: C3 A9 keeps 3 from the first, then (3 << 6) | 0x29 = 0xE9. A
// stray byte stands for itself, and a sequence cut off by the end of the text stops there.
uint32_t UIText::NextCodepoint(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 0;
    uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (int k = 0; k < extra && i < text.size(); ++k, ++i) cp = (cp << 6) | (byte(i) & 0x3F);
    return cp;
}

bool UIText::ParseSymbol(std::string_view text, int& index) {
    if (index < 0) return false;
    bool isColor = false, isPop = false;
    Color c;
    int length = SymbolLength(text, static_cast<size_t>(index), &isColor, &isPop, &c);
    if (length == 0) return false;
    index += length;
    return true;
}

std::string UIText::StripSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        int index = static_cast<int>(i);
        if (ParseSymbol(text, index)) {
            i = static_cast<size_t>(index);
            continue;
        }
        // Copying byte by byte keeps multi-byte characters whole, because only complete symbols
        // are skipped.
        out += text[i++];
    }
    return out;
}

std::vector<UIText::ColorRun> UIText::BuildRuns(std::string_view text, const Color& baseColor) {
    std::vector<ColorRun> runs;
    std::vector<Color> stack{baseColor};
    auto append = [&](char ch) {
        // A run is opened only when a visible byte arrives, so colour changes with no text between
        // them leave no empty runs, and equal neighbouring colours merge.
        if (runs.empty() || runs.back().color != stack.back()) runs.push_back({{}, stack.back()});
        runs.back().text += ch;
    };
    for (size_t i = 0; i < text.size();) {
        bool isColor = false, isPop = false;
        Color c;
        int length = SymbolLength(text, i, &isColor, &isPop, &c);
        if (length > 0) {
            if (isColor) {
                // Eight hex digits plus two brackets make 10. With a base alpha of 0.5, a markup
                // alpha of 0.5 gives 0.25, while a six-digit colour keeps 0.5.
                bool eight = length == 10;
                stack.push_back({c.r, c.g, c.b, eight ? c.a * baseColor.a : baseColor.a});
            } else if (isPop && stack.size() > 1) {
                stack.pop_back();
            }
            i += static_cast<size_t>(length);
            continue;
        }
        append(text[i++]);
    }
    return runs;
}

std::string UIText::EncodeColor(const Color& color) {
    return "[" + color.ToHex() + "]";
}

UIText::Layout UIText::Wrap(std::string_view text, const std::string& font, int fontSize, float spacingX,
                            float spacingY, float maxWidth, float maxHeight, int maxLines, bool encoding) {
    Layout out;
    float lineHeight = static_cast<float>(fontSize) + spacingY;
    std::vector<std::string> lines(1);
    std::vector<float> widths(1, 0.0f);
    // Start of the current word in the current line, and the line width before it.
    size_t wordStart = 0;
    float widthBeforeWord = 0;
    bool wordHasGlyphs = false;
    for (size_t i = 0; i < text.size();) {
        if (encoding) {
            int index = static_cast<int>(i);
            if (ParseSymbol(text, index)) {
                // Markup goes into the line but adds no width, so wordStart is a byte position
                // that may have symbols after it.
                lines.back().append(text.substr(i, static_cast<size_t>(index) - i));
                i = static_cast<size_t>(index);
                continue;
            }
        }
        if (text[i] == '\n') {
            lines.emplace_back();
            widths.push_back(0);
            wordStart = 0;
            widthBeforeWord = 0;
            wordHasGlyphs = false;
            ++i;
            continue;
        }
        size_t begin = i;
        uint32_t cp = NextCodepoint(text, i);
        float advance = GlyphAdvance(cp, fontSize, font) + spacingX;
        std::string glyph(text.substr(begin, i - begin));
        // A space never starts a new line, even past maxWidth; it only marks where the next word
        // begins.
        if (cp == ' ') {
            lines.back() += glyph;
            widths.back() += advance;
            wordStart = lines.back().size();
            widthBeforeWord = widths.back();
            wordHasGlyphs = false;
            continue;
        }
        // A line with no width yet takes its glyph whatever the size, otherwise a glyph wider than
        // maxWidth would leave an empty line before it. With advances of 5 and maxWidth 22, "ab
        // cde" breaks at "d" (20 + 5): "c" is carried over with width 5, and the lines become "ab"
        // and "cde".
        if (maxWidth > 0 && widths.back() + advance > maxWidth + 0.01f && widths.back() > 0) {
            std::string carried;
            float carriedWidth = 0;
            // A word that began at the start of the line has nowhere better to go, so it is split
            // before this glyph.
            if (wordHasGlyphs && wordStart > 0) {
                // Move the unfinished word to the next line.
                carried = lines.back().substr(wordStart);
                carriedWidth = widths.back() - widthBeforeWord;
                lines.back().erase(wordStart);
                widths.back() = widthBeforeWord;
            }
            // Spaces left at the break would otherwise count towards the line's width and the
            // reported size.
            while (!lines.back().empty() && lines.back().back() == ' ') {
                lines.back().pop_back();
                widths.back() -= GlyphAdvance(' ', fontSize, font) + spacingX;
            }
            lines.push_back(carried);
            widths.push_back(carriedWidth);
            wordStart = 0;
            widthBeforeWord = 0;
        }
        lines.back() += glyph;
        widths.back() += advance;
        wordHasGlyphs = true;
    }
    int keep = static_cast<int>(lines.size());
    if (maxLines > 0 && keep > maxLines) keep = maxLines;
    if (maxHeight > 0) {
        // The last line needs no spacing below it, so one spacing is added before dividing: font
        // size 20, spacing 4 and height 68 give 72 / 24 = 3 lines. At least one line is kept,
        // however small the height.
        int byHeight = static_cast<int>(std::floor((maxHeight + spacingY + 0.01f) / lineHeight));
        if (byHeight < 1) byHeight = 1;
        if (keep > byHeight) keep = byHeight;
    }
    // Dropped lines mean the text did not fit; the loop below also clears the flag for a kept line
    // that is still too wide.
    out.fits = keep == static_cast<int>(lines.size());
    float widest = 0;
    for (int k = 0; k < keep; ++k) {
        if (k > 0) out.text += '\n';
        out.text += lines[k];
        if (widths[k] > widest) widest = widths[k];
        if (maxWidth > 0 && widths[k] > maxWidth + 0.01f) out.fits = false;
    }
    out.lines = keep;
    out.size = {widest, keep > 0 ? keep * lineHeight - spacingY : 0.0f};
    return out;
}

}  // namespace engine
