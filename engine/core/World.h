#pragma once
// Owns every scene object and drives the component lifecycle, deferred destroys,
// timed calls and routines.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Component;
class Scene;

class World {
  public:
    static World& Get();

    GameObject* CreateObject(const std::string& name, Scene* scene, bool constructing = false);

    // Deferred to the end of the frame; the object reads as none after that.
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component, float delaySeconds = 0);
    // At once: disable and destroy calls run now. For scene unloads and shutdown.
    void DestroyImmediate(GameObject* object);

    void DontDestroyOnLoad(GameObject* object);

    // Lifecycle entry points used by GameObject and Component.
    void OnComponentAttached(Component* component);
    void SetObjectActive(GameObject* object, bool active);
    void SetComponentEnabled(Component* component, bool enabled);
    void OnParentChanged(GameObject* object);
    // Runs creation and enable calls on a tree built with its lifecycle held back.
    void FinishConstruction(GameObject* root);

    // Frame phases, called by the frame driver.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunTimedCalls();
    void RunRoutines(bool endOfFrame);
    void FlushDestroys();
    void BroadcastFocus(bool focus);
    void BroadcastPause(bool pause);
    void BroadcastQuit();

    // Timed calls.
    void AddInvoke(Component* owner, const std::string& method, float delay, float rate);
    void CancelInvoke(Component* owner, const std::string* method);
    bool IsInvoking(const Component* owner, const std::string* method) const;

    // Routines.
    RoutineRef StartRoutine(Component* owner, Routine routine, const std::string& name);
    void StopRoutine(Component* owner, const RoutineRef& routine);
    void StopRoutines(Component* owner, const std::string* name);

    // Live objects in creation order (destroy-pending ones included until the flush).
    const std::vector<GameObject*>& objects() const { return order_; }
    const std::vector<Component*>& components() const { return components_; }
    size_t objectCount() const { return order_.size(); }

    // Destroys everything at once (tests and shutdown).
    void Clear();
    // Destroys every object not kept across loads (scene unload).
    void UnloadSceneObjects(Scene* scene);

  private:
    World() = default;
    struct Invocation;
    struct RoutineEntry;

    void Activate(GameObject* object);
    void Deactivate(GameObject* object);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void DropOwnerSchedules(Component* component);
    void ResumeRoutine(RoutineEntry& entry);
    // Marks the routine done and frees its frame, or, while it runs, has it stop at its next yield.
    void EndRoutine(RoutineEntry& entry);
    // One of the per-frame calls on every live, started component, in order.
    void RunStartedPass(const std::vector<Component*>& list, void (Component::*call)());
    void Compact();

    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> order_;
    std::vector<Component*> components_;
    // The components whose type overrides each per-frame call, in creation order as above.
    std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;
    // Those not started yet, in creation order: the start pass looks at these alone.
    std::vector<Component*> unstarted_;
    bool startsWaiting_ = false;  // a component was enabled before it started
    bool dirty_ = false;

    struct PendingDestroy {
        Handle<GameObject> object;
        Handle<Component> component;
        double dueTime = 0;
        bool delayed = false;
    };
    std::vector<PendingDestroy> pendingDestroys_;

    struct Invocation {
        Handle<Component> owner;
        std::string method;
        const std::function<void(Component&)>* call = nullptr;
        double due = 0;
        float rate = -1;
        unsigned long long seq = 0;
        long long lastFrame = -1;
        bool cancelled = false;
    };
    std::vector<Invocation> invocations_;
    unsigned long long invokeSeq_ = 0;

    struct RoutineEntry {
        Routine::Handle handle;
        Handle<Component> owner;
        std::shared_ptr<RoutineState> state;
        bool running = false;
        bool stopRequested = false;
    };
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    int nextRoutineId_ = 1;
    int routineDepth_ = 0;
    int destroyDepth_ = 0;  // destroys under way: nothing is freed until they end
    int passDepth_ = 0;     // component passes under way: they index the component list
};

// Short forms used by game code.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
