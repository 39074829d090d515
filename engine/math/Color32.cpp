/*
 * Converts between float and 8-bit color channels.
 */
#include "engine/math/Color32.h"

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    // Clamping before the narrowing cast makes 1.5 give 255 instead of wrapping; 0.2 gives 51.
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
