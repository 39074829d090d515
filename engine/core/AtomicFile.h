#pragma once
// Replacing a small file whole and durably (a synced temporary file renamed over it), and setting a
// damaged one aside; plus the typed-value JSON both preference stores keep.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class AtomicFile {
  public:
    // False, with the reason in *error, when any step fails; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string* error);
    // Renames a damaged file to "<file>.damaged" (then "-1", "-2" ...), never deleting one; gives the new
    // name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);
};

// A stored preference value: {"i": n}, {"f": x} or {"s": "text"}.
using TypedValue = std::variant<int, float, std::string>;
nlohmann::json EncodeTypedValue(const TypedValue& value);
// None when the entry is not one of the three forms.
std::optional<TypedValue> DecodeTypedValue(const nlohmann::json& entry);

}  // namespace engine
