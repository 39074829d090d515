/*
 * Answers questions about a scene from its JSON alone, creating no objects. Open accepts a
 * document only if it has an "objects" array, and the queries rely on that check when they index
 * it. References and Int then walk the tree through small helpers that return null for a missing
 * or misshapen node, so a failed step passes quietly through the rest of the lookup. The returned
 * pointers lead into the shared document and live as long as it does.
 */
#include "engine/core/SceneFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/JsonParse.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Looks at direct children only. The first of several equal names wins, and a child without a name
// answers to "GameObject".
const json* Child(const json& node, std::string_view name) {
    if (!node.is_object() || !node.contains("children") || !node["children"].is_array()) return nullptr;
    for (const json& child : node["children"])
        if (child.is_object() && child.value("name", "GameObject") == name) return &child;
    return nullptr;
}

// The object at `path` below `at`, by its children's names; `at` for an empty path.
const json* Below(const json* at, std::string_view path, std::string& walked) {
    // For "Door/Lock" it steps to Door, then to Lock, and appends "/Door/Lock" to walked. The name
    // is appended even when the step fails, so walked means something only with a non-null result.
    while (at && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        at = Child(*at, name);
        walked += "/";
        walked += name;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

const json* Root(const json& roots, std::string_view name) {
    for (const json& root : roots)
        if (root.is_object() && root.value("name", "GameObject") == name) return &root;
    return nullptr;
}

// The object at a path from the scene's roots.
const json* AtPath(const json& roots, std::string_view path) {
    const size_t slash = path.find('/');
    std::string walked;
    // "Level/Door/Lock" picks the root Level and walks "Door/Lock" below it; a path without a
    // slash leaves nothing to walk and yields the root itself.
    return Below(Root(roots, path.substr(0, slash)),
                 slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1), walked);
}

const json* ComponentOf(const json& node, std::string_view type) {
    if (!node.is_object() || !node.contains("components") || !node["components"].is_array()) return nullptr;
    for (const json& c : node["components"])
        if (c.is_object() && c.value("type", "") == type) return &c;
    return nullptr;
}

// The first component of `type` on `node` or below it, depth first.
const json* FindComponent(const json& node, std::string_view type) {
    // The node is tested before its children, so a component on a parent hides one of the same
    // type further down.
    if (const json* c = ComponentOf(node, type)) return c;
    if (!node.is_object() || !node.contains("children") || !node["children"].is_array()) return nullptr;
    for (const json& child : node["children"])
        if (const json* c = FindComponent(child, type)) return c;
    return nullptr;
}

}  // namespace

std::optional<SceneFile> SceneFile::Open(std::string_view name) {
    const std::filesystem::path file = Resources::Find("Scenes/" + std::string(name), {".json"});
    bool ok = false;
    // A file not found and a file that cannot be read both leave ok false and end alike.
    const std::string bytes = file.empty() ? std::string() : ReadFileBytes(file, &ok);
    if (!ok) return std::nullopt;
    // Read quietly and kept apart from the resources' cache: the scene's load tells what is wrong
    // with its file when the scene is played.
    auto doc = std::make_shared<const json>(ParseJson(Resources::DecodeText(bytes), true));
    // Text that did not parse to an object is turned away here too.
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) return std::nullopt;
    return SceneFile(std::move(doc));
}

std::vector<std::string> SceneFile::References(std::string_view type, std::string_view field) const {
    std::vector<std::string> out;
    const json& roots = (*doc_)["objects"];
    for (const json& root : roots) {
        const json* component = FindComponent(root, type);
        if (!component) continue;
        // The first component found decides, even when it lacks the field; later roots are not
        // searched. The check must precede the indexing, because a const JSON object may not be
        // indexed by an absent key.
        if (!component->contains(std::string(field))) return out;
        const json& value = (*component)[std::string(field)];
        // Resolved as the builder does: below the owner's root object first, then from the roots.
        auto resolve = [&](const json& ref) {
            if (!ref.is_string()) return std::string();
            const std::string_view p = ref.get_ref<const std::string&>();
            // Under root Level, "Door/Lock" becomes "Level/Door/Lock" if it exists there;
            // otherwise it is looked up from the scene's roots and returned unchanged.
            std::string walked = root.value("name", "GameObject");
            if (Below(&root, p, walked)) return walked;
            return AtPath(roots, p) ? std::string(p) : std::string();
        };
        // A null inside a list yields an empty path and keeps its place, while a field that is
        // null itself yields no entry.
        if (value.is_array()) {
            for (const json& ref : value) out.push_back(resolve(ref));
        } else if (!value.is_null()) {
            out.push_back(resolve(value));
        }
        return out;
    }
    return out;
}

std::optional<long long> SceneFile::Int(std::string_view path, std::string_view type,
                                        std::string_view field) const {
    const json* node = path.empty() ? nullptr : AtPath((*doc_)["objects"], path);
    // The component must sit on the named object itself; unlike References, this does not search
    // below it.
    const json* component = node ? ComponentOf(*node, type) : nullptr;
    if (!component || !component->contains(std::string(field))) return std::nullopt;
    const json& value = (*component)[std::string(field)];
    // A value written as 3 is accepted, 3.0 is not.
    if (!value.is_number_integer()) return std::nullopt;
    return value.get<long long>();
}

}  // namespace engine
