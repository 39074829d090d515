#pragma once
// An amount shown beside a thing's icon: "x" and the number ("x3").
#include <string>

inline std::string CountText(int count) {
    return "x" + std::to_string(count);
}
