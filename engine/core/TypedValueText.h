#pragma once
// Reading a preference store's text: a JSON object of typed values, taken entry by entry so that one
// entry that cannot be read costs that entry only.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AtomicFile.h"

namespace engine {

// Far beyond any store the game writes (a few kilobytes); a larger file is damage, not progress.
inline constexpr std::uintmax_t kMaxStoreFileBytes = 16u << 20;

// An entry left out or read otherwise than written.
struct StoreEntryProblem {
    enum class Kind {
        BadValue,     // left out
        BadKey,       // a key that is not text (bad bytes, a lone surrogate): left out
        RepeatedKey,  // the last entry of the key is kept
        WideNumber,   // a whole number beyond an int: read as the nearest int
    };
    Kind kind = Kind::BadValue;
    std::string key;      // printable; for a bad key, an excerpt of it as written
    std::string excerpt;  // the value as written, cut short
    int readAs = 0;       // for a wide number
};
using BadEntry = std::function<void(const StoreEntryProblem&)>;

// The log line for a problem, naming the store ("preference", "app preference").
std::string DescribeProblem(std::string_view store, const StoreEntryProblem& problem);

// The values of a store's text, or none when the text is not a JSON object at all or nests deeper
// than the bound on outside JSON; *why then says which.
std::optional<std::map<std::string, TypedValue, std::less<>>> ReadTypedValues(std::string_view text,
                                                                              const BadEntry& bad,
                                                                              std::string* why = nullptr);

}  // namespace engine
