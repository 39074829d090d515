#pragma once
// The text-table format every data table shares: rows end at line feeds, fields are cut at '>',
// lists at ',' and pairs at ':'. No header line, no comments; empty lines are skipped.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/NumberRange.h"

namespace QDX_DATA_TABLE {

class TextTable {
  public:
    // One row while it is read. The readers log the table, line and field of a bad value and
    // return false, so the table can skip the row and go on.
    class Row {
      public:
        Row(std::string_view table, int line, std::vector<std::string_view> fields)
            : table_(table), line_(line), fields_(std::move(fields)) {}

        int Count() const { return static_cast<int>(fields_.size()); }
        int Line() const { return line_; }
        // The field exactly as written (a carriage return before the line feed stays on the last
        // field); empty past the end of the row.
        std::string_view View(int index) const;
        std::string Text(int index) const { return std::string(View(index)); }
        bool IsEmpty(int index) const { return View(index).empty(); }

        // False (logged) when the row has fewer than `count` fields.
        bool Need(int count) const;
        // Decimal integer or real with '.', white space around it allowed. A real is finite and within
        // engine::Ranges::kTableNumber; the forms with a range refuse what lies outside it too.
        bool Int(int index, int& out) const;
        bool Float(int index, float& out) const;
        bool Int(int index, int& out, const engine::NumberRange& range) const;
        bool Float(int index, float& out, const engine::NumberRange& range) const;
        // An integer field that may be empty, giving `whenEmpty`.
        bool IntOr(int index, int whenEmpty, int& out) const;
        // ',' separated integers; an empty field gives an empty list.
        bool IntList(int index, std::vector<int>& out) const;
        // ',' separated a:b pairs into two parallel lists; an empty field gives empty lists.
        bool PairList(int index, std::vector<int>& first, std::vector<int>& second) const;
        // One a:b pair.
        bool Pair(int index, int& first, int& second) const;
        // ',' separated texts; an empty field gives an empty list.
        std::vector<std::string> TextList(int index) const;

        // Logs a bad field of this row; always false.
        bool Fail(int index, std::string_view problem) const;
        // Logs a field of a row that is kept: one naming what is not there, with what the game does.
        void Tell(int index, std::string_view problem) const;

      private:
        std::string_view table_;
        int line_;
        std::vector<std::string_view> fields_;
    };

    // Reads "Data/QDX_TableData/<table>" and hands every non-empty line to `build` in file order.
    // A missing resource gives no rows (the engine logs the path); a file from which `build` takes
    // no row is reported as unusable, which stops the run.
    static void Read(std::string_view table, const std::function<bool(const Row&)>& build);
    // The same over a text already in memory.
    static void Parse(std::string_view table, std::string_view text,
                      const std::function<bool(const Row&)>& build);

    // Cuts text at every `separator`; an empty text gives one empty piece.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};

}  // namespace QDX_DATA_TABLE
