#pragma once
// Base of plain-object singletons made on first use. T may keep its constructor private and befriend
// BaseSingleton<T>.
#include <memory>

#include "engine/core/Globals.h"
#include "engine/core/Log.h"

template <typename T>
class BaseSingleton {
  public:
    // Makes T with its constructor without parameters on the first read; without such a constructor
    // logs "get instance failed!" and gives null.
    static T* GetInstance() {
        (void)&resetInstance_;  // instantiates the registration for this T
        if (!_instance) {
            if constexpr (requires { new T(); }) {
                owned_.reset(new T());
                _instance = owned_.get();
            } else {
                engine::Log::Info("get instance failed!");
            }
        }
        return _instance;
    }
    static void SetInstance(T* instance) { _instance = instance; }

  protected:
    BaseSingleton() = default;

    static inline T* _instance = nullptr;

  private:
    // The object made here lives until the engine is torn down, even after SetInstance replaces it.
    static inline std::unique_ptr<T> owned_;
    // A new engine makes a new object on the next read.
    static void ResetInstance() {
        _instance = nullptr;
        owned_.reset();
    }
    static inline const engine::ResetWithEngine resetInstance_ = engine::ResetWithEngine(&ResetInstance);
};
