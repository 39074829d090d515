/*
 * Turns '_'-separated text into exactly count numbers, so callers may index the result without
 * checking its size. For example "3_12" with count 3 gives 3, 12, 0, and why reports 2 of the 3
 * numbers. Extra parts are ignored.
 */
#include "levels/tasks/TaskContent.h"

#include "foundation/common/TextNumber.h"
#include "foundation/tables/TextTable.h"

std::vector<int> TaskContent::Numbers(std::string_view content, size_t count, std::string* why) {
    std::vector<int> numbers(count, 0);
    if (count == 0) return numbers;
    std::vector<std::string_view> parts = QDX_DATA_TABLE::TextTable::Split(content, '_');
    std::string problem;
    // Empty content counts as no parts whatever Split returns for it, so it is reported as too
    // short, not as a bad field.
    if (content.empty()) parts.clear();
    for (size_t i = 0; i < count && i < parts.size(); ++i)
        if (!TextNumber::ToInt(parts[i], numbers[i]) && problem.empty())
            problem = "content field " + std::to_string(i + 1) + " \"" + std::string(parts[i]) +
                      "\" is not a whole number";
    if (problem.empty() && parts.size() < count)
        problem = "content \"" + std::string(content) + "\" gives " + std::to_string(parts.size()) +
                  " of the " + std::to_string(count) + " numbers its task needs";
    if (why) *why = problem;
    return numbers;
}
