/*
 * Turns JSON values into field values for the FieldReader templates, which reach the JSON library
 * only through these functions. Most readers follow one contract: true with the output written, or
 * false with the reason in *error, which must not be null. Numbers pass through JsonNumber, so one
 * that does not fit its C++ type is refused rather than converted. Resource loading and component
 * lookup are also here, behind signatures free of the field's own type.
 */
#include "engine/core/JsonFields.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/JsonParse.h"
#include "engine/core/Resources.h"

namespace engine::detail {

// The length must match exactly. On failure the items before the bad one are already in out: [1,
// "a"] leaves out[0] as 1. Callers here read into a local array and copy it once all have passed.
bool ReadFloats(const nlohmann::json& j, float* out, int count, std::string* error) {
    if (!j.is_array() || static_cast<int>(j.size()) != count) {
        *error = "expected a list of " + std::to_string(count) + " numbers";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            *error = "expected a list of " + std::to_string(count) + " numbers";
            return false;
        }
        if (!JsonNumber(j[i], out[i])) {
            *error = JsonExcerpt(j[i]) + " is out of range";
            return false;
        }
    }
    return true;
}

// Walks nested lists and stops at the first number refused. Strings, objects and null pass, since
// judging their type is the field reader's job.
bool NumbersWithin(const nlohmann::json& j, const NumberRange& range, std::string* error) {
    if (j.is_array()) {
        for (const nlohmann::json& item : j)
            if (!NumbersWithin(item, range, error)) return false;
        return true;
    }
    if (!j.is_number()) return true;
    const double value = j.get<double>();
    if (range.Holds(value)) return true;
    *error = JsonExcerpt(j) + " " + range.Refusal(value);
    return false;
}

bool ReadColor(const nlohmann::json& j, Color& out, std::string* error) {
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        // The leading # is optional, and only one is removed.
        if (!text.empty() && text[0] == '#') text.erase(0, 1);
        bool ok = false;
        Color c = Color::FromHex(text, &ok);
        if (!ok) {
            *error = "expected a colour as rrggbb or rrggbbaa";
            return false;
        }
        out = c;
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] gives an opaque red while a fourth item replaces it.
        float v[4] = {0, 0, 0, 1};
        if (!ReadFloats(j, v, static_cast<int>(j.size()), error)) return false;
        out = Color(v[0], v[1], v[2], v[3]);
        return true;
    }
    *error = "expected a colour";
    return false;
}

// The list's length picks the meaning: three numbers are Euler angles, four are the quaternion's
// own components, which need not have unit length because they are normalized here.
bool ReadQuaternion(const nlohmann::json& j, Quaternion& out, std::string* error) {
    if (j.is_array() && j.size() == 3) {
        float v[3];
        if (!ReadFloats(j, v, 3, error)) return false;
        out = Quaternion::Euler(v[0], v[1], v[2]);
        return true;
    }
    if (j.is_array() && j.size() == 4) {
        float v[4];
        if (!ReadFloats(j, v, 4, error)) return false;
        out = Quaternion{v[0], v[1], v[2], v[3]}.normalized();
        return true;
    }
    *error = "expected Euler angles [x, y, z] in degrees";
    return false;
}

// The type index stands in for the template argument. The caller casts the pointer back to that
// type and reports null as a missing resource.
std::shared_ptr<void> LoadResourceErased(std::type_index type, const std::string& path) {
    return Resources::LoadErased(type, path);
}

// Offers components in the object's order until take accepts one, so the first match wins. The
// object must not be null.
bool FindComponentIn(GameObject* object, const std::function<bool(Component*)>& take) {
    for (auto& c : object->components())
        if (take(c.get())) return true;
    return false;
}

bool ReadBool(const nlohmann::json& j, bool& out, std::string* error) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    // Integers count as booleans: 0 is false, 1 or -1 is true. A real number such as 1.0 is
    // refused.
    if (j.is_number_integer()) {
        out = j.is_number_unsigned() ? j.get<std::uint64_t>() != 0 : j.get<std::int64_t>() != 0;
        return true;
    }
    *error = "expected true or false";
    return false;
}

// The body lives here, so a type links only if it is instantiated below. With integer set, as enum
// fields do, 2.0 is refused; without it, 2.7 read into an int becomes 2. Either way 300 is out of
// range for an unsigned char.
template <typename T>
bool ReadNumber(const nlohmann::json& j, T& out, bool integer, std::string* error) {
    if (integer ? !j.is_number_integer() : !j.is_number()) {
        *error = integer ? "expected an integer" : "expected a number";
        return false;
    }
    if (!JsonNumber(j, out)) {
        *error = JsonExcerpt(j) + " is out of range";
        return false;
    }
    return true;
}

// Every arithmetic type a field may have.
template bool ReadNumber(const nlohmann::json&, char&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, signed char&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, unsigned char&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, short&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, unsigned short&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, int&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, unsigned&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, long&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, unsigned long&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, long long&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, unsigned long long&, bool, std::string*);
// The character types are distinct from the integers above, so each needs its own instantiation.
template bool ReadNumber(const nlohmann::json&, wchar_t&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, char8_t&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, char16_t&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, char32_t&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, float&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, double&, bool, std::string*);
template bool ReadNumber(const nlohmann::json&, long double&, bool, std::string*);

bool ReadString(const nlohmann::json& j, std::string& out, std::string* error) {
    if (!j.is_string()) {
        *error = "expected a string";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// An empty list succeeds with size 0; on failure size is left alone.
bool ReadListSize(const nlohmann::json& j, size_t& size, std::string* error) {
    if (!j.is_array()) {
        *error = "expected a list";
        return false;
    }
    size = j.size();
    return true;
}

// The index must be below the size from ReadListSize, as the library does not check it here. The
// reference points into j and lives no longer than it.
const nlohmann::json& ListItem(const nlohmann::json& j, size_t index) {
    return j[index];
}

PathField ReadPath(const nlohmann::json& j, std::string& path, const char* expected, std::string* error) {
    // Null is a valid answer, not an error: path stays untouched and the caller clears its field.
    if (j.is_null()) return PathField::kNull;
    if (!j.is_string()) {
        *error = expected;
        return PathField::kBad;
    }
    path = j.get<std::string>();
    return PathField::kPath;
}

}  // namespace engine::detail
