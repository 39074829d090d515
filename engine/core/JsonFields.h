#pragma once
// Reading component fields from JSON: numbers, text, vectors, colours, lists, resources and
// references to other objects by child path (resolved once the whole tree exists). The readers look
// at the JSON only through the functions of detail, so this header needs no more than the JSON
// type's declaration.
#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/NumberRange.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class GameObject;
class Resources;

struct FieldContext {
    struct Fixup {
        std::string path;  // child path from the tree's root; "" or "." is the root itself
        std::string key;   // for error lines
        std::function<bool(GameObject*)> apply;
        Handle<GameObject> root;  // the tree the reference came from
    };
    std::string file;
    std::vector<Fixup> fixups;
};

namespace detail {
bool ReadFloats(const nlohmann::json& j, float* out, int count, std::string* error);
bool ReadColor(const nlohmann::json& j, Color& out, std::string* error);
bool ReadQuaternion(const nlohmann::json& j, Quaternion& out, std::string* error);
std::shared_ptr<void> LoadResourceErased(std::type_index type, const std::string& path);
bool FindComponentIn(GameObject* object, const std::function<bool(Component*)>& take);
bool ReadBool(const nlohmann::json& j, bool& out, std::string* error);
// False (with the value and the range in *error) when j is a number, or a list holding one, that
// `range` refuses; other values are left to the field's reader.
bool NumbersWithin(const nlohmann::json& j, const NumberRange& range, std::string* error);
// Any arithmetic type but bool; `integer` refuses a real number ("expected an integer").
template <typename T>
bool ReadNumber(const nlohmann::json& j, T& out, bool integer, std::string* error);
bool ReadString(const nlohmann::json& j, std::string& out, std::string* error);
// The list's length, or false (with the reason) when j is no list.
bool ReadListSize(const nlohmann::json& j, size_t& size, std::string* error);
const nlohmann::json& ListItem(const nlohmann::json& j, size_t index);
// A path by which a field names an object or a resource: kNull when j is null (no path), kBad (with
// `expected` as the reason) when it is not a string.
enum class PathField { kNull, kPath, kBad };
PathField ReadPath(const nlohmann::json& j, std::string& path, const char* expected, std::string* error);
}  // namespace detail

template <typename T, typename Enable = void>
struct FieldReader;

template <>
struct FieldReader<bool> {
    static bool Read(const nlohmann::json& j, bool& out, FieldContext&, std::string* error) {
        return detail::ReadBool(j, out, error);
    }
};

template <typename T>
struct FieldReader<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const nlohmann::json& j, T& out, FieldContext&, std::string* error) {
        return detail::ReadNumber(j, out, false, error);
    }
};

template <typename T>
struct FieldReader<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const nlohmann::json& j, T& out, FieldContext&, std::string* error) {
        std::underlying_type_t<T> value{};
        if (!detail::ReadNumber(j, value, true, error)) return false;
        out = static_cast<T>(value);
        return true;
    }
};

template <>
struct FieldReader<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out, FieldContext&, std::string* error) {
        return detail::ReadString(j, out, error);
    }
};

template <>
struct FieldReader<Vector2> {
    static bool Read(const nlohmann::json& j, Vector2& out, FieldContext&, std::string* error) {
        float v[2];
        if (!detail::ReadFloats(j, v, 2, error)) return false;
        out = Vector2{v[0], v[1]};
        return true;
    }
};

template <>
struct FieldReader<Vector3> {
    static bool Read(const nlohmann::json& j, Vector3& out, FieldContext&, std::string* error) {
        float v[3];
        if (!detail::ReadFloats(j, v, 3, error)) return false;
        out = Vector3{v[0], v[1], v[2]};
        return true;
    }
};

template <>
struct FieldReader<Vector4> {
    static bool Read(const nlohmann::json& j, Vector4& out, FieldContext&, std::string* error) {
        float v[4];
        if (!detail::ReadFloats(j, v, 4, error)) return false;
        out = Vector4{v[0], v[1], v[2], v[3]};
        return true;
    }
};

template <>
struct FieldReader<Rect> {
    static bool Read(const nlohmann::json& j, Rect& out, FieldContext&, std::string* error) {
        float v[4];
        if (!detail::ReadFloats(j, v, 4, error)) return false;
        out = Rect{v[0], v[1], v[2], v[3]};
        return true;
    }
};

template <>
struct FieldReader<Color> {
    static bool Read(const nlohmann::json& j, Color& out, FieldContext&, std::string* error) {
        return detail::ReadColor(j, out, error);
    }
};

template <>
struct FieldReader<Quaternion> {
    static bool Read(const nlohmann::json& j, Quaternion& out, FieldContext&, std::string* error) {
        return detail::ReadQuaternion(j, out, error);
    }
};

template <typename T>
struct FieldReader<std::vector<T>> {
    static bool Read(const nlohmann::json& j, std::vector<T>& out, FieldContext& ctx, std::string* error) {
        size_t size = 0;
        if (!detail::ReadListSize(j, size, error)) return false;
        out.clear();
        out.resize(size);
        for (size_t i = 0; i < size; ++i)
            if (!FieldReader<T>::Read(detail::ListItem(j, i), out[i], ctx, error)) return false;
        return true;
    }
};

// A reference to an object of the same tree, by child path.
template <typename T>
struct FieldReader<Handle<T>> {
    static bool Read(const nlohmann::json& j, Handle<T>& out, FieldContext& ctx, std::string* error) {
        std::string path;
        switch (detail::ReadPath(j, path, "expected an object path", error)) {
            case detail::PathField::kNull:
                out.Reset();
                return true;
            case detail::PathField::kBad:
                return false;
            case detail::PathField::kPath:
                break;
        }
        Handle<T>* field = &out;
        ctx.fixups.push_back({std::move(path),
                              {},
                              [field](GameObject* target) {
                                  if constexpr (std::is_same_v<T, GameObject>) {
                                      *field = Handle<GameObject>(target);
                                      return true;
                                  } else {
                                      return detail::FindComponentIn(target, [field](Component* c) {
                                          if (auto* t = dynamic_cast<T*>(c)) {
                                              *field = Handle<T>(t);
                                              return true;
                                          }
                                          return false;
                                      });
                                  }
                              },
                              {}});
        return true;
    }
};

// A resource by path, loaded through its registered loader.
template <typename T>
struct FieldReader<std::shared_ptr<T>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<T>& out, FieldContext&, std::string* error) {
        std::string path;
        switch (detail::ReadPath(j, path, "expected a resource path", error)) {
            case detail::PathField::kNull:
                out.reset();
                return true;
            case detail::PathField::kBad:
                return false;
            case detail::PathField::kPath:
                break;
        }
        out = std::static_pointer_cast<T>(
            detail::LoadResourceErased(std::type_index(typeid(std::remove_const_t<T>)), path));
        if (!out) {
            *error = "missing resource " + path;
            return false;
        }
        return true;
    }
};

}  // namespace engine
