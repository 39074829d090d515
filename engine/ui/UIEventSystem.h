#pragma once
// Touch dispatch: each frame's touches (the front end's and the scripted ones) go to the topmost live
// widget collider under each finger as press, click, hold, drag, drop, hover and select events.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UITouch.h"

namespace engine {

class GameObject;

class UIEventSystem {
  public:
    // Finger ids from this value up belong to scripted input.
    static constexpr int kScriptedFingerBase = 1000;

    // The Input-phase hook: dispatches this frame's touches.
    static void ProcessFrame();
    static void Reset();

    struct ScriptedEvent {
        int fingerId = kScriptedFingerBase;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position;  // screen pixels
    };
    // One frame's scripted touch events, dispatched in a later frame's Input phase (one step a frame).
    static void QueueStep(std::vector<ScriptedEvent> step);
    static size_t queuedSteps() { return queue_.size(); }

    static const UITouch* currentTouch() { return current_; }
    static GameObject* hoveredObject();
    static GameObject* selectedObject() { return selected_.Get(); }
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static bool isDragging();
    static const UITouch* FindTouch(int fingerId);

    // Touchable objects under a screen point, topmost first.
    static std::vector<GameObject*> HitAll(const Vector2& screen, int layerMask = -1);
    static GameObject* HitTop(const Vector2& screen, int layerMask = -1);

  private:
    static void Began(int fingerId, const Vector2& position);
    static void Moved(UITouch& touch, const Vector2& position);
    static void Released(int fingerId, bool canceled);
    static void UpdateHover();
    static UITouch* Find(int fingerId);

    static inline std::vector<std::unique_ptr<UITouch>> touches_;
    static inline std::deque<std::vector<ScriptedEvent>> queue_;
    static inline std::vector<Touch> scriptedDown_;
    static inline const UITouch* current_ = nullptr;
    static inline Handle<GameObject> selected_;
    static inline Handle<GameObject> hovered_;
    static inline Vector2 lastMouse_{-1e9f, -1e9f};
    static inline bool hadHover_ = false;
};

}  // namespace engine
