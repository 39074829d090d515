/*
 * Turns JSON object trees into live game objects: an Instantiate overload builds the tree under a
 * node, then Finish names the copy and lets its lifecycle run. BuildNode does the work by walking
 * a node's keys and calling itself for children and nested templates, logging bad data with its
 * file and place. References between objects can't be bound while a tree is half built, so they
 * wait in the FieldContext as fixups, get their tree's root once it stands, and are then bound by
 * Resolve. Scene files share one context across roots and resolve at the end.
 */
#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using json = nlohmann::json;

// The layers an object can be on (one bit each of a camera's mask).
constexpr NumberRange kLayers{0, 31};

// Logs and returns; the caller decides what to skip, so one bad key does not stop the rest of the
// tree.
void BadKey(const std::string& file, const std::string& where, const std::string& what) {
    Log::Error(file + ": " + what + " (" + where + ")");
}

// A node's own field through its checked reader: a wrong type logs file and key and keeps `fallback`.
template <typename T>
T NodeField(const json& node, const char* key, T fallback, const std::string& file, const std::string& where,
            FieldContext& ctx) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    T value = fallback;
    std::string error;
    if (!FieldReader<T>::Read(*it, value, ctx, &error)) {
        BadKey(file, where + "." + key, error);
        // Returning the fallback keeps anything a failed read left in value from getting out.
        return fallback;
    }
    return value;
}

// The name a child goes by in error lines, before it is built.
std::string ChildName(const json& child) {
    if (!child.is_object()) return "?";
    auto it = child.find("name");
    return it != child.end() && it->is_string() ? it->get<std::string>() : "?";
}

// Applies the keys one by one. A key that fails its range check or read leaves that part of the
// pose as it was, which over a nested template is the inner template's value.
void ReadTransform(const json& j, Transform* t, const std::string& file, const std::string& where,
                   FieldContext& ctx) {
    if (!j.is_object()) {
        BadKey(file, where, "transform is not an object");
        return;
    }
    for (auto& [key, value] : j.items()) {
        std::string error;
        bool ok = true;
        if (key == "position") {
            Vector3 v;
            ok = detail::NumbersWithin(value, Ranges::kPosition, &error) &&
                 FieldReader<Vector3>::Read(value, v, ctx, &error);
            if (ok) t->SetLocalPosition(v);
        } else if (key == "rotation") {
            // Any Euler angle a float holds turns the object somehow; four numbers are a quaternion,
            // whose norm would overflow.
            Quaternion q;
            ok = (!value.is_array() || value.size() != 4 ||
                  detail::NumbersWithin(value, Ranges::kAngle, &error)) &&
                 FieldReader<Quaternion>::Read(value, q, ctx, &error);
            if (ok) t->SetLocalRotation(q);
        } else if (key == "scale") {
            // A single number scales all axes alike: 2 becomes (2, 2, 2).
            Vector3 v;
            if (!detail::NumbersWithin(value, Ranges::kScale, &error)) {
                ok = false;
            } else if (value.is_number()) {
                float s = 1;
                ok = FieldReader<float>::Read(value, s, ctx, &error);
                v = {s, s, s};
            } else {
                ok = FieldReader<Vector3>::Read(value, v, ctx, &error);
            }
            if (ok) t->SetLocalScale(v);
        } else {
            BadKey(file, where, "unknown transform key \"" + key + "\"");
            continue;
        }
        if (!ok) BadKey(file, where + ".transform." + key, error);
    }
}

// Adds and fills components in list order. An entry without a known type is logged and left out,
// while a bad attribute costs only itself and the component stays.
void AddComponents(const json& list, GameObject* go, const std::string& file, const std::string& where,
                   FieldContext& ctx) {
    if (!list.is_array()) {
        BadKey(file, where, "components is not a list");
        return;
    }
    for (auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            BadKey(file, where, "component without a type");
            continue;
        }
        std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            BadKey(file, where, "unknown component type \"" + typeName + "\"");
            continue;
        }
        // The object already has its transform, so an entry of that type fills the existing one
        // instead of adding a second.
        Component* c = typeName == "Transform" ? go->transform() : go->AddComponent(*type);
        if (!c) continue;
        // nlohmann::json keeps object keys sorted, so attributes are applied in name order,
        // whatever order the file has.
        for (auto& [key, value] : entry.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (value.is_boolean()) {
                    c->SetEnabled(value.get<bool>());
                } else {
                    BadKey(file, where + "." + typeName + ".enabled", "expected true or false");
                }
                continue;
            }
            const AttributeInfo* attr = type->FindAttribute(key);
            if (!attr) {
                BadKey(file, where + "." + typeName, "unknown attribute \"" + key + "\"");
                continue;
            }
            std::string error;
            // Reading an attribute can add references to ctx.fixups. Those past the old count
            // belong to this attribute and get its full place as key, such as
            // "Root/Door.Hinge.target", because Resolve runs later and can't tell by itself which
            // attribute asked.
            size_t before = ctx.fixups.size();
            if (!attr->read(*c, value, ctx, &error)) {
                BadKey(file, where + "." + typeName + "." + key, error);
            }
            for (size_t i = before; i < ctx.fixups.size(); ++i)
                ctx.fixups[i].key = where + "." + typeName + "." + key;
        }
    }
}

