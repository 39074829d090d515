#pragma once
// Text drawn with SDL2_ttf into OpenGL textures, cached by text, size and colour.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace engine {

struct TextTexture {
    unsigned texture = 0;
    int width = 0;  // pixels
    int height = 0;
};

class TextCache {
  public:
    ~TextCache();
    // False (and a log line) when the font cannot be opened; text is then left out.
    bool Open(const std::string& fontFile);
    // White text (tinted when drawn); an empty text gives an empty texture.
    const TextTexture& Get(const std::string& text, int pixelSize);
    // Horizontal advance of one glyph at `size` pixels, as the drawn text takes it; 0.5 x size
    // without a font.
    float Advance(uint32_t codepoint, int size);
    // Called once a frame: forgets textures not drawn for a second, or since the last call once
    // there are many.
    void EndFrame();

  private:
    struct Entry {
        TextTexture tex;
        long long lastUsed = 0;
    };
    void* FontFor(int pixelSize);
    std::string fontFile_;
    // One face, set to each size as it is drawn: a face a size costs the font's tables and shaping
    // caches again for every size a scene uses.
    void* font_ = nullptr;
    int fontSize_ = 0;
    std::map<std::pair<std::string, int>, Entry> entries_;
    std::map<uint32_t, float> advances_;  // at MEASURE_SIZE pixels
    long long frame_ = 0;
    bool ok_ = false;
    TextTexture empty_;
};

}  // namespace engine
