#include "levels/tasks/TaskContent.h"

#include "engine/core/Log.h"
#include "foundation/common/TextNumber.h"
#include "foundation/tables/TextTable.h"

std::vector<int> TaskContent::Numbers(std::string_view content, size_t count) {
    std::vector<int> numbers(count, 0);
    std::vector<std::string_view> parts = QDX_DATA_TABLE::TextTable::Split(content, '_');
    bool ok = parts.size() >= count;
    for (size_t i = 0; i < count && i < parts.size(); ++i) ok = TextNumber::ToInt(parts[i], numbers[i]) && ok;
    if (!ok) engine::Log::Error("bad task content \"" + std::string(content) + "\", read as zero");
    return numbers;
}
