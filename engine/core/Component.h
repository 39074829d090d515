#pragma once
// Base of every behaviour attached to a scene object: lifecycle, contact and focus calls,
// timed calls by method name and routines.
#include <string>
#include <vector>

#include "engine/core/ComponentPasses.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct TypeInfo;
class Collider;
struct Collision;
struct ControllerColliderHit;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return transform_; }
    const std::string& name() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy: its calls run.
    bool isActiveAndEnabled() const { return live_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Timed calls by registered method name, in game seconds. Unknown names do nothing.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    // Routines run at once up to their first wait; the object's deactivation stops them.
    RoutineRef StartCoroutine(Routine routine, const std::string& name = {});
    // A routine method registered under this name.
    RoutineRef StartCoroutine(const std::string& name);
    void StopCoroutine(const RoutineRef& routine);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    // Calls a registered method of this component by name; false when there is none.
    bool CallMethod(const std::string& method);

    const TypeInfo* Type() const { return type_; }
    SlotId Slot() const { return slot_; }

    // Lifecycle and engine calls; the engine calls these, game code overrides them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

  private:
    friend class World;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, which lives as long as the component
    const TypeInfo* type_ = nullptr;
    SlotId slot_;
    bool enabled_ = true;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool awoken_ = false;
    bool started_ = false;
    bool destroying_ = false;
    unsigned char passes_ = kAllPasses;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
