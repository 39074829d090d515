// Finding a screen's widgets under its root, where a missing root or child is null.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace child_lookup_detail {
inline engine::GameObject* ObjectOf(engine::Transform* t) {
    return t ? t->gameObject() : nullptr;
}
inline engine::Transform* TransformOf(engine::GameObject* go) {
    return go ? go->transform() : nullptr;
}
template <typename T>
T* ComponentOf(engine::GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace child_lookup_detail

// By path ("A/B"), skipping destroyed children.
inline engine::GameObject* Child(engine::Transform* parent, std::string_view path) {
    return child_lookup_detail::ObjectOf(parent ? parent->Find(path) : nullptr);
}
inline engine::GameObject* Child(engine::GameObject* parent, std::string_view path) {
    return Child(child_lookup_detail::TransformOf(parent), path);
}
template <typename T, typename Parent>
T* ChildComponent(Parent* parent, std::string_view path) {
    return child_lookup_detail::ComponentOf<T>(Child(parent, path));
}

// By name at any depth, each level before the one below it.
inline engine::GameObject* Descendant(engine::Transform* root, std::string_view name) {
    return child_lookup_detail::ObjectOf(root ? root->FindDeep(name) : nullptr);
}
inline engine::GameObject* Descendant(engine::GameObject* root, std::string_view name) {
    return Descendant(child_lookup_detail::TransformOf(root), name);
}
template <typename T, typename Root>
T* DescendantComponent(Root* root, std::string_view name) {
    return child_lookup_detail::ComponentOf<T>(Descendant(root, name));
}

// By name at any depth, each child's subtree before its next sibling.
inline engine::GameObject* DescendantDepthFirst(engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    for (engine::Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = DescendantDepthFirst(child, name)) return found;
    }
    return nullptr;
}

// By name among the direct children only, destroyed ones included.
inline engine::GameObject* DirectChild(engine::Transform* parent, std::string_view name) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == name) return parent->GetChild(i)->gameObject();
    return nullptr;
}
inline engine::GameObject* DirectChild(engine::GameObject* parent, std::string_view name) {
    return DirectChild(child_lookup_detail::TransformOf(parent), name);
}
template <typename T, typename Parent>
T* DirectChildComponent(Parent* parent, std::string_view name) {
    return child_lookup_detail::ComponentOf<T>(DirectChild(parent, name));
}