// Builds one object with its subtree. Null means the node was no object or its nested template
// could not be used; a parent node ignores that and goes on with its other children. `where` is
// the path shown in error lines and is empty for an outer root, whose own name then stands in.
// Fixups left in ctx still have no root, so the caller must set it.
GameObject* BuildNode(const json& node, const std::string& file, const std::shared_ptr<const void>& document,
                      Scene* scene, Transform* parent, FieldContext& ctx, const std::string& where) {
    if (!node.is_object()) {
        BadKey(file, where, "object node is not a JSON object");
        return nullptr;
    }
    GameObject* go = nullptr;
    const bool nested = node.contains("template");
    if (nested) {
        // A nested template, with this node's settings laid over it.
        if (!node["template"].is_string()) {
            BadKey(file, where, "template is not a path");
            return nullptr;
        }
        auto prefab = Prefab::Load(node["template"].get<std::string>());
        if (!prefab) return nullptr;
        // The nested template gets its own context, so its errors name its own file and its
        // reference paths start at its own root. They are resolved before this node's keys are
        // applied, so they can't reach children that this node adds.
        FieldContext inner{prefab->path(), {}};
        go = BuildNode(prefab->root(), prefab->path(), prefab->document(), scene, parent, inner,
                       prefab->name());
        if (!go) return nullptr;
        for (auto& fix : inner.fixups) fix.root = Handle<GameObject>(go);
        TemplateBuilder::Resolve(inner, nullptr);
    } else {
        go = World::Get().CreateObject(
            NodeField<std::string>(node, "name", "GameObject", file, where.empty() ? "root" : where, ctx),
            scene, true);
        // The source lets a live object be copied later. It points to a node inside the document,
        // so the document's shared pointer goes along to keep that node alive; `node` must
        // therefore belong to `document`.
        go->SetSource({document, &node, file});
        if (parent) go->transform()->SetParent(parent, false);
    }
    std::string here = where.empty() ? go->name() : where;
    // Sorted keys also mean that children are built before this node's own components are added,
    // and that "transform" is read after both.
    for (auto& [key, value] : node.items()) {
        if (key == "name") {
            // Read when the object was made; over a nested template it renames the template's root.
            if (nested) go->SetName(NodeField<std::string>(node, "name", go->name(), file, here, ctx));
        } else if (key == "template" || key == "comment") {
        } else if (key == "tag") {
            go->SetTag(NodeField<std::string>(node, "tag", go->tag(), file, here, ctx));
        } else if (key == "layer") {
            int layer = 0;
            // This text serves when the range check passes but the value is not an integer: 3.5
            // lies within 0 to 31, yet is refused.
            std::string error = "expected an integer 0-31";
            if (detail::NumbersWithin(value, kLayers, &error) && value.is_number_integer() &&
                JsonNumber(value, layer))
                go->SetLayer(layer);
            else
                BadKey(file, here + ".layer", error);
        } else if (key == "active") {
            if (value.is_boolean())
                go->SetActive(value.get<bool>());
            else
                BadKey(file, here + ".active", "expected true or false");
        } else if (key == "transform") {
            ReadTransform(value, go->transform(), file, here, ctx);
        } else if (key == "components") {
            AddComponents(value, go, file, here, ctx);
        } else if (key == "children") {
            if (!value.is_array()) {
                BadKey(file, here, "children is not a list");
                continue;
            }
            for (auto& child : value) {
                BuildNode(child, file, document, scene, go->transform(), ctx, here + "/" + ChildName(child));
            }
        } else {
            BadKey(file, here, "unknown key \"" + key + "\"");
        }
    }
    return go;
}

}  // namespace

const nlohmann::json& Prefab::root() const {
    return *document_;
}

