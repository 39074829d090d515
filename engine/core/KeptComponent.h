#pragma once
// The first component of a kind on an object, looked up once and kept while it lives: components
// are only ever appended, so the first stays first until it is destroyed.
#include "engine/core/Handle.h"

namespace engine {

template <typename T>
class KeptComponent {
  public:
    // The first T on `object`, or null (also for a null object). Another object, or the kept one
    // gone, means a fresh look.
    template <typename Object>
    T* Get(Object* object) {
        if (!object) return nullptr;
        T* found = kept_.Get();
        if (!found || found->gameObject() != object) {
            found = object->template GetComponent<T>();
            kept_ = found;
        }
        return found;
    }

  private:
    Handle<T> kept_;
};

}  // namespace engine
