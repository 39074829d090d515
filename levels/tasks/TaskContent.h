#pragma once
// A task record's content: whole numbers split at '_'; a missing or bad number reads as 0. The level's
// reader tells such content with its file and record; the task itself reads it quietly.
#include <string>
#include <string_view>
#include <vector>

namespace TaskContent {
// The first `count` numbers; `why`, when given, says which part is not a whole number or that too few
// are given, and stays empty for content that reads whole.
std::vector<int> Numbers(std::string_view content, size_t count, std::string* why = nullptr);
}  // namespace TaskContent
