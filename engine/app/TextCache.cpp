/*
 * Turns each pair of text and pixel size into a white texture when first asked for it, and hands
 * the same one back until EndFrame finds it unused. Open must succeed first; without it Get
 * answers with an empty texture and Advance with half the size. Drawing and measuring share one
 * open font, which FontFor resizes as needed. Get, EndFrame and the destructor make or delete
 * textures, so they need a current GL context.
 */
#include "engine/app/TextCache.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.tex.texture);
    if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
    if (ok_) TTF_Quit();
}

bool TextCache::Open(const std::string& fontFile) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("text drawing unavailable: ") + TTF_GetError());
        return false;
    }
    fontFile_ = fontFile;
    ok_ = true;
    // Tried at once so that a bad file shows up here; 16 is just a first size.
    if (!FontFor(16)) {
        Log::Error("cannot open font " + fontFile + "; labels are left out");
        // Cleared along with TTF_Quit, so the destructor does not quit a second time.
        ok_ = false;
        TTF_Quit();
        return false;
    }
    return true;
}

void* TextCache::FontFor(int pixelSize) {
    if (!font_) {
        font_ = TTF_OpenFont(fontFile_.c_str(), pixelSize);
        if (font_) fontSize_ = pixelSize;
    } else if (fontSize_ != pixelSize) {
        if (TTF_SetFontSize(static_cast<TTF_Font*>(font_), pixelSize) != 0) {
            // The face's size is now in doubt, and 0 makes the next call set it again.
            fontSize_ = 0;
            return nullptr;
        }
        fontSize_ = pixelSize;
    }
    return font_;
}

// The reference points into the map, where entries stay put as others are added; it holds until
// EndFrame erases that entry.
const TextTexture& TextCache::Get(const std::string& text, int pixelSize) {
    if (!ok_ || text.empty()) return empty_;
    if (pixelSize < 4) pixelSize = 4;
    if (pixelSize > 200) pixelSize = 200;
    auto key = std::make_pair(text, pixelSize);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.tex;
    }
    auto* font = static_cast<TTF_Font*>(FontFor(pixelSize));
    Entry e;
    e.lastUsed = frame_;
    SDL_Surface* surface =
        font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (surface) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(surface);
        if (rgba) {
            glGenTextures(1, &e.tex.texture);
            glBindTexture(GL_TEXTURE_2D, e.tex.texture);
            // Rows may be padded, so GL is told their length in pixels, the pitch over 4 bytes. It
            // is reset after the upload, or later uploads would read their rows wrongly.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba->pixels);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            e.tex.width = rgba->w;
            e.tex.height = rgba->h;
            SDL_FreeSurface(rgba);
        }
    }
    // A failed render is stored too, with texture 0, so it is not tried again at every draw.
    return entries_.emplace(key, e).first->second.tex;
}

namespace {
// Advances are read at one large size and scaled, so small sizes keep their fractions.
constexpr int MEASURE_SIZE = 64;
}  // namespace

float TextCache::Advance(uint32_t codepoint, int size) {
    const float fallback = 0.5f * static_cast<float>(size);
    if (!ok_) return fallback;
    auto it = advances_.find(codepoint);
    if (it == advances_.end()) {
        auto* font = static_cast<TTF_Font*>(FontFor(MEASURE_SIZE));
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // -1 marks a glyph that cannot be measured and is cached as well. An advance of 32 at size
        // 64 is kept as 0.5, which gives 10 at size 20.
        float value = -1;
        if (font && TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
            value = static_cast<float>(advance) / MEASURE_SIZE;
        it = advances_.emplace(codepoint, value).first;
    }
    return it->second < 0 ? fallback : it->second * static_cast<float>(size);
}

void TextCache::EndFrame() {
    ++frame_;
    // Once a second, texts not drawn for that long (the last scene's, a clock's past values) give
    // their textures back; at once, when many pile up.
    constexpr long long kSweepFrames = 60;
    const bool crowded = entries_.size() >= 512;
    if (!crowded && frame_ % kSweepFrames != 0) return;
    // frame_ has just moved on, so a text drawn in the frame now ending has lastUsed frame_ - 1
    // and survives even a crowded sweep. The regular sweep at frame 120 drops entries last used at
    // 59 or earlier.
    const long long unusedSince = frame_ - (crowded ? 1 : kSweepFrames);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed < unusedSince) {
            glDeleteTextures(1, &it->second.tex.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
