/*
 * Blends colors and converts them to and from hex text. Parsing and printing both go through
 * Color32, so text carries 8 bits per channel. Channels outside [0, 1] are therefore clamped when
 * printed.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHexByte(std::string& out, uint8_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += kDigits[v >> 4];
    out += kDigits[v & 0xF];
}

}  // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::FromHex(std::string_view hex, bool* ok) {
    if (ok) *ok = false;
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // Only even lengths pass, which keeps the hex[i + 1] read below in range.
    if (hex.size() != 6 && hex.size() != 8) return Color();
    // Alpha starts at 255, so the six-digit form gives an opaque color.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return Color();
        // For example, "f0" gives 15 * 16 + 0 = 240.
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    if (ok) *ok = true;
    return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    const Color32 c = *this;
    std::string out;
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    return out;
}

std::string Color::ToHexRGBA() const {
    std::string out = ToHex();
    AppendHexByte(out, Color32(*this).a);
    return out;
}

}  // namespace engine
