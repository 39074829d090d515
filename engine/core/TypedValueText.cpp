#include "engine/core/TypedValueText.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/JsonParse.h"

namespace engine {
namespace {

using json = nlohmann::json;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One entry of the top-level object, as written.
struct RawEntry {
    std::string_view key;  // with its quotes
    std::string_view value;
};

// Walks a top-level object by hand, so that an entry the JSON parser refuses (a number such as
// 1e999, a key with bytes that are not text) fails that entry instead of the whole document. None
// when the object itself is broken (unclosed, not an object, a key that is not a string) or nests
// deeper than outside JSON may.
class ObjectWalker {
  public:
    explicit ObjectWalker(std::string_view text) : text_(text) {}

    std::optional<std::vector<RawEntry>> Entries() {
        std::vector<RawEntry> out;
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        SkipSpace();
        if (!Take('{')) return std::nullopt;
        SkipSpace();
        if (!Take('}')) {
            for (;;) {
                SkipSpace();
                const size_t keyStart = pos_;
                if (!SkipString()) return std::nullopt;
                const std::string_view key = text_.substr(keyStart, pos_ - keyStart);
                SkipSpace();
                if (!Take(':')) return std::nullopt;
                std::optional<std::string_view> value = Value();
                if (!value) return std::nullopt;
                out.push_back({key, *value});
                if (Take('}')) break;
                if (!Take(',')) return std::nullopt;
            }
        }
        SkipSpace();
        if (pos_ != text_.size()) return std::nullopt;
        return out;
    }
    bool tooDeep() const { return tooDeep_; }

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
                // The store's own object is the first level.
                if (++depth >= kMaxJsonDepth) {
                    tooDeep_ = true;
                    return std::nullopt;
                }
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
    bool tooDeep_ = false;
};

// {"i": n} with a whole number beyond an int, as the nearest int.
std::optional<int> WideInt(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    auto it = entry.begin();
    if (it.key() != "i") return std::nullopt;
    if (it->is_number_unsigned()) return INT_MAX;  // an int that fits has already been read
    if (it->is_number_integer()) return it->get<int64_t>() < 0 ? INT_MIN : INT_MAX;
    return std::nullopt;
}

}  // namespace

std::string DescribeProblem(std::string_view store, const StoreEntryProblem& p) {
    const std::string name = std::string(store) + " ";
    switch (p.kind) {
        case StoreEntryProblem::Kind::BadKey:
            return name + "key " + p.key + " is not readable text; its entry is ignored";
        case StoreEntryProblem::Kind::RepeatedKey:
            return name + p.key + " is written more than once; the last readable one is kept";
        case StoreEntryProblem::Kind::WideNumber:
            return name + p.key + " " + p.excerpt + " is beyond a whole number's range; read as " +
                   std::to_string(p.readAs);
        case StoreEntryProblem::Kind::BadValue:
            break;
    }
    return name + p.key + " has a bad value (" + p.excerpt + "); ignored";
}

std::optional<std::map<std::string, TypedValue, std::less<>>> ReadTypedValues(std::string_view text,
                                                                              const BadEntry& bad,
                                                                              std::string* why) {
    ObjectWalker walker(text);
    auto entries = walker.Entries();
    if (!entries) {
        if (why) *why = walker.tooDeep() ? TooDeepReason() : "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, TypedValue, std::less<>> values;
    std::set<std::string, std::less<>> seen;
    for (const RawEntry& raw : *entries) {
        json key = ParseJson(raw.key);
        if (!key.is_string()) {
            bad({StoreEntryProblem::Kind::BadKey, TextExcerpt(raw.key), TextExcerpt(raw.value)});
            continue;
        }
        const std::string name = key.get<std::string>();
        if (!seen.insert(name).second) bad({StoreEntryProblem::Kind::RepeatedKey, TextExcerpt(name), {}});
        json entry = ParseJson(raw.value);
        std::optional<TypedValue> value = entry.is_discarded() ? std::nullopt : DecodeTypedValue(entry);
        if (!value && !entry.is_discarded()) {
            if (std::optional<int> wide = WideInt(entry)) {
                value = *wide;
                bad({StoreEntryProblem::Kind::WideNumber, TextExcerpt(name),
                     TextExcerpt(entry.begin()->dump()), *wide});
            }
        }
        if (!value) {
            bad({StoreEntryProblem::Kind::BadValue, TextExcerpt(name), TextExcerpt(raw.value)});
            continue;
        }
        values.insert_or_assign(name, std::move(*value));
    }
    return values;
}

}  // namespace engine
