#pragma once
// Adding to a purse or a count without wrapping: past an int's limits the sum stops at the limit, so a
// rich or long-played save never turns negative.
#include <climits>
#include <cstdint>

constexpr int AddSaturating(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

constexpr int MulSaturating(int a, int b) {
    const int64_t product = static_cast<int64_t>(a) * b;
    return product > INT_MAX ? INT_MAX : product < INT_MIN ? INT_MIN : static_cast<int>(product);
}
