// The preference file: any bytes read, a change flushed and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/core/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::Scratch() / "prefs" / "prefs.json";
    std::filesystem::remove_all(file.parent_path());
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    engine::Prefs::Open(file);
    const int keys = engine::Prefs::keyCount();
    engine::Prefs::SetInt("FuzzMark", keys);
    if (!engine::Prefs::Save()) return 0;
    // What was flushed must read back whole.
    engine::Prefs::Open(file);
    if (engine::Prefs::GetInt("FuzzMark", -1) != keys) std::abort();
    return 0;
}
