#include "engine/core/TypedValueText.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace engine {
namespace {

using json = nlohmann::json;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Walks a top-level object by hand, for text the JSON parser refuses as a whole (a number such as
// 1e999 fails the entire document). Each entry's value is kept as raw text; none when the object
// itself is broken (unclosed, not an object, a key that is not a string).
class ObjectWalker {
  public:
    explicit ObjectWalker(std::string_view text) : text_(text) {}

    std::optional<std::vector<std::pair<std::string, std::string_view>>> Entries() {
        std::vector<std::pair<std::string, std::string_view>> out;
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        SkipSpace();
        if (!Take('{')) return std::nullopt;
        SkipSpace();
        if (!Take('}')) {
            for (;;) {
                SkipSpace();
                const size_t keyStart = pos_;
                if (!SkipString()) return std::nullopt;
                json key = json::parse(text_.substr(keyStart, pos_ - keyStart), nullptr, false);
                if (!key.is_string()) return std::nullopt;
                SkipSpace();
                if (!Take(':')) return std::nullopt;
                std::optional<std::string_view> value = Value();
                if (!value) return std::nullopt;
                out.emplace_back(key.get<std::string>(), *value);
                if (Take('}')) break;
                if (!Take(',')) return std::nullopt;
            }
        }
        SkipSpace();
        if (pos_ != text_.size()) return std::nullopt;
        return out;
    }

  private:
    void SkipSpace() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    }
    bool Take(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool SkipString() {
        if (!Take('"')) return false;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '\\')
                ++pos_;
            else if (c == '"')
                return true;
        }
        return false;
    }
    // The text up to the ',' or '}' that ends the entry, outside strings and nested brackets.
    std::optional<std::string_view> Value() {
        SkipSpace();
        const size_t start = pos_;
        int depth = 0;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"') {
                if (!SkipString()) return std::nullopt;
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (depth == 0) break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
            ++pos_;
        }
        if (pos_ >= text_.size() || depth != 0) return std::nullopt;
        size_t end = pos_;
        while (end > start && IsSpace(text_[end - 1])) --end;
        return text_.substr(start, end - start);
    }

    std::string_view text_;
    size_t pos_ = 0;
};

std::string Shown(std::string_view raw) {
    constexpr size_t kShown = 40;
    return raw.size() <= kShown ? std::string(raw) : std::string(raw.substr(0, kShown)) + "...";
}

}  // namespace

std::optional<std::map<std::string, TypedValue, std::less<>>> ReadTypedValues(std::string_view text,
                                                                              const BadEntry& bad) {
    std::map<std::string, TypedValue, std::less<>> values;
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_discarded()) {
        if (!doc.is_object()) return std::nullopt;
        for (auto& [key, entry] : doc.items()) {
            if (auto value = DecodeTypedValue(entry))
                values[key] = *value;
            else
                bad(key, Shown(entry.dump()));
        }
        return values;
    }
    auto entries = ObjectWalker(text).Entries();
    if (!entries) return std::nullopt;
    for (auto& [key, raw] : *entries) {
        json entry = json::parse(raw, nullptr, false);
        std::optional<TypedValue> value = entry.is_discarded() ? std::nullopt : DecodeTypedValue(entry);
        if (value)
            values[key] = *value;
        else
            bad(key, Shown(raw));
    }
    return values;
}

}  // namespace engine
