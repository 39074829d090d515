#pragma once
// Finding components of a type among the live objects of the loaded scenes, in creation order.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The first T on an object active in the hierarchy, or null.
template <typename T>
T* FindObjectOfType() {
    for (Component* c : World::Get().components())
        if (auto* t = dynamic_cast<T*>(c);
            t && c->gameObject()->activeInHierarchy() && !c->gameObject()->destroyed())
            return t;
    return nullptr;
}

// Every T on objects active in the hierarchy.
template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Component* c : World::Get().components())
        if (auto* t = dynamic_cast<T*>(c);
            t && c->gameObject()->activeInHierarchy() && !c->gameObject()->destroyed())
            out.push_back(t);
    return out;
}

}  // namespace engine
