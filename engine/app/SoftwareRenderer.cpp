/*
 * Finds out whether a renderer's name means drawing in software, by lowering a copy to small
 * letters and searching it for each known name as a substring.
 */
#include "engine/app/SoftwareRenderer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

bool IsSoftwareRenderer(std::string_view renderer) {
    std::string name(renderer);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Entries must be in lower case, because the name already is; an empty name matches none.
    for (const char* software :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic", "basic render driver"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

}  // namespace engine
