#pragma once
// Reading a preference store's text: a JSON object of typed values, taken entry by entry so that one
// value that cannot be read costs that key only.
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

// Called for each entry left out, with its key and why.
using BadEntry = std::function<void(const std::string& key, const std::string& why)>;

// The values of a store's text, or none when the text is not a JSON object at all.
std::optional<std::map<std::string, TypedValue, std::less<>>> ReadTypedValues(std::string_view text,
                                                                              const BadEntry& bad);

}  // namespace engine
