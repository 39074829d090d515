#include "engine/core/JsonParse.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

using json = nlohmann::json;

constexpr size_t kExcerptChars = 40;

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not a whole, valid one.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) return 1;
    size_t n = 0;
    uint32_t cp = 0;
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (c & 0x3F);
    }
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Appends text to out, printable, until out holds `limit` bytes.
void AppendPrintable(std::string_view text, std::string& out, size_t limit) {
    for (size_t i = 0; i < text.size() && out.size() < limit;) {
        const size_t n = Utf8Length(text, i);
        const auto b = static_cast<unsigned char>(text[i]);
        if (n == 0 || b < 0x20 || b == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
}

// Writes a value as JSON until out holds `limit` bytes; each level writes at least one character,
// so the walk goes no deeper than the excerpt is long.
void AppendJson(const json& v, std::string& out, size_t limit) {
    if (out.size() >= limit) return;
    if (v.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end() && out.size() < limit; ++it) {
            if (!first) out += ", ";
            first = false;
            out += '"';
            AppendPrintable(it.key(), out, limit);
            out += "\": ";
            AppendJson(it.value(), out, limit);
        }
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        bool first = true;
        for (auto it = v.begin(); it != v.end() && out.size() < limit; ++it) {
            if (!first) out += ", ";
            first = false;
            AppendJson(*it, out, limit);
        }
        out += ']';
    } else if (v.is_string()) {
        out += '"';
        AppendPrintable(v.get_ref<const std::string&>(), out, limit);
        out += '"';
    } else {
        out += v.dump();  // a number, true, false or null: a few characters
    }
}

std::string Cut(std::string text) {
    if (text.size() <= kExcerptChars) return text;
    // Not inside a UTF-8 sequence.
    size_t end = kExcerptChars;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text + "...";
}

// Builds the document from the parser's events, through the library's public interface only, as the
// library's own builder does: the first object or list opened deeper than kMaxJsonDepth stops the
// parse, so a fault earlier in the text is told as the plain parser tells it.
class BoundedBuilder {
  public:
    explicit BoundedBuilder(json& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(json::number_integer_t value) { return Add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Add(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*text*/) { return Add(value); }
    // Copied, not moved: the text is the parser's own buffer, which keeps its room for the next one.
    bool string(json::string_t& value) { return Add(value); }
    bool binary(json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t /*elements*/) { return Open(json::value_t::object); }
    bool start_array(std::size_t /*elements*/) { return Open(json::value_t::array); }
    bool key(json::string_t& name) {
        // A key comes only inside an object, the one open last.
        member_ = &(*open_[depth_ - 1]->get_ptr<json::object_t*>())[name];
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& /*error*/) {
        return false;
    }

    bool TooDeep() const { return tooDeep_; }

  private:
    // Puts a value where the text has it: the root, the next item of the open list, or the member
    // whose key came last.
    template <class Value>
    json* Place(Value&& value) {
        if (depth_ == 0) {
            root_ = json(std::forward<Value>(value));
            return &root_;
        }
        if (json::array_t* items = open_[depth_ - 1]->get_ptr<json::array_t*>()) {
            items->emplace_back(std::forward<Value>(value));
            return &items->back();
        }
        *member_ = json(std::forward<Value>(value));
        return member_;
    }
    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }
    bool Open(json::value_t type) {
        if (depth_ == open_.size()) {
            tooDeep_ = true;
            return false;
        }
        json* opened = Place(type);
        open_[depth_++] = opened;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    json& root_;
    std::array<json*, kMaxJsonDepth> open_;  // the objects and lists open, innermost last
    size_t depth_ = 0;                       // how many are open
    json* member_ = nullptr;
    bool tooDeep_ = false;
};

}  // namespace

std::string TooDeepReason() {
    return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}

json ParseJson(std::string_view text, bool comments, std::string* why) {
    json doc;
    BoundedBuilder builder(doc);
    if (json::sax_parse(text, &builder, json::input_format_t::json, true, comments)) return doc;
    if (builder.TooDeep() && why) *why = TooDeepReason();
    return json(json::value_t::discarded);
}

std::string TextExcerpt(std::string_view text) {
    std::string out;
    AppendPrintable(text, out, kExcerptChars + 1);  // one more than shown tells a cut
    return Cut(std::move(out));
}

std::string JsonExcerpt(const json& value) {
    std::string out;
    AppendJson(value, out, kExcerptChars + 1);
    return Cut(std::move(out));
}

}  // namespace engine
