#pragma once
// The one text of an amount shown beside a thing's icon: "x" and the number ("x3"), so a label reads
// the same whichever step wrote it last.
#include <string>

inline std::string CountText(int count) {
    return "x" + std::to_string(count);
}
