/*
 * Turns table text into rows of fields and fields into typed values. Read loads the resource and
 * passes its text to Parse, which cuts it into lines, splits each into a Row and hands that to the
 * table's build callback. The callback pulls values through the Row readers, which log what is
 * wrong and return false, so one bad row is dropped while the rest load. Rows and fields are views
 * into the loaded text, so whatever a table keeps must be copied out during the callback.
 */
#include "foundation/tables/TextTable.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/UnusableResources.h"
#include "engine/math/Mathf.h"
#include "foundation/common/CommonData.h"
#include "foundation/tables/TablePath.h"

namespace QDX_DATA_TABLE {

// The pieces point into the text and live no longer than it does. Neighbouring or trailing
// separators give empty pieces: "a>>b>" cut at '>' gives "a", "", "b" and "", so field positions
// stay fixed.
std::vector<std::string_view> TextTable::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void TextTable::Read(std::string_view table, const std::function<bool(const Row&)>& build) {
    std::string path = std::string(CommonData::DATA_TABLE_FILENAME) + std::string(table);
    auto asset = engine::Resources::LoadText(path);
    if (!asset) return;
    int taken = 0;
    // Wraps the callback to count the rows it accepts; Parse itself ignores the result. The asset
    // stays held here until every row has been handled.
    Parse(table, asset->text, [&](const Row& row) {
        const bool ok = build(row);
        if (ok) ++taken;
        return ok;
    });
    // Every table is needed whole by the game; one without a row would only fail later, quietly.
    if (taken == 0) engine::UnusableResources::Report(path + ".txt", "holds no record this game can read");
}

void TextTable::Parse(std::string_view table, std::string_view text,
                      const std::function<bool(const Row&)>& build) {
    int line = 0;
    size_t start = 0;
    // The bound includes the size itself so that an empty tail after a last line feed is still
    // visited, then skipped as empty. When no line feed is left, end is the size and start moves
    // one past it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(start, end - start);
        // Counted before the empty test, so logged line numbers match the file, starting at 1.
        ++line;
        if (!content.empty()) build(Row(table, line, Split(content, '>')));
        start = end + 1;
    }
}

std::string_view TextTable::Row::View(int index) const {
    if (index < 0 || index >= Count()) return {};
    return fields_[index];
}

bool TextTable::Row::Fail(int index, std::string_view problem) const {
    engine::Log::Error(std::string(table_) + " line " + std::to_string(line_) + " field " +
                       std::to_string(index) + ": " + std::string(problem) + ", row skipped");
    return false;
}

void TextTable::Row::Tell(int index, std::string_view problem) const {
    engine::Log::Warning(TablePath(table_) + " line " + std::to_string(line_) + " field " +
                         std::to_string(index) + ": " + std::string(problem));
}

bool TextTable::Row::Need(int count) const {
    if (Count() >= count) return true;
    engine::Log::Error(std::string(table_) + " line " + std::to_string(line_) + ": " +
                       std::to_string(Count()) + " fields, " + std::to_string(count) +
                       " needed, row skipped");
    return false;
}

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

bool TextTable::Row::Int(int index, int& out) const {
    // Need is certain to fail here; it is called for its log line and its false.
    if (index >= Count()) return Need(index + 1);
    if (engine::Mathf::ParseInt(View(index), out)) return true;
    return Fail(index, Quoted(View(index)) + " is not an integer");
}

bool TextTable::Row::Float(int index, float& out) const {
    if (index >= Count()) return Need(index + 1);
    float value = 0;
    if (!engine::Mathf::ParseFloat(View(index), value))
        return Fail(index, Quoted(View(index)) + " is not a number");
    // The text is known to be a number by now, so a failure in the ranged form is about its
    // limits. That form parses again and is the one that fills out.
    return Float(index, out, engine::Ranges::kTableNumber);
}

bool TextTable::Row::Int(int index, int& out, const engine::NumberRange& range) const {
    if (index >= Count()) return Need(index + 1);
    std::string why;
    // The range's own reason becomes the log text; Fail runs only when the parse is refused.
    return range.Parse(View(index), out, &why) || Fail(index, why);
}

bool TextTable::Row::Float(int index, float& out, const engine::NumberRange& range) const {
    if (index >= Count()) return Need(index + 1);
    std::string why;
    return range.Parse(View(index), out, &why) || Fail(index, why);
}

bool TextTable::Row::IntOr(int index, int whenEmpty, int& out) const {
    if (index >= Count()) return Need(index + 1);
    // Empty means no characters at all: a field holding one space goes on to Int.
    if (IsEmpty(index)) {
        out = whenEmpty;
        return true;
    }
    return Int(index, out);
}

bool TextTable::Row::IntList(int index, std::vector<int>& out) const {
    if (index >= Count()) return Need(index + 1);
    out.clear();
    // Needed because Split gives one empty piece for an empty text, not none.
    if (IsEmpty(index)) return true;
    for (std::string_view piece : Split(View(index), ',')) {
        int value = 0;
        // A bad piece ends the read with the earlier values still in out: "3,x" leaves 3 there and
        // returns false, so the result counts only on true.
        if (!engine::Mathf::ParseInt(piece, value))
            return Fail(index, Quoted(piece) + " in " + Quoted(View(index)) + " is not an integer");
        out.push_back(value);
    }
    return true;
}

bool TextTable::Row::Pair(int index, int& first, int& second) const {
    if (index >= Count()) return Need(index + 1);
    std::vector<std::string_view> parts = Split(View(index), ':');
    // The first number is written before the second is tried, so "5:x" fails with 5 already in
    // first.
    if (parts.size() < 2 || !engine::Mathf::ParseInt(parts[0], first) ||
        !engine::Mathf::ParseInt(parts[1], second))
        return Fail(index, Quoted(View(index)) + " is not a pair of integers a:b");
    return true;
}

bool TextTable::Row::PairList(int index, std::vector<int>& first, std::vector<int>& second) const {
    if (index >= Count()) return Need(index + 1);
    first.clear();
    second.clear();
    if (IsEmpty(index)) return true;
    for (std::string_view piece : Split(View(index), ',')) {
        std::vector<std::string_view> parts = Split(piece, ':');
        // Parsed into locals and pushed together, so both lists keep the same length even when a
        // later pair fails: "1:10,2:20" gives 1, 2 and 10, 20.
        int a = 0;
        int b = 0;
        if (parts.size() < 2 || !engine::Mathf::ParseInt(parts[0], a) ||
            !engine::Mathf::ParseInt(parts[1], b))
            return Fail(index,
                        Quoted(piece) + " in " + Quoted(View(index)) + " is not a pair of integers a:b");
        first.push_back(a);
        second.push_back(b);
    }
    return true;
}

std::vector<std::string> TextTable::Row::TextList(int index) const {
    std::vector<std::string> out;
    if (IsEmpty(index)) return out;
    // Copies each piece, so the list may outlive the table text.
    for (std::string_view piece : Split(View(index), ',')) out.emplace_back(piece);
    return out;
}

}  // namespace QDX_DATA_TABLE
