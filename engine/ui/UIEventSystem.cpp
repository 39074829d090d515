/*
 * Turns each frame's touches into callbacks on touch receivers. ProcessFrame merges the front
 * end's touches with one queued scripted step, sends them by phase through Began, Moved and
 * Released, cancels lost fingers, sends holds and updates hover last. Targets come from HitAll,
 * which tests the live colliders against a fresh UIHierarchy snapshot and sorts them by draw key.
 * All state is static: touches_ owns one record per finger, and current_ points at the record in
 * use while its callbacks run.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITouchCollider.h"
#include "engine/ui/UITouchReceiver.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

// Calls fn on every live touch receiver of the object, in component order.
void Notify(GameObject* object, const std::function<void(UITouchReceiver*)>& fn) {
    if (!object || object->destroyed() || !object->activeInHierarchy()) return;
    // Receivers are gathered as handles first, because a callback may add or remove components and
    // so break a loop over the object's own list. Each handle is resolved again just before its
    // call, so a receiver that an earlier one destroyed or disabled is skipped.
    std::vector<Handle<Component>> receivers;
    for (auto& c : object->components())
        if (c->isActiveAndEnabled() && dynamic_cast<UITouchReceiver*>(c.get()))
            receivers.emplace_back(c.get());
    for (auto& h : receivers) {
        Component* c = h.Get();
        if (c && c->isActiveAndEnabled()) fn(dynamic_cast<UITouchReceiver*>(c));
    }
}

using DrawKey = std::tuple<int, uint64_t, int, uint64_t>;

// Tuples compare from left to right: panel depth, panel order, widget depth, widget order. A
// widget of depth 0 in a panel of depth 1 therefore beats a widget of depth 50 in a panel of depth
// 0. An object outside any panel sorts as panel depth 0.
DrawKey KeyOf(const UIHierarchy::Node& node, const UIWidget* widget, int depthFallback) {
    const UIPanel* p = node.panel;
    return {p ? p->depth() : 0, p ? p->order() : 0, widget ? widget->depth() : depthFallback,
            widget ? widget->order() : 0};
}

// A collider without a widget of its own sorts by the lowest depth among the widgets under it.
int ChildDepth(GameObject* object) {
    // INT_MAX stands for "none found" and becomes 0; active widgets at depths 5 and 3 give 3.
    int best = INT_MAX;
    for (UIWidget* w : object->GetComponentsInChildren<UIWidget>())
        if (w->isActiveAndEnabled() && w->depth() < best) best = w->depth();
    return best == INT_MAX ? 0 : best;
}

}  // namespace

// Drops the touches without sending release or drag end events. The mouse marker goes back too, so
// the next hover update only records a position.
void UIEventSystem::Reset() {
    touches_.clear();
    queue_.clear();
    scriptedDown_.clear();
    current_ = nullptr;
    selected_.Reset();
    hovered_.Reset();
    lastMouse_ = {-1e9f, -1e9f};
    hadHover_ = false;
    UICamera::dispatching_ = nullptr;
}

void UIEventSystem::QueueStep(std::vector<ScriptedEvent> step) {
    queue_.push_back(std::move(step));
}

UITouch* UIEventSystem::Find(int fingerId) {
    for (auto& t : touches_)
        if (t->fingerId == fingerId) return t.get();
    return nullptr;
}

const UITouch* UIEventSystem::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t->fingerId == fingerId) return t.get();
    return nullptr;
}

GameObject* UIEventSystem::hoveredObject() {
    if (current_) return current_->current.Get();
    return hovered_.Get();
}

bool UIEventSystem::isDragging() {
    for (auto& t : touches_)
        if (t->dragStarted) return true;
    return false;
}

std::vector<GameObject*> UIEventSystem::HitAll(const Vector2& screen, int layerMask) {
    std::vector<GameObject*> out;
    if (UITouchCollider::live().empty()) return out;
    UICamera* camera = UICamera::current();
    // -1 has every bit set, so with no current camera the caller's mask applies unchanged.
    int mask = layerMask & (camera ? camera->eventReceiverMask : -1);
    Vector3 world = UICamera::ScreenToWorld(screen);
    UIHierarchy& h = UIHierarchy::Get();
    // Begin must come before the first Add: it discards the nodes of the previous query and reads
    // which panels and widgets are live now.
    h.Begin();
    struct Hit {
        DrawKey key;
        GameObject* object;
    };
    std::vector<Hit> hits;
    for (UITouchCollider* c : UITouchCollider::live()) {
        GameObject* go = c->gameObject();
        if (go->destroyed() || !(mask & (1 << go->layer()))) continue;
        UIWidget* widget = go->GetComponent<UIWidget>();
        if (widget && !widget->isActiveAndEnabled()) continue;  // a disabled widget is not hit
        int n = h.Add(go->transform());
        const UIHierarchy::Node& node = h.node(n);
        if (node.alpha <= 0.001f) continue;  // inside a see-through tree, widget or not
        // The point is moved into the collider's own space, so a rotated or scaled object can
        // still be tested against a plain rectangle. Points on the edge count as hits.
        Vector3 local = node.world.inverse().MultiplyPoint3x4(world);
        float l, b, r, t;
        c->LocalRect(&l, &b, &r, &t);
        if (local.x < l || local.x > r || local.y < b || local.y > t) continue;
        if (!h.InsideClip(n, world)) continue;
        hits.push_back({KeyOf(node, widget, widget ? 0 : ChildDepth(go)), go});
    }
    // Descending order puts the topmost object first; equal keys keep the order of the live
    // collider list.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.key > b.key; });
    out.reserve(hits.size());
    for (auto& hit : hits) out.push_back(hit.object);
    return out;
}

GameObject* UIEventSystem::HitTop(const Vector2& screen, int layerMask) {
    auto hits = HitAll(screen, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

void UIEventSystem::Began(int fingerId, const Vector2& position) {
    // A finger that begins again while still tracked is canceled first, which keeps a single
    // record per finger id.
    if (Find(fingerId)) Released(fingerId, true);
    auto touch = std::make_unique<UITouch>();
    touch->fingerId = fingerId;
    touch->position = position;
    touch->pressTime = Time::realtimeSinceStartup();
    touch->pressFrame = Time::frameCount();
    GameObject* hit = HitTop(position);
    touch->pressed = hit;
    touch->current = hit;
    // The record lives on the heap, so this pointer stays good when the vector of owners grows.
    UITouch* t = touch.get();
    touches_.push_back(std::move(touch));
    current_ = t;
    Notify(hit, [](UITouchReceiver* r) { r->OnPress(true); });
    if (selected_.Get() != hit) {
        // The new selection is stored before either callback, so handlers that ask for the
        // selected object already see it. A press on empty space has a null hit and clears the
        // selection.
        GameObject* old = selected_.Get();
        selected_ = hit;
        Notify(old, [](UITouchReceiver* r) { r->OnSelect(false); });
        Notify(hit, [](UITouchReceiver* r) { r->OnSelect(true); });
    }
    current_ = nullptr;
}

void UIEventSystem::Moved(UITouch& t, const Vector2& position) {
    Vector2 delta = (position - t.position) * UICamera::UnitsPerPixel();
    t.position = position;
    if (delta == Vector2::zero()) return;
    // Travel is summed as a vector, so the threshold measures net distance: 6 units right and 6
    // back left add up to zero.
    t.totalDelta += delta;
    t.delta = delta;
    GameObject* pressed = t.pressed.Get();
    if (!pressed) return;
    current_ = &t;
    if (!t.dragStarted) {
        if (t.totalDelta.magnitude() > UICamera::dragThreshold) {
            t.dragStarted = true;
            t.dragged = pressed;
            // The first drag event carries all the travel since the press, so the dragged object
            // catches up with the finger. With a threshold of 5, moves of 3 and then 4 along x
            // start the drag on the second move and send 7.
            t.delta = t.totalDelta;
            Notify(pressed, [](UITouchReceiver* r) { r->OnDragStart(); });
            Vector2 d = t.totalDelta;
            Notify(t.dragged.Get(), [d](UITouchReceiver* r) { r->OnDrag(d); });
        }
    } else {
        Notify(t.dragged.Get(), [delta](UITouchReceiver* r) { r->OnDrag(delta); });
    }
    current_ = nullptr;
}

void UIEventSystem::Released(int fingerId, bool canceled) {
    UITouch* t = Find(fingerId);
    if (!t) return;
    // A canceled touch has nothing under it and ends without click or drop, but the drag end and
    // press release are still sent.
    GameObject* under = canceled ? nullptr : HitTop(t->position);
    t->current = under;
    current_ = t;
    if (t->dragStarted) Notify(t->dragged.Get(), [](UITouchReceiver* r) { r->OnDragEnd(); });
    GameObject* pressed = t->pressed.Get();
    Notify(pressed, [](UITouchReceiver* r) { r->OnPress(false); });
    // Read again through the handle, since the callbacks above may have destroyed the object.
    under = t->current.Get();
    if (!canceled) {
        GameObject* dragged = t->dragged.Get();
        // A click needs a release over the pressed object with no drag started; a drop needs a
        // drag that ends over some object other than the dragged one.
        if (!t->dragStarted && pressed && under == pressed) {
            Notify(pressed, [](UITouchReceiver* r) { r->OnClick(); });
        } else if (t->dragStarted && under && under != dragged) {
            Notify(under, [dragged](UITouchReceiver* r) { r->OnDrop(dragged); });
        }
    }
    current_ = nullptr;
    // The record is erased only after the last callback, so handlers can still look the touch up.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [fingerId](const auto& p) { return p->fingerId == fingerId; }),
                   touches_.end());
}

void UIEventSystem::UpdateHover() {
    if (!touches_.empty()) return;
    Vector2 mouse = Input::mousePosition();
    // No hover until the mouse has moved: a front end without a mouse leaves it at the corner.
    if (lastMouse_.x == -1e9f) {
        lastMouse_ = mouse;
        return;
    }
    GameObject* old = hovered_.Get();
    // An object that vanished or was hidden under a resting mouse forces a new hit test. hadHover_
    // tells that case from a mouse that was over nothing, where the handle is null as well.
    bool stale = hadHover_ && (!old || !old->activeInHierarchy());
    if (mouse == lastMouse_ && !stale) return;
    lastMouse_ = mouse;
    GameObject* now = HitTop(mouse);
    hadHover_ = now != nullptr;
    if (now == old) return;
    hovered_ = now;
    Notify(old, [](UITouchReceiver* r) { r->OnHover(false); });
    Notify(now, [](UITouchReceiver* r) { r->OnHover(true); });
}

void UIEventSystem::ProcessFrame() {
    UICamera::dispatching_ = UICamera::main();
    // The front end's touches, then one step of scripted ones.
    std::vector<Touch> events;
    for (const Touch& t : Input::touches())
        if (t.fingerId < kScriptedFingerBase) events.push_back(t);
    // Kept apart from the scripted events added below: the search for lost fingers must compare
    // with the front end's touches alone.
    std::vector<Touch> real = events;
    std::vector<Touch> scriptedThisFrame;
    // A scripted finger stays down between steps, so it counts as stationary unless this frame's
    // step mentions it.
    for (Touch& s : scriptedDown_) {
        s.phase = TouchPhase::Stationary;
        s.deltaPosition = {};
    }
    if (!queue_.empty()) {
        for (const ScriptedEvent& e : queue_.front()) {
            Touch t{e.fingerId, e.phase, e.position, {}};
            events.push_back(t);
            auto it = std::find_if(scriptedDown_.begin(), scriptedDown_.end(),
                                   [&](const Touch& d) { return d.fingerId == e.fingerId; });
            if (it != scriptedDown_.end()) {
                t.deltaPosition = e.position - it->position;
                *it = t;
            } else {
                scriptedDown_.push_back(t);
            }
        }
        queue_.pop_front();
    }
    // Game code reading Input sees scripted fingers too.
    std::vector<Touch> visible = real;
    for (const Touch& s : scriptedDown_) visible.push_back(s);
    Input::SetTouches(visible);
    // Ended fingers are removed only after Input has received them, so game code sees the final
    // phase for one frame.
    scriptedDown_.erase(
        std::remove_if(
            scriptedDown_.begin(), scriptedDown_.end(),
            [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        scriptedDown_.end());

    for (const Touch& e : events) {
        UITouch* t = Find(e.fingerId);
        switch (e.phase) {
            case TouchPhase::Began:
                Began(e.fingerId, e.position);
                break;
            case TouchPhase::Moved:
                // A move from an untracked finger counts as its press.
                if (!t) {
                    Began(e.fingerId, e.position);
                } else {
                    Moved(*t, e.position);
                }
                break;
            case TouchPhase::Stationary:
                if (t) Moved(*t, e.position);
                break;
            case TouchPhase::Ended:
                if (t) {
                    // The last move is applied first, so the release is tested at the final
                    // position and can still start or extend a drag.
                    Moved(*t, e.position);
                    Released(e.fingerId, false);
                }
                break;
            case TouchPhase::Canceled:
                Released(e.fingerId, true);
                break;
        }
    }
    // Real fingers the front end no longer reports were lost.
    std::vector<int> lost;
    // Ids are collected before any release, because Released erases from the vector this loop
    // walks.
    for (auto& t : touches_) {
        if (t->fingerId >= kScriptedFingerBase) continue;
        bool seen =
            std::any_of(real.begin(), real.end(), [&](const Touch& r) { return r.fingerId == t->fingerId; });
        if (!seen) lost.push_back(t->fingerId);
    }
    for (int id : lost) Released(id, true);
    // Holds: every frame after the press frame.
    std::vector<int> held;
    // A press on frame 10 gets its first hold on frame 11. Ids are collected and looked up again,
    // so a touch that a handler removed is skipped.
    for (auto& t : touches_)
        if (t->pressFrame < Time::frameCount()) held.push_back(t->fingerId);
    for (int id : held) {
        UITouch* t = Find(id);
        if (!t) continue;
        current_ = t;
        Notify(t->pressed.Get(), [](UITouchReceiver* r) { r->OnHold(); });
        current_ = nullptr;
    }
    UpdateHover();
    UICamera::dispatching_ = nullptr;
}

}  // namespace engine
