#pragma once
// Reads a widget enumeration from JSON by its name ("TopLeft") or by its number.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/JsonFields.h"

namespace engine {

template <typename E>
bool ReadEnumField(const nlohmann::json& j, E& out, const std::string_view* names, size_t count,
                   std::string* error) {
    if (j.is_number_integer()) {
        int v = -1;
        if (!JsonNumber(j, v) || v < 0 || static_cast<size_t>(v) >= count) {
            *error = "enumeration value " + j.dump() + " out of range";
            return false;
        }
        out = static_cast<E>(v);
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (size_t i = 0; i < count; ++i)
            if (names[i] == s) {
                out = static_cast<E>(i);
                return true;
            }
        *error = "unknown name \"" + s + "\"";
        return false;
    }
    *error = "expected a name or an integer";
    return false;
}

}  // namespace engine

// Declares the JSON reader of enumeration E whose values are 0, 1, ... named in order. Use at global scope.
#define ENGINE_UI_ENUM_FIELD(E, ...)                                                           \
    namespace engine {                                                                         \
    template <>                                                                                \
    struct FieldReader<E, void> {                                                              \
        static bool Read(const nlohmann::json& j, E& out, FieldContext&, std::string* error) { \
            static constexpr std::string_view kNames[] = {__VA_ARGS__};                        \
            return ReadEnumField(j, out, kNames, sizeof(kNames) / sizeof(kNames[0]), error);   \
        }                                                                                      \
    };                                                                                         \
    }
