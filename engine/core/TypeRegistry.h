#pragma once
// Registered component types: factory, attribute table (filled from JSON) and callable methods.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentPasses.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

struct AttributeInfo {
    std::string name;
    // Fills the field from JSON; false (with the reason in *error) when the value does not fit.
    std::function<bool(Component&, const nlohmann::json&, FieldContext&, std::string* error)> read;
};

struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;
    unsigned char passes = kAllPasses;  // of what the factory makes
    std::vector<AttributeInfo> attributes;
    std::unordered_map<std::string, std::function<void(Component&)>> methods;
    std::unordered_map<std::string, std::function<Routine(Component&)>> routines;

    // Searches this type, then its registered bases.
    const AttributeInfo* FindAttribute(const std::string& attribute) const;
    const std::function<void(Component&)>* FindMethod(const std::string& method) const;
    const std::function<Routine(Component&)>* FindRoutine(const std::string& routine) const;
};

class TypeRegistry {
  public:
    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Find(std::type_index type);
    static TypeInfo& Add(const std::string& name, std::type_index type);
    static std::vector<std::string> Names();
    // The registered entry of `derived`'s base; null, with an error logged, when the base is not
    // registered yet (its methods and attributes would silently be missing).
    static const TypeInfo* FindBase(std::type_index base, const TypeInfo& derived);
};

// Fluent registration: TypeBuilder<Door>("Door").Base<Trigger>().Attr("speed", &Door::m_fSpeed).Method(...)
template <typename T>
class TypeBuilder {
  public:
    explicit TypeBuilder(const std::string& name)
        : info_(TypeRegistry::Add(name, std::type_index(typeid(T)))) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info_.factory = [] { return std::make_unique<T>(); };
            info_.passes = PassesOf<T>();
        }
    }

    template <typename B>
    TypeBuilder& Base() {
        info_.base = TypeRegistry::FindBase(std::type_index(typeid(B)), info_);
        return *this;
    }

    template <typename Field>
    TypeBuilder& Attr(const std::string& name, Field T::*member) {
        info_.attributes.push_back(
            {name, [member](Component& c, const nlohmann::json& j, FieldContext& ctx, std::string* error) {
                 return FieldReader<Field>::Read(j, static_cast<T&>(c).*member, ctx, error);
             }});
        return *this;
    }

    // A setter-style attribute for fields that need work when set.
    template <typename Value>
    TypeBuilder& Attr(const std::string& name, void (T::*setter)(Value)) {
        using Plain = std::remove_cvref_t<Value>;
        info_.attributes.push_back(
            {name, [setter](Component& c, const nlohmann::json& j, FieldContext& ctx, std::string* error) {
                 Plain value{};
                 if (!FieldReader<Plain>::Read(j, value, ctx, error)) return false;
                 (static_cast<T&>(c).*setter)(value);
                 return true;
             }});
        return *this;
    }

    // The same, each number of the value (or of its list) within `range`, else refused with a line.
    template <typename Value>
    TypeBuilder& Attr(const std::string& name, void (T::*setter)(Value), const NumberRange& range) {
        Attr(name, setter);
        Bound(range);
        return *this;
    }
    template <typename Field>
    TypeBuilder& Attr(const std::string& name, Field T::*member, const NumberRange& range) {
        Attr(name, member);
        Bound(range);
        return *this;
    }
    // Bounds the numbers of the attribute added last.
    TypeBuilder& Bound(const NumberRange& range) {
        AttributeInfo& attribute = info_.attributes.back();
        attribute.read = [range, read = std::move(attribute.read)](Component& c, const nlohmann::json& j,
                                                                   FieldContext& ctx, std::string* error) {
            return detail::NumbersWithin(j, range, error) && read(c, j, ctx, error);
        };
        return *this;
    }

    TypeBuilder& Method(const std::string& name, void (T::*method)()) {
        info_.methods[name] = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        return *this;
    }

    TypeBuilder& Routine(const std::string& name, engine::Routine (T::*routine)()) {
        info_.routines[name] = [routine](Component& c) { return (static_cast<T&>(c).*routine)(); };
        return *this;
    }

    TypeInfo& info() { return info_; }

  private:
    TypeInfo& info_;
};

}  // namespace engine
