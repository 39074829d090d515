/*
 * Finds scene objects by name, path or tag, attaches components to them and walks their hierarchy.
 * The searches scan the World's object list from the front and skip objects that are inactive or
 * waiting to be destroyed. Creation and activation are handed to the World. Both AddComponent
 * forms end in Attach, which links the component to its object before the World hears of it. A
 * component being removed can still sit in components_, so the walks here check its destroying_
 * flag.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

static_assert(sizeof(GameObject) <= 192, "one pool place");

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) {
    return World::Get().CreateObject(name, nullptr);
}

GameObject* GameObject::Find(std::string_view name) {
    // A path ("A/B/C") names a root and its descendants, as object paths do.
    auto slash = name.find('/');
    for (GameObject* go : World::Get().objects()) {
        if (go->destroyPending_ || !go->activeInHierarchy_) continue;
        if (slash == std::string_view::npos) {
            if (go->name_ == name) return go;
        } else if (!go->transform_->parent() && go->name_ == name.substr(0, slash)) {
            // For "A/B/C" the slash is at 1, so the root must be named "A" and its transform looks
            // up "B/C". A miss, or an inactive target, doesn't end the search: a later root with
            // the same name is tried too.
            Transform* t = go->transform_->Find(name.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy_) return t->gameObject();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : World::Get().objects())
        if (!go->destroyPending_ && go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go);
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : World::Get().objects())
        if (!go->destroyPending_ && go->activeInHierarchy_ && go->tag_ == tag) return go;
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("layer out of range " + std::to_string(layer) + " on " + name_);
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    // Reached only on a real change, so copies of a layer aren't outdated by setting the same
    // value again.
    ++layerVersion_;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : transform_->children()) child->gameObject()->SetLayerRecursively(layer);
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent ? parent->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    World::Get().SetObjectActive(this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::type_index type, unsigned char passes) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    raw->passes_ = passes;
    raw->type_ = TypeRegistry::Find(type);
    // Moving the unique_ptr leaves the component where it is, so raw stays valid. The World is
    // told last, once the component is owned and its fields are set.
    components_.push_back(std::move(component));
    World::Get().OnComponentAttached(raw);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.factory) {
        Log::Error("component type " + type.name + " cannot be made");
        return nullptr;
    }
    auto component = type.factory();
    Component* raw = component.get();
    Attach(std::move(component), type.type, type.passes);
    return raw;
}

bool GameObject::IsBeingRemoved(const Component* c) const {
    return c->destroying_;
}

// A visitor returning false ends the whole walk, not just the current object.
void GameObject::CollectInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (!c->destroying_ && !visit(c.get())) return;
    // Depth first; stop as soon as the visitor says so.
    std::vector<const Transform*> stack;
    // Pushed in reverse because the stack pops the last one first: children B, C go in as C, B, so
    // B and its descendants are visited before C.
    for (auto it = transform_->children().rbegin(); it != transform_->children().rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        // Skips the whole subtree, as the children are pushed only further down.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (auto& c : go->components_)
            if (!c->destroying_ && !visit(c.get())) return;
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
}

bool GameObject::SendMessage(const std::string& method) {
    bool any = false;
    // By index, with the size read anew each time, so a called method may add components even if
    // the vector reallocates; those added are called too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->destroying_ && c->CallMethod(method)) any = true;
    }
    return any;
}

}  // namespace engine
