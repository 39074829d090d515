/*
 * Owns the scene objects and takes their components through attach, wake, enable, start, the
 * update passes, disable and destroy. Component calls can create, move or destroy other objects,
 * so loops here go by index or over copies and recheck flags. Removal has two steps: DestroyNow
 * and DestroyComponentNow mark the dead and release their slots, then Compact erases and frees
 * them. Timed calls and routines sit in lists of their own and are dropped with their owner.
 * RunStarts has to run before a new component gets any update pass, and FlushDestroys carries out
 * the queued destroys.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingMethods.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

GameObject* World::CreateObject(const std::string& name, Scene* scene, bool constructing) {
    auto object = std::make_unique<GameObject>(name);
    GameObject* raw = object.get();
    // DestroyNow resets this slot, and from then on a generation of 0 marks the object as dead to
    // Compact, Clear and UnloadSceneObjects.
    raw->slot_.index = SlotTable::Objects().Acquire(raw);
    raw->slot_.generation = SlotTable::Objects().Generation(raw->slot_.index);
    raw->scene_ = scene ? scene : SceneManager::activeScene();
    raw->constructing_ = constructing;
    // owned_ holds the memory and order_ the creation order; Compact trims both.
    owned_.push_back(std::move(object));
    order_.push_back(raw);
    auto transform = std::make_unique<Transform>();
    raw->transform_ = transform.get();
    raw->Attach(std::move(transform), std::type_index(typeid(Transform)), PassesOf<Transform>());
    // A new object has no parent, so its own flag decides alone. One under construction waits for
    // FinishConstruction.
    if (!constructing) {
        raw->activeInHierarchy_ = raw->activeSelf_;
    }
    return raw;
}

// Gives the component its slot and lists it for the passes it takes part in. On an active object
// it wakes at once; otherwise Awake is left to Activate.
void World::OnComponentAttached(Component* c) {
    c->slot_.index = SlotTable::Components().Acquire(c);
    c->slot_.generation = SlotTable::Components().Generation(c->slot_.index);
    components_.push_back(c);
    unstarted_.push_back(c);
    if (c->passes_ & kUpdatePass) updaters_.push_back(c);
    if (c->passes_ & kLateUpdatePass) lateUpdaters_.push_back(c);
    if (c->passes_ & kFixedUpdatePass) fixedUpdaters_.push_back(c);
    GameObject* object = c->gameObject_;
    if (object->constructing_ || !object->activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    // Everything is read again because Awake may have disabled or destroyed the component,
    // switched its object off, or already brought it live.
    if (c->enabled_ && !c->live_ && object->activeInHierarchy_ && !c->destroying_) EnableComponent(c);
}

void World::EnableComponent(Component* c) {
    // Set before OnEnable, so a component that disables itself in there is seen as live and gets
    // its OnDisable.
    c->live_ = true;
    // Tells RunStarts there is work; a component enabled again after its Start does not need it.
    if (!c->started_) startsWaiting_ = true;
    c->OnEnable();
}

void World::DisableComponent(Component* c) {
    // Cleared first, so a nested disable from OnDisable does not call it a second time.
    c->live_ = false;
    c->OnDisable();
}

// Wakes and enables the object's own components first, then descends to the children whose own
// flag is on.
void World::Activate(GameObject* object) {
    object->activeInHierarchy_ = true;
    // The size is read on every turn and the list indexed, as Awake or OnEnable may attach more
    // components and move the vector.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->destroying_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
            // The call switched the object off again, and Deactivate has already dealt with the
            // components; going on would enable them on an inactive object.
            if (!object->activeInHierarchy_) return;
        }
        if (c->enabled_ && !c->live_) {
            EnableComponent(c);
            if (!object->activeInHierarchy_) return;
        }
    }
    // A copy, since the calls below may reparent children. Each is then checked to be still a
    // child here and not yet active.
    std::vector<Transform*> children = object->transform_->children_;
    for (Transform* child : children) {
        GameObject* go = child->gameObject_;
        if (!object->activeInHierarchy_) return;
        if (child->parent_ == object->transform_ && go->activeSelf_ && !go->activeInHierarchy_ &&
            !go->constructing_)
            Activate(go);
    }
}

void World::Deactivate(GameObject* object) {
    object->activeInHierarchy_ = false;
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->live_) DisableComponent(c);
        // Null stands for all names. The routines end for good and do not resume on activation,
        // while timed calls are left running.
        StopRoutines(c, nullptr);
    }
    std::vector<Transform*> children = object->transform_->children_;
    for (Transform* child : children) {
        GameObject* go = child->gameObject_;
        if (child->parent_ == object->transform_ && go->activeInHierarchy_) Deactivate(go);
    }
}

void World::SetObjectActive(GameObject* object, bool active) {
    if (object->activeSelf_ == active) return;
    object->activeSelf_ = active;
    // Only the flag is recorded during construction; FinishConstruction acts on it later.
    if (object->constructing_) return;
    OnParentChanged(object);
}

// Brings the active state in line with the object's own flag and its parent's state; a root counts
// as having an active parent. An active object moved under an inactive one gives true && false, so
// it is deactivated with its subtree. Nothing is called when the result is unchanged.
void World::OnParentChanged(GameObject* object) {
    if (object->constructing_) return;
    Transform* parent = object->transform_->parent_;
    bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
    bool next = object->activeSelf_ && parentActive;
    if (next == object->activeInHierarchy_) return;
    if (next) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void World::SetComponentEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    c->enabled_ = enabled;
    GameObject* object = c->gameObject_;
    // On an inactive object the flag alone changes, and Activate reads it when the time comes.
    if (object->constructing_ || !object->activeInHierarchy_ || c->destroying_) return;
    if (enabled && !c->live_) {
        // Happens when another component's Awake enables this one before Activate has reached it;
        // Activate then finds it awake and does not wake it twice.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->enabled_ && !c->live_) EnableComponent(c);
    } else if (!enabled && c->live_) {
        DisableComponent(c);
    }
}

void World::FinishConstruction(GameObject* root) {
    // Clear the flag on the whole tree first so components added from Awake behave normally.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->constructing_ = false;
        for (Transform* child : go->transform_->children_) stack.push_back(child->gameObject_);
    }
    // Has to follow the loop: OnParentChanged returns early for an object under construction, and
    // Activate skips such children.
    OnParentChanged(root);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Starts from the root because UnloadSceneObjects destroys whole trees and looks at the root's
    // flag; keeping a child alone would not save it.
    Transform* root = object->transform_->root();
    std::vector<GameObject*> stack{root->gameObject_};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->dontDestroyOnLoad_ = true;
        go->scene_ = SceneManager::keptScene();
        for (Transform* child : go->transform_->children_) stack.push_back(child->gameObject_);
    }
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyPending_) return;
    if (delaySeconds > 0) {
        // destroyPending_ stays false, so an undelayed Destroy can still overtake this one; the
        // handle then finds nothing when its time comes.
        pendingDestroys_.push_back(
            {Handle<GameObject>(object), {}, Time::timeAsDouble() + delaySeconds, true});
        return;
    }
    // Marked at once, so further calls before the flush do not queue the object again. The object
    // itself lives on until FlushDestroys.
    object->destroyPending_ = true;
    pendingDestroys_.push_back({Handle<GameObject>(object), {}, 0, false});
}

void World::Destroy(Component* component, float delaySeconds) {
    if (!component || component->destroying_) return;
    // An object must keep its transform for life, as the code here follows transform_ without a
    // null check.
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("a transform cannot be removed from its object: " + component->name());
        return;
    }
    // A component has no pending mark and may be queued twice; the first destroy releases its
    // slot, so the second entry resolves to null.
    pendingDestroys_.push_back(
        {{}, Handle<Component>(component), Time::timeAsDouble() + delaySeconds, delaySeconds > 0});
}

void World::DropOwnerSchedules(Component* c) {
    // Marked rather than erased, because RunTimedCalls may be in its loop, holding indexes into
    // this list.
    for (auto& inv : invocations_)
        if (inv.owner.Get() == c) inv.cancelled = true;
    StopRoutines(c, nullptr);
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    if (c->live_) DisableComponent(c);
    // Set before OnDestroy, so a destroy of the same component from inside that call returns at
    // once.
    c->destroying_ = true;
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    // Must come before the slot is released: timed calls are matched through the owner's handle,
    // which stops resolving afterwards.
    DropOwnerSchedules(c);
    SlotTable::Components().Release(c->slot_.index);
    c->slot_ = {};
    dirty_ = true;
}

void World::DestroyNow(GameObject* object) {
    // A released slot means the object is already destroyed, so a repeated call does nothing.
    if (!object || !SlotTable::Objects().Get(object->slot_.index, object->slot_.generation)) return;
    // Disable and destroy calls may destroy other objects at once; freeing them then would pull
    // components and objects from under the loops here and in Clear.
    ++destroyDepth_;
    object->destroyPending_ = true;
    // Disables the active part of the tree before the first OnDestroy runs in it.
    if (object->activeInHierarchy_) Deactivate(object);
    // Parents before children, components in order.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        subtree.push_back(go);
        auto& kids = go->transform_->children_;
        // Pushed in reverse so they pop in sibling order: with children A and B, the order is the
        // object, A, everything under A, then B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject_);
    }
    for (GameObject* go : subtree) {
        go->destroyPending_ = true;
        for (size_t i = 0; i < go->components_.size(); ++i) DestroyComponentNow(go->components_[i].get());
    }
    // Only the top of the tree is unlinked; links inside it go with the objects. Moved changes the
    // pose serial and drops kept world values, since the parent is gone.
    if (Transform* parent = object->transform_->parent_) {
        parent->RemoveChild(object->transform_);
        object->transform_->parent_ = nullptr;
        object->transform_->Moved();
    }
    // Released after all the OnDestroy calls, so handles to objects of this tree still resolve
    // inside them.
    for (GameObject* go : subtree) {
        SlotTable::Objects().Release(go->slot_.index);
        go->slot_ = {};
    }
    dirty_ = true;
    --destroyDepth_;
}

void World::DestroyImmediate(GameObject* object) {
    DestroyNow(object);
    // Frees memory only when no routine, destroy or counted pass is on the stack. Otherwise dirty_
    // stays set and a later Compact does it.
    if (routineDepth_ == 0 && destroyDepth_ == 0 && passDepth_ == 0) Compact();
}

void World::FlushDestroys() {
    if (!pendingDestroys_.empty()) {
        double now = Time::timeAsDouble();
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroys_) (p.delayed && p.dueTime > now ? later : due).push_back(p);
        // Put back before anything is destroyed, so destroys queued by OnDisable or OnDestroy join
        // this list and wait for the next flush.
        pendingDestroys_ = std::move(later);
        for (auto& p : due) {
            // An entry names either an object or a component; if its target is already gone, both
            // handles give null and it is dropped.
            if (GameObject* go = p.object.Get()) {
                DestroyNow(go);
            } else if (Component* c = p.component.Get()) {
                DestroyComponentNow(c);
            }
        }
    }
    // Called even with nothing due, as DestroyImmediate may have left dead objects behind.
    Compact();
}

void World::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    auto deadComponent = [](Component* c) { return c->destroying_; };
    // These lists hold plain pointers, so they are cleared before the components they point to are
    // freed.
    for (auto* list : {&components_, &unstarted_, &updaters_, &lateUpdaters_, &fixedUpdaters_})
        list->erase(std::remove_if(list->begin(), list->end(), deadComponent), list->end());
    // Takes single dead components out of living objects; those of dead objects are freed along
    // with the object.
    for (GameObject* go : order_) {
        if (go->slot_.generation != 0) {
            auto& list = go->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [](auto& c) { return c->destroying_; }),
                       list.end());
        }
    }
    // Goes before owned_, because the test reads the object that erasing from owned_ frees.
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [](GameObject* go) { return go->slot_.generation == 0; }),
                 order_.end());
    owned_.erase(
        std::remove_if(owned_.begin(), owned_.end(), [](auto& go) { return go->slot_.generation == 0; }),
        owned_.end());
}

namespace {

// Counts a pass over the component list, so an object destroyed at once inside it is freed only
// after the pass.
struct PassScope {
    explicit PassScope(int& depth) : depth_(depth) { ++depth_; }
    ~PassScope() { --depth_; }
    int& depth_;
};

}  // namespace

void World::RunStarts() {
    // Only a component enabled since the last pass can be waiting to start.
    if (!startsWaiting_) return;
    // Lowered before the loop, so a component enabled by a Start raises it again for the next
    // pass.
    startsWaiting_ = false;
    PassScope pass(passDepth_);
    // Those attached during the pass wait for the next one.
    size_t n = unstarted_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i];
        // A disabled component stays in unstarted_, and enabling it raises the flag again.
        if (c->live_ && !c->started_ && !c->destroying_) {
            c->started_ = true;
            c->Start();
        }
    }
    unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                    [](Component* c) { return c->started_ || c->destroying_; }),
                     unstarted_.end());
}

// Calls one method on the live, started components of a list. The count is taken up front, so
// those attached during the pass wait for the next, and indexing survives the vector moving.
void World::RunStartedPass(const std::vector<Component*>& list, void (Component::*call)()) {
    PassScope pass(passDepth_);
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->live_ && c->started_) (c->*call)();
    }
}

void World::RunFixedUpdates() {
    RunStartedPass(fixedUpdaters_, &Component::FixedUpdate);
}

void World::RunUpdates() {
    RunStartedPass(updaters_, &Component::Update);
}

void World::RunLateUpdates() {
    RunStartedPass(lateUpdaters_, &Component::LateUpdate);
}

void World::BroadcastFocus(bool focus) {
    // Goes over all components, not a pass list, and reaches live ones that have not had their
    // Start.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (components_[i]->live_) components_[i]->OnApplicationFocus(focus);
}

void World::BroadcastPause(bool pause) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (components_[i]->live_) components_[i]->OnApplicationPause(pause);
}

void World::BroadcastQuit() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i)
        if (components_[i]->live_) components_[i]->OnApplicationQuit();
}

// ---- timed calls ----

void World::AddInvoke(Component* owner, const std::string& method, float delay, float rate) {
    // The method is looked up now, so an unknown name is reported here and nothing is queued.
    const auto* call = owner->type_ ? owner->type_->FindMethod(method) : nullptr;
    if (!call) {
        if (Trace::Enabled()) Trace::Line("invoke", "no method " + method + " on " + owner->name());
        std::string type = owner->type_ ? owner->type_->name : typeid(*owner).name();
        if (MissingMethods::FirstReport(method, type))
            Log::Warning(std::string(rate < 0 ? "timed call" : "repeating call") + " \"" + method + "\" on " +
                         owner->name() + ": " + type + " has no method of that name");
        return;
    }
    Invocation inv;
    inv.owner = Handle<Component>(owner);
    inv.method = method;
    inv.call = call;
    // A negative delay counts as 0, which makes the call due at the next run.
    inv.due = Time::timeAsDouble() + std::max(0.0f, delay);
    // Below 0 means a single call, 0 a call on each frame, above 0 the seconds between calls.
    inv.rate = rate;
    inv.seq = invokeSeq_++;
    invocations_.push_back(std::move(inv));
}

void World::CancelInvoke(Component* owner, const std::string* method) {
    // Only marks, since this may be called from inside a timed call; a null method matches every
    // one of the owner's.
    for (auto& inv : invocations_)
        if (inv.owner.Get() == owner && (!method || inv.method == *method)) inv.cancelled = true;
}

bool World::IsInvoking(const Component* owner, const std::string* method) const {
    for (auto& inv : invocations_)
        if (!inv.cancelled && inv.owner.Get() == owner && (!method || inv.method == *method)) return true;
    return false;
}

void World::RunTimedCalls() {
    double now = Time::timeAsDouble();
    long long frame = Time::frameCount();
    std::vector<size_t> due;
    for (size_t i = 0; i < invocations_.size(); ++i) {
        auto& inv = invocations_[i];
        // lastFrame keeps a repeating call to one run per frame, even if its new due time has
        // already come.
        if (!inv.cancelled && inv.due <= now && inv.lastFrame != frame) due.push_back(i);
    }
    // Earliest first; calls due at the same moment run in the order they were added.
    std::sort(due.begin(), due.end(), [this](size_t a, size_t b) {
        auto& x = invocations_[a];
        auto& y = invocations_[b];
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (size_t index : due) {
        // Copy what the call needs: the call may add invocations and move the vector.
        Invocation& inv = invocations_[index];
        // An earlier call of this batch may have cancelled it.
        if (inv.cancelled) continue;
        Component* owner = inv.owner.Get();
        if (!owner) {
            inv.cancelled = true;
            continue;
        }
        inv.lastFrame = frame;
        const auto* call = inv.call;
        if (inv.rate < 0) {
            // Marked before the call, so the method sees itself as no longer scheduled and can
            // schedule itself anew.
            inv.cancelled = true;
        } else {
            double step = inv.rate > 0 ? inv.rate : 0;
            inv.due += step;
            // Skips missed beats but keeps the rhythm. Due 1.0, step 0.5, now 2.2: the next due is
            // 1.5, already past, so it becomes 2.2 + 0.5 - 0.2 = 2.5. With step 0 it becomes now,
            // and lastFrame holds it to the next frame.
            if (inv.due <= now) inv.due = step > 0 ? now + step - std::fmod(now - inv.due, step) : now;
        }
        (*call)(*owner);
    }
    // Erasing waits until the loop is over, as the indexes in due would otherwise point at other
    // entries.
    invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(),
                                      [](const Invocation& i) { return i.cancelled || !i.owner.Get(); }),
                       invocations_.end());
}

// ---- routines ----

RoutineRef World::StartRoutine(Component* owner, Routine routine, const std::string& name) {
    auto state = std::make_shared<RoutineState>();
    state->id = nextRoutineId_++;
    state->name = name;
    if (!routine.valid()) {
        state->done = true;
        return RoutineRef(state);
    }
    // The object has to be active, but whether the component is enabled is not asked.
    if (!owner || !owner->gameObject_->activeInHierarchy_) {
        Log::Warning("routine not started: object " + (owner ? owner->name() : std::string("none")) +
                     " is inactive");
        state->done = true;
        return RoutineRef(state);
    }
    auto entry = std::make_unique<RoutineEntry>();
    // The entry takes over the coroutine frame, and EndRoutine or Clear destroys it.
    entry->handle = routine.Release();
    entry->handle.promise().owner = owner;
    entry->handle.promise().state = state;
    entry->owner = Handle<Component>(owner);
    entry->state = state;
    RoutineEntry* raw = entry.get();
    // Listed before its first run, so the routine can be stopped from within its own body. The
    // entry is on the heap, so raw holds when the list grows.
    routines_.push_back(std::move(entry));
    // The body runs up to its first wait before the caller gets the reference back.
    ResumeRoutine(*raw);
    return RoutineRef(state);
}

void World::ResumeRoutine(RoutineEntry& entry) {
    entry.running = true;
    ++routineDepth_;
    entry.handle.resume();
    --routineDepth_;
    // Has to be cleared before EndRoutine, which would otherwise only note the request again and
    // leave the frame alive.
    entry.running = false;
    if (entry.handle && (entry.handle.done() || entry.stopRequested)) EndRoutine(entry);
}

// Ends a routine at once when it is suspended. A running one cannot have its frame destroyed, so
// the stop is noted and ResumeRoutine finishes it when control comes back. A null handle marks the
// entry for the sweep in RunRoutines.
void World::EndRoutine(RoutineEntry& entry) {
    entry.state->done = true;
    if (entry.running) {
        entry.stopRequested = true;
    } else {
        entry.handle.destroy();
        entry.handle = nullptr;
    }
}

void World::StopRoutine(Component* owner, const RoutineRef& ref) {
    if (!ref.state()) return;
    for (auto& e : routines_) {
        // A null owner stops the routine whoever owns it.
        if (e->state == ref.state() && e->handle && (!owner || e->owner.Get() == owner)) EndRoutine(*e);
    }
}

void World::StopRoutines(Component* owner, const std::string* name) {
    for (auto& e : routines_) {
        if (!e->handle) continue;
        Component* o = e->owner.Get();
        // Once the owner's handle no longer resolves, the plain pointer in the promise is
        // compared, without being read through.
        bool ownerMatch = o == owner || (!o && e->handle.promise().owner == owner);
        if (!ownerMatch || (name && e->state->name != *name)) continue;
        EndRoutine(*e);
    }
}

void World::RunRoutines(bool endOfFrame) {
    long long frame = Time::frameCount();
    // Routines started during the pass have already run their first stretch and are looked at next
    // time.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (!e->handle || e->running) continue;
        if (!e->owner.Get()) {
            EndRoutine(*e);  // not running: its frame goes now
            continue;
        }
        const RoutineWait& w = e->handle.promise().wait;
        // Keeps a routine that suspended in this frame from resuming before the next one.
        bool later = frame > w.suspendFrame;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
                ready = !endOfFrame;
                break;
            case RoutineWait::Kind::NextFrame:
                ready = !endOfFrame && later;
                break;
            case RoutineWait::Kind::EndOfFrame:
                // Does not ask for a later frame, so a wait begun in the ordinary pass ends in the
                // same frame's closing pass.
                ready = endOfFrame;
                break;
            case RoutineWait::Kind::GameSeconds:
                ready = !endOfFrame && later && Time::timeAsDouble() >= w.until;
                break;
            case RoutineWait::Kind::RealSeconds:
                ready = !endOfFrame && later && Time::realtimeAsDouble() >= w.until;
                break;
            case RoutineWait::Kind::Until:
                // The condition is tested last, so it is not called in the closing pass or in the
                // frame of the wait.
                ready = !endOfFrame && later && w.condition && w.condition();
                break;
            case RoutineWait::Kind::Done:
                ready = false;
                break;
        }
        if (ready) ResumeRoutine(*e);
    }
    // While a routine is on the stack, an outer loop may be holding indexes into this list, so the
    // sweep is left to a later pass.
    if (routineDepth_ == 0)
        routines_.erase(
            std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->handle; }),
            routines_.end());
}

void World::Clear() {
    // Goes over a copy, as OnDestroy may create objects and grow order_. Roots are enough, since
    // DestroyNow takes the subtree.
    for (GameObject* go : std::vector<GameObject*>(order_))
        if (!go->transform_->parent_ && go->slot_.generation != 0) DestroyNow(go);
    for (auto& e : routines_)
        if (e->handle) {
            // Catches routines still suspended after the objects went; clearing the list alone
            // would not destroy their frames.
            e->handle.destroy();
            e->handle = nullptr;
        }
    routines_.clear();
    invocations_.clear();
    pendingDestroys_.clear();
    dirty_ = true;
    Compact();
}

void World::UnloadSceneObjects(Scene* scene) {
    for (GameObject* go : std::vector<GameObject*>(order_)) {
        // Children are skipped because they share their root's fate, whatever scene they carry
        // themselves.
        if (go->slot_.generation == 0 || go->transform_->parent_ || go->dontDestroyOnLoad_) continue;
        // A null scene unloads the objects of all scenes, apart from those kept by
        // DontDestroyOnLoad.
        if (scene && go->scene_ != scene) continue;
        DestroyNow(go);
    }
    Compact();
}

void Destroy(GameObject* object, float delaySeconds) {
    World::Get().Destroy(object, delaySeconds);
}
void Destroy(Component* component, float delaySeconds) {
    World::Get().Destroy(component, delaySeconds);
}
void DontDestroyOnLoad(GameObject* object) {
    World::Get().DontDestroyOnLoad(object);
}

}  // namespace engine
