#pragma once
// Base of the scene singletons (screen manager, in-level manager, scene entries): the one component of
// type T in the loaded scenes, found on first use and cached until that object is destroyed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

template <typename T>
class MonoBaseSingleton : public engine::Component {
  public:
    // The cached object while it lives; otherwise the first active T of the loaded scenes (or null),
    // logging "more than one instance" when the search finds several.
    static T* GetInstance() {
        if (T* cached = _instance.Get()) return cached;
        T* first = nullptr;
        int found = 0;
        for (engine::Component* component : engine::World::Get().components()) {
            auto* candidate = dynamic_cast<T*>(component);
            if (!candidate || !IsLive(candidate)) continue;
            if (!first) first = candidate;
            ++found;
        }
        _instance = first;
        if (found > 1) engine::Log::Info("more than one instance");
        return first;
    }

  protected:
    // Derived classes that handle their own destruction call this.
    void OnDestroy() override {
        if (_instance.Get() == static_cast<engine::Component*>(this)) _instance.Reset();
    }

    // A derived class may set it itself when it is made, so the search never runs for it.
    static inline engine::Handle<T> _instance;

  private:
    static bool IsLive(const T* candidate) {
        const engine::GameObject* object = candidate->gameObject();
        return object && object->activeInHierarchy() && !object->destroyed();
    }
};
