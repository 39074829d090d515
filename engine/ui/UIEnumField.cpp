/*
 * Turns a JSON name or integer into an index into a table of names, leaving the index untouched
 * when it fails.
 */
#include "engine/ui/UIEnumField.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumber.h"
#include "engine/core/JsonParse.h"

namespace engine::detail {

bool ReadEnumIndex(const nlohmann::json& j, const std::string_view* names, size_t count, size_t& index,
                   std::string* error) {
    if (j.is_number_integer()) {
        int v = -1;
        // With four names, 0 to 3 pass and 4 fails; a number that JsonNumber cannot read into an
        // int is refused as well.
        if (!JsonNumber(j, v) || v < 0 || static_cast<size_t>(v) >= count) {
            *error = "enumeration value " + JsonExcerpt(j) + " out of range";
            return false;
        }
        index = static_cast<size_t>(v);
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Names must match exactly, including case.
        for (size_t i = 0; i < count; ++i)
            if (names[i] == s) {
                index = i;
                return true;
            }
        *error = "unknown name \"" + s + "\"";
        return false;
    }
    *error = "expected a name or an integer";
    return false;
}

}  // namespace engine::detail
