/*
 * Turns scripted taps, presses, drags and releases into touch steps queued on UIEventSystem, so
 * scripts take the same path as touches. Drive picks a screen point on the target and a free
 * finger id, then queues the steps. A press is remembered in a shared list until its release,
 * which lets later drags and releases continue with the same finger. Objects without widgets get a
 * plain message instead.
 */
#include "engine/ui/UIScriptDriver.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"

namespace engine {
namespace {

// A finger that a scripted Press left down. The position is the last one queued for it, so the
// next drag or release carries on from there without a jump.
struct Held {
    int fingerId;
    Handle<GameObject> target;
    Vector2 position;
};

std::vector<Held>& HeldFingers() {
    static std::vector<Held> held;
    return held;
}

// Picks the lowest id from the scripted base upward that no held finger uses: with base and base +
// 1 held, the result is base + 2.
int FreeFinger() {
    int id = UIEventSystem::kScriptedFingerBase;
    auto& held = HeldFingers();
    while (std::any_of(held.begin(), held.end(), [id](const Held& h) { return h.fingerId == id; })) ++id;
    return id;
}

using Phase = TouchPhase;

}  // namespace

void UIScriptDriver::Install() {
    ScriptHooks::SetPointerDriver(&UIScriptDriver::Drive);
    ScriptHooks::AddTextReader(&UIScriptDriver::ReadText);
}

// Forgets the held fingers without queuing an Ended touch for them; a later Release then finds
// nothing pressed.
void UIScriptDriver::Reset() {
    HeldFingers().clear();
}

// These counts mirror the number of steps Drive queues for each action, so a change to one needs
// the same change to the other.
int UIScriptDriver::FramesFor(PointerAction action, bool targetPressed) {
    switch (action) {
        case PointerAction::Tap:
        case PointerAction::Press:
        case PointerAction::Release:
            return 1;
        case PointerAction::Drag:
            return targetPressed ? 2 : 4;
    }
    return 1;
}

Vector2 UIScriptDriver::TargetPoint(GameObject* target) {
    Vector3 world;
    // An enabled touch collider decides the point, since its rectangle may differ from the drawn
    // widgets; otherwise the centre of the combined widget bounds is used.
    if (auto* c = target->GetComponent<UITouchCollider>(); c && c->isActiveAndEnabled()) {
        float l, b, r, t;
        c->LocalRect(&l, &b, &r, &t);
        world = target->transform()->TransformPoint({(l + r) * 0.5f, (b + t) * 0.5f, 0});
    } else {
        world = UITools::CalculateAbsoluteWidgetBounds(target->transform()).center;
    }
    return UICamera::WorldToScreen(world);
}

void UIScriptDriver::TapAt(Vector2 screen) {
    int id = FreeFinger();
    // Both events share one step, so press and release are handled in the same frame.
    UIEventSystem::QueueStep({{id, Phase::Began, screen}, {id, Phase::Ended, screen}});
}

void UIScriptDriver::DragAt(Vector2 screen, Vector2 pixels) {
    int id = FreeFinger();
    UIEventSystem::QueueStep({{id, Phase::Began, screen}});
    // The move is split in two: a drag of 100 pixels reports +50, then +100, and the finger lifts
    // where the last move ended.
    UIEventSystem::QueueStep({{id, Phase::Moved, screen + pixels * 0.5f}});
    UIEventSystem::QueueStep({{id, Phase::Moved, screen + pixels}});
    UIEventSystem::QueueStep({{id, Phase::Ended, screen + pixels}});
}

bool UIScriptDriver::Drive(GameObject* target, PointerAction action, Vector2 dragDelta, std::string* why) {
    if (!target) {
        *why = "no object";
        return false;
    }
    auto& held = HeldFingers();
    // Release comes before the inactive check, so a finger can still be lifted after its target
    // has been switched off.
    if (action == PointerAction::Release) {
        auto it =
            std::find_if(held.begin(), held.end(), [&](const Held& h) { return h.target.Get() == target; });
        // When the target holds no finger itself, the most recently pressed one is released
        // instead.
        if (it == held.end() && !held.empty()) it = held.end() - 1;
        if (it == held.end()) {
            *why = "nothing is pressed";
            return false;
        }
        // The finger is read here before erase invalidates the iterator.
        UIEventSystem::QueueStep({{it->fingerId, Phase::Ended, it->position}});
        held.erase(it);
        return true;
    }
    if (!target->activeInHierarchy()) {
        *why = "object " + target->transform()->Path() + " is inactive";
        return false;
    }
    if (!UITools::HasWidgets(target)) {
        // Objects without widgets or touch colliders get the plain message, as before the toolkit.
        static const char* const kMessages[] = {"OnClick", "OnPress", "OnRelease", "OnDrag"};
        // The action's numeric value is the index, so the message table must keep the order of the
        // PointerAction values.
        target->SendMessage(kMessages[static_cast<int>(action)]);
        return true;
    }
    Vector2 p = TargetPoint(target);
    switch (action) {
        case PointerAction::Tap: {
            int id = FreeFinger();
            UIEventSystem::QueueStep({{id, Phase::Began, p}, {id, Phase::Ended, p}});
            return true;
        }
        case PointerAction::Press: {
            int id = FreeFinger();
            held.push_back({id, Handle<GameObject>(target), p});
            UIEventSystem::QueueStep({{id, Phase::Began, p}});
            return true;
        }
        case PointerAction::Drag: {
            // dragDelta arrives in UI units while touches use pixels: at 0.5 units per pixel, a
            // drag of 100 units covers 200 pixels.
            Vector2 pixels = dragDelta / UICamera::UnitsPerPixel();
            auto it = std::find_if(held.begin(), held.end(),
                                   [&](const Held& h) { return h.target.Get() == target; });
            if (it != held.end()) {
                Vector2 start = it->position;
                // Storing the end point now lets a following drag or release start there. The
                // start was copied first because both moves below are measured from it.
                it->position = start + pixels;
                UIEventSystem::QueueStep({{it->fingerId, Phase::Moved, start + pixels * 0.5f}});
                UIEventSystem::QueueStep({{it->fingerId, Phase::Moved, start + pixels}});
                return true;
            }
            // With no finger held on the target, the drag is a complete gesture of its own: it
            // presses, moves and lifts, and leaves nothing in the held list.
            int id = FreeFinger();
            UIEventSystem::QueueStep({{id, Phase::Began, p}});
            UIEventSystem::QueueStep({{id, Phase::Moved, p + pixels * 0.5f}});
            UIEventSystem::QueueStep({{id, Phase::Moved, p + pixels}});
            UIEventSystem::QueueStep({{id, Phase::Ended, p + pixels}});
            return true;
        }
        // Release has already returned above; the case is here so that the switch names every
        // action.
        case PointerAction::Release:
            break;
    }
    return true;
}

// An empty optional means there is no object or no label, which callers can tell apart from a
// label whose text is empty.
std::optional<std::string> UIScriptDriver::ReadText(GameObject* target) {
    if (!target) return std::nullopt;
    const UILabel* label = target->GetComponent<UILabel>();
    if (!label) label = target->GetComponentInChildren<UILabel>();
    if (!label) return std::nullopt;
    return label->printedText();
}

}  // namespace engine
