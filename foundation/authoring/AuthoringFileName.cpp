/*
 * Checks names by plain substring search, so "a.b" passes while "a..b" is refused even though it
 * holds no separator.
 */
#include "foundation/authoring/AuthoringFileName.h"

#include <string>

#include "engine/core/Log.h"

bool AuthoringFileName::IsPlain(std::string_view name) {
    if (!name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
        name.find("..") == std::string_view::npos)
        return true;
    engine::Log::Error("not a file name: " + std::string(name));
    return false;
}
