#pragma once
// Reading a JSON number into a C++ number only when it fits: a float such as 1e30 for an int, or
// 1e300 for a float, is refused rather than converted with undefined results.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace engine {

// False, leaving `out` alone, when `j` is not a number or does not fit T. A real number for an
// integer is cut toward zero, as a cast would.
template <typename T>
bool JsonNumber(const nlohmann::json& j, T& out) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(Limits::max())) return false;
        out = static_cast<T>(d);
        return true;
    } else {
        if (j.is_number_unsigned()) {
            const std::uint64_t u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(Limits::max())) return false;
            out = static_cast<T>(u);
            return true;
        }
        if (j.is_number_integer()) {
            const std::int64_t i = j.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (i < static_cast<std::int64_t>(Limits::min()) ||
                    i > static_cast<std::int64_t>(Limits::max()))
                    return false;
            } else {
                if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(Limits::max()))
                    return false;
            }
            out = static_cast<T>(i);
            return true;
        }
        if (j.is_number_float()) {
            const double d = std::trunc(j.get<double>());
            // T's range is [min, 2^digits): both ends are exact in a double.
            const double top = std::ldexp(1.0, Limits::digits);
            const double bottom = std::is_signed_v<T> ? -top : 0.0;
            if (!(d >= bottom && d < top)) return false;
            out = static_cast<T>(d);
            return true;
        }
        return false;
    }
}

}  // namespace engine
