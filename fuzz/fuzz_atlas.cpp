// Sprite atlases: any bytes as the atlas JSON, then every sprite looked up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/ui/UIAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Scratch();
    auto atlas = engine::UIAtlas::Parse("UI/Atlas/Fuzz", std::string(fuzz::Bytes(data, size)));
    if (!atlas) return 0;
    for (const auto& sprite : atlas->sprites())
        if (atlas->GetSprite(sprite.name) == nullptr) __builtin_trap();
    return 0;
}
