#pragma once
// The 2D UI camera: maps screen pixels to UI units and back (the screen centre sits on the camera's
// position), and gives the touch dispatch's current touch, hovered and selected objects.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Globals.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UITouch.h"

namespace engine {

class GameObject;
class UIRoot;

class UICamera : public Component {
  public:
    // Layers (bit mask) whose touch colliders this camera hits; all by default.
    int eventReceiverMask = -1;

    // UI units per screen pixel: from the root above the camera, else the first root, else 480 / height.
    float unitsPerPixel() const;
    Vector3 ScreenToWorldPoint(const Vector2& screen) const;
    // Screen pixels of a world point (z ignored).
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    // (0, 0) bottom left to (1, 1) top right.
    static Vector3 ScreenToViewportPoint(const Vector2& screen);

    // The camera of the event being dispatched, else the first live camera; null when there is none.
    static UICamera* current();
    static UICamera* main();
    // Mapping through the current camera, or (without one) through a camera at the world origin.
    static Vector3 ScreenToWorld(const Vector2& screen);
    static Vector2 WorldToScreen(const Vector3& world);
    static float UnitsPerPixel();
    static Vector2 ScreenSize();         // pixels
    static Vector2 ScreenSizeInUnits();  // UI units

    // The touch whose event is being dispatched; null outside dispatch.
    static const UITouch* currentTouch();
    // The object under the current touch (during dispatch), else under the mouse.
    static GameObject* hoveredObject();
    // The object the last press went down on.
    static GameObject* selectedObject();
    // Fingers down now, scripted ones included.
    static int touchCount();
    static bool isDragging();
    // Objects whose touch colliders lie under a screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(const Vector2& screen, int layerMask = -1);
    static GameObject* Raycast(const Vector2& screen, int layerMask = -1);

    // UI units a finger must move before a press becomes a drag (and stops being a click).
    static inline float dragThreshold = 10;
    RESET_WITH_ENGINE(dragThreshold);

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<UICamera*>& live() { return live_; }
    static void ClearRegistry() { live_.clear(); }
    static void Register();

  private:
    friend class UIEventSystem;
    static inline UICamera* dispatching_ = nullptr;
    static inline std::vector<UICamera*> live_;
};

}  // namespace engine
