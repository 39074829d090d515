#pragma once
// A task record's content: whole numbers split at '_'; a missing or bad number reads as 0.
#include <string_view>
#include <vector>

namespace TaskContent {
std::vector<int> Numbers(std::string_view content, size_t count);
}
