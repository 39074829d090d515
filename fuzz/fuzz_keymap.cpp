// The window's key map file: any bytes, then every lookup the front end makes.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/app/KeyMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::Scratch() / "keymap.json";
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    engine::KeyMap map;
    map.LoadFile(file.string());
    for (const char* key : {"W", "Up", "Escape", "Return", "F11", "Q", ""}) {
        int dx = 0, dy = 0;
        map.Lookup(key);
        map.StickDirection(key, dx, dy);
    }
    return 0;
}
