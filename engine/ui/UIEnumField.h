#pragma once
// Reads a widget enumeration from JSON by its name ("TopLeft") or by its number.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/JsonFields.h"

namespace engine {

namespace detail {
// The value's place among `names`: its number, or its name.
bool ReadEnumIndex(const nlohmann::json& j, const std::string_view* names, size_t count, size_t& index,
                   std::string* error);
}  // namespace detail

template <typename E>
bool ReadEnumField(const nlohmann::json& j, E& out, const std::string_view* names, size_t count,
                   std::string* error) {
    size_t index = 0;
    if (!detail::ReadEnumIndex(j, names, count, index, error)) return false;
    out = static_cast<E>(index);
    return true;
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
