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
    // Damaged copies kept beside a file; older ones are deleted, so a looping damage cannot fill the disk.
    static constexpr int kKeptCopies = 5;

    // False, with the reason in *error, when any step fails; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string* error);
    // Renames a damaged file to "<file>.damaged", then "<file>.damaged-1", "-2" ... (the highest number
    // is the newest) and deletes all but the newest kKeptCopies; gives the new name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);
    // Deletes the "<file>.tmp" a killed write leaves behind; true when there was one.
    static bool RemoveLeftover(const std::filesystem::path& file);
    // Whether a new file can be made in the file's folder; false with the reason in *error.
    static bool CanWriteBeside(const std::filesystem::path& file, std::string* error);
};

// A stored preference value: {"i": n}, {"f": x} or {"s": "text"}.
using TypedValue = std::variant<int, float, std::string>;
nlohmann::json EncodeTypedValue(const TypedValue& value);
// None when the entry is not one of the three forms, or its number does not fit an int or a finite float.
std::optional<TypedValue> DecodeTypedValue(const nlohmann::json& entry);

}  // namespace engine
