/*
 * Keeps one table of component types for the whole process, looked up by registered name or by C++
 * type, and answers attribute, method and routine queries by climbing from a type through its
 * registered bases. Add creates an entry, or empties an existing one, and hands it back to be
 * filled in; FindBase then links it to its base, which has to be registered first. Entries are not
 * erased, so pointers to them last as long as the registry.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, std::unique_ptr<TypeInfo>> byName;
    // Borrowed pointers into byName, whose unique_ptr keeps an entry at one address however the
    // map grows.
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

// The C++ name of a type, for messages.
std::string ReadableName(std::type_index type) {
    int status = 0;
    // The buffer comes from malloc and is ours to free; on failure it is null, which free accepts,
    // and the raw name is used.
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : type.name();
    std::free(plain);
    return name;
}

}  // namespace

const AttributeInfo* TypeInfo::FindAttribute(const std::string& attribute) const {
    // The type itself comes first, so its own entry hides a base's entry of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& a : t->attributes)
            if (a.name == attribute) return &a;
    return nullptr;
}

const std::function<void(Component&)>* TypeInfo::FindMethod(const std::string& method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (auto it = t->methods.find(method); it != t->methods.end()) return &it->second;
    return nullptr;
}

const std::function<Routine(Component&)>* TypeInfo::FindRoutine(const std::string& routine) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (auto it = t->routines.find(routine); it != t->routines.end()) return &it->second;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto& r = Get();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& r = Get();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type) {
    auto& r = Get();
    if (auto it = r.byName.find(name); it != r.byName.end()) {
        // Registering twice (a second test fixture) starts the entry afresh.
        TypeInfo& info = *it->second;
        // The object is reused, so derived entries that point to it as their base still hold;
        // base, factory and passes stay until set again.
        info.attributes.clear();
        info.methods.clear();
        info.routines.clear();
        return info;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    r.byName.emplace(name, std::move(info));
    r.byType[type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::FindBase(std::type_index base, const TypeInfo& derived) {
    if (const TypeInfo* found = Find(base)) return found;
    Log::Error("type " + derived.name + ": its base " + ReadableName(base) + " is not registered yet, so " +
               derived.name + " lacks the base's methods and attributes (register the base first)");
    return nullptr;
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, info] : Get().byName) names.push_back(name);
    return names;
}

}  // namespace engine
