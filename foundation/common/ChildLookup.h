// Finding a screen's widgets under its root by path, where a missing root or child is null.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

inline engine::GameObject* Child(engine::GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

template <typename T>
T* ChildComponent(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* go = Child(parent, name);
    return go ? go->GetComponent<T>() : nullptr;
}
