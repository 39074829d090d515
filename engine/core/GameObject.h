#pragma once
// A scene object: name, tag, layer, active flag, a transform and its components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentPasses.h"
#include "engine/core/Handle.h"
#include "engine/core/SlabPool.h"

namespace engine {

class Component;
class Transform;
class Scene;
struct TypeInfo;

class GameObject : public Pooled<GameObject, 192> {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an active root object in the active scene.
    static GameObject* Create(const std::string& name = "GameObject");
    // First active object with this name in the loaded scenes, or null.
    static GameObject* Find(std::string_view name);
    // Objects that are active and carry the tag, in creation order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Grows whenever any object's layer changes, so a copy of a layer can tell it still holds.
    static unsigned long long layerVersion() { return layerVersion_; }
    void SetLayer(int layer);
    // Sets the layer on the whole hierarchy.
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), std::type_index(typeid(T)), PassesOf<T>());
        return raw;
    }
    Component* AddComponent(const TypeInfo& type);

    // First component of type T (or derived), including disabled ones.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsBeingRemoved(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsBeingRemoved(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls a registered method by name on every component that has it; the animation
    // events and message-style calls use it. Returns whether any component took it.
    bool SendMessage(const std::string& method);

    Scene* scene() const { return scene_; }
    bool keptAcrossLoads() const { return dontDestroyOnLoad_; }
    bool destroyed() const { return destroyPending_; }
    SlotId Slot() const { return slot_; }

    // The template node this object was built from, for copies of live objects.
    struct Source {
        std::shared_ptr<const void> document;
        const void* node = nullptr;
        std::string file;
    };
    const Source& source() const { return source_; }
    void SetSource(Source source) { source_ = std::move(source); }
    GameObject* ParentObject() const;

  private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class TemplateBuilder;

    void Attach(std::unique_ptr<Component> component, std::type_index type, unsigned char passes);
    bool IsBeingRemoved(const Component* c) const;
    void CollectInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
    bool destroyPending_ = false;
    bool constructing_ = false;  // built from a template: lifecycle waits for the whole tree
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    SlotId slot_;
    Source source_;
    static inline unsigned long long layerVersion_ = 0;
};

}  // namespace engine

namespace engine {

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    CollectInChildren(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) {
            found = t;
            return false;
        }
        return true;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return true;
    });
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (auto* c = go->GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
