#pragma once
// Checks of our own, on in every build (the tested release builds included, where `assert` is
// compiled out). Header-only but for the data check's log line, so the math types may use it too.
//  - CB_ASSERT(cond, "what") stops the program when the code broke a promise of its own, naming the
//    place, the message and the condition;
//  - CB_CHECK_DATA(cond, "fixed text ", value[, result]) is for a value that may come from data: it
//    logs the text followed by the value as an error and returns from the calling function (with
//    `result` when it returns one).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::detail {

[[noreturn]] inline void AssertFailed(const char* condition, const char* message, const char* file,
                                      int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

// In the log (engine/core/Log.cpp).
void LogCheckFailed(const std::string& line);

template <typename T>
std::string CheckValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(value);
    } else {
        return std::string(std::string_view(value));
    }
}

}  // namespace engine::detail

#define CB_ASSERT(cond, message) \
    ((cond) ? static_cast<void>(0) : ::engine::detail::AssertFailed(#cond, message, __FILE__, __LINE__))

#define CB_CHECK_DATA(cond, text, value, ...)                                                              \
    do {                                                                                                   \
        if (!(cond)) {                                                                                     \
            ::engine::detail::LogCheckFailed(std::string(text) + ::engine::detail::CheckValueText(value)); \
            return __VA_ARGS__;                                                                            \
        }                                                                                                  \
    } while (false)
