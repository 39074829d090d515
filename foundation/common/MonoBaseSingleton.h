#pragma once
// Base of the scene singletons (screen manager, in-level manager, scene entries): the one component of
// type T in the loaded scenes, found on first use and cached until that object is destroyed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Globals.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

template <typename T>
class MonoBaseSingleton : public engine::Component {
  public:
    // The cached object while it lives; otherwise the first active T of the loaded scenes (or null),
    // logging "more than one instance" when the search finds several.
    static T* GetInstance() {
        if (T* cached = _instance.Get()) return cached;
        std::vector<T*> found = engine::FindObjectsOfType<T>();
        _instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) engine::Log::Info("more than one instance");
        return _instance.Get();
    }

  protected:
    // Derived classes that handle their own destruction call this.
    void OnDestroy() override {
        (void)&resetInstance_;  // instantiates the registration for this T
        if (_instance.Get() == static_cast<engine::Component*>(this)) _instance.Reset();
    }

    // A derived class may set it itself when it is made, so the search never runs for it.
    static inline engine::Handle<T> _instance;
    static inline const engine::ResetWithEngine resetInstance_ = engine::ResetWithEngine(_instance);
};