// Without a string "name" in the root, the last part of the path serves: "ui/Button" gives
// "Button", and a path without a slash is returned whole.
std::string Prefab::name() const {
    if (document_->is_object() && document_->contains("name") && (*document_)["name"].is_string())
        return (*document_)["name"].get<std::string>();
    auto slash = path_.find_last_of('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<Prefab> Prefab::Load(std::string_view path) {
    return Resources::Load<Prefab>(path);
}

// Resolve gets no scene here, so references are followed from the tree's own root and never looked
// up among scene roots. The tree already hangs under `parent` by then, so a path with ".." can
// climb out of it.
GameObject* TemplateBuilder::Build(const nlohmann::json& node, const std::string& file,
                                   const std::shared_ptr<const void>& document, Scene* scene,
                                   Transform* parent) {
    FieldContext ctx{file, {}};
    GameObject* root = BuildNode(node, file, document, scene, parent, ctx, "");
    if (!root) return nullptr;
    for (auto& fix : ctx.fixups) fix.root = Handle<GameObject>(root);
    Resolve(ctx, nullptr);
    return root;
}

// Leaves references unresolved, since their target may be a root that is built later. The caller
// has to call Resolve with the same context after the last root.
GameObject* TemplateBuilder::BuildInto(const nlohmann::json& node, const std::string& file,
                                       const std::shared_ptr<const void>& document, Scene* scene,
                                       FieldContext& ctx) {
    size_t before = ctx.fixups.size();
    GameObject* root = BuildNode(node, file, document, scene, nullptr, ctx, "");
    if (!root) return nullptr;
    // ctx may still hold fixups of roots built earlier, so only those added by this call get this
    // root.
    for (size_t i = before; i < ctx.fixups.size(); ++i) ctx.fixups[i].root = Handle<GameObject>(root);
    return root;
}

// Binds each waiting reference by its path. With a scene, "Hall/Door/Lock" is first sought below
// the tree's own root; if that fails, each scene root named Hall is asked for "Door/Lock" until
// one has it.
void TemplateBuilder::Resolve(FieldContext& ctx, Scene* scene) {
    for (auto& fix : ctx.fixups) {
        GameObject* root = fix.root.Get();
        Transform* target = root ? root->transform()->Find(fix.path) : nullptr;
        if (!target && scene) {
            std::string_view p = fix.path;
            auto slash = p.find('/');
            std::string_view first = p.substr(0, slash);
            for (GameObject* other : scene->GetRootGameObjects()) {
                if (other->name() != first) continue;
                target = slash == std::string_view::npos ? other->transform()
                                                         : other->transform()->Find(p.substr(slash + 1));
                if (target) break;
            }
        }
        // apply can also refuse an object that was found, which is logged in the same words as a
        // missing one.
        if (!target || !fix.apply(target->gameObject()))
            BadKey(ctx.file, fix.key, "no object at path \"" + fix.path + "\"");
    }
    // Emptied so that a second call with this context can't apply or report a reference twice.
    ctx.fixups.clear();
}

namespace {

// The last steps shared by the Instantiate overloads; a failed build passes through as null.
// FinishConstruction comes last so that the held-back lifecycle calls see the final name, pose and
// layer.
GameObject* Finish(GameObject* root, Transform* parent, const std::string& what) {
    if (!root) return nullptr;
    root->SetName(root->name() + "(Clone)");
    // This replaces any pose the template's root node set, so an offset meant to survive has to
    // sit on a child.
    if (parent) {
        root->transform()->SetLocalPosition(Vector3::zero());
        root->transform()->SetLocalRotation(Quaternion::identity());
        root->transform()->SetLocalScale(Vector3::one());
        root->SetLayer(parent->gameObject()->layer());
    }
    if (Trace::Enabled()) Trace::Line("template", what);
    World::Get().FinishConstruction(root);
    return root;
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* root = TemplateBuilder::Build(prefab.root(), prefab.path(), prefab.document(),
                                              parent ? parent->gameObject()->scene() : nullptr, parent);
    return Finish(root, parent, prefab.path());
}

// The pose is set before Finish, so creation calls already see it. With no parent, local and world
// pose are the same; the template's scale is kept.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation) {
    GameObject* root =
        TemplateBuilder::Build(prefab.root(), prefab.path(), prefab.document(), nullptr, nullptr);
    if (!root) return nullptr;
    root->transform()->SetLocalPosition(position);
    root->transform()->SetLocalRotation(rotation);
    return Finish(root, nullptr, prefab.path());
}

GameObject* Instantiate(std::string_view path, Transform* parent) {
    auto prefab = Prefab::Load(path);
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

// Builds a new tree from the original's node, then carries over its name, its own active flag and,
// without a new parent, its world position and rotation. Other changes made since it was built,
// such as to scale or component values, are not carried over. A copy of "Enemy(Clone)" is named
// "Enemy(Clone)(Clone)", because Finish appends to the copied name.
GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    const auto& src = original->source();
    if (!src.node) {
        Log::Error("cannot copy " + original->name() + ": it was not made from a template");
        return nullptr;
    }
    // The source holds an untyped pointer, so this cast is right only if SetSource was given a
    // JSON node, as BuildNode does. Without a parent the copy goes into the original's scene.
    GameObject* root =
        TemplateBuilder::Build(*static_cast<const nlohmann::json*>(src.node), src.file, src.document,
                               parent ? parent->gameObject()->scene() : original->scene(), parent);
    if (!root) return nullptr;
    root->SetName(original->name());
    if (!parent) {
        root->transform()->SetLocalPosition(original->transform()->position());
        root->transform()->SetLocalRotation(original->transform()->rotation());
    }
    root->SetActive(original->activeSelf());
    return Finish(root, parent, src.file + ":" + original->name());
}

}  // namespace engine
