/*
 * Stores authoring text: the file name is mapped to a real path, the UTF-8 content is re-encoded
 * as big-endian UTF-16, and the bytes go to an atomic write. Decoding never fails as a whole,
 * since malformed input turns into replacement characters.
 */
#include "foundation/authoring/WriteFile.h"

#include <cstdint>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// High byte first, so 0xFEFF comes out as FE FF.
void PutUnit(std::string& out, uint32_t unit) {
    out.push_back(static_cast<char>((unit >> 8) & 0xFF));
    out.push_back(static_cast<char>(unit & 0xFF));
}

// The next code point of the UTF-8 text at i (advanced past it); U+FFFD for a bad sequence.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // Counts the continuation bytes from the lead byte. Stray continuation bytes, C0 and C1 (which
    // could only start overlong forms) and anything above F4 give -1.
    int extra = b0 > 0xF4 ? -1 : b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The shift fits the mask to the lead byte: 0x1F, 0x0F or 0x07 for one to three extra bytes.
    // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    uint32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Steps over the lead byte only, so the byte that broke the sequence is read again as
            // a possible start.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, values past Unicode's end and surrogates; E0 80 80 decodes to 0,
    // below the 0x800 that three bytes require.
    if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::string WriteFile::EncodeUtf16BE(std::string_view utf8) {
    std::string out;
    // An upper bound: no UTF-8 byte yields more than one two-byte unit, plus two bytes for the
    // mark.
    out.reserve(2 + utf8.size() * 2);
    PutUnit(out, 0xFEFF);
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x10000) {
            // Needs a surrogate pair: U+1F600 leaves 0xF600, which splits into D83D and DE00.
            cp -= 0x10000;
            PutUnit(out, 0xD800 + (cp >> 10));
            PutUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            PutUnit(out, cp);
        }
    }
    return out;
}

std::filesystem::path WriteFile::ResolvePath(std::string_view fileName) {
    if (fileName.substr(0, ASSETS_RESOURCES.size()) != ASSETS_RESOURCES)
        return std::filesystem::path(fileName);
    const std::filesystem::path& root = s_outputRoot.empty() ? engine::Resources::Root() : s_outputRoot;
    // The prefix is replaced by the root, so "./Assets/Resources/Data/a.txt" ends up at Data/a.txt
    // below it.
    return root / std::filesystem::path(fileName.substr(ASSETS_RESOURCES.size()));
}

bool WriteFile::StoreData(const std::string& fileName, const std::string& content) {
    std::string error;
    if (engine::AtomicFile::Write(ResolvePath(fileName), EncodeUtf16BE(content), &error)) return true;
    engine::Log::Error(error);
    return false;
}
