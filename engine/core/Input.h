#pragma once
// Touches, mouse and keys as the front end saw them this frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 deltaPosition;  // pixels since last frame
};

enum class KeyCode {
    None,
    Escape,  // also the Android back key
    Return,
    Space,
    Tab,
    Backspace,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    LeftShift,
    LeftControl,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// "escape", "w", "up", "1", "f11" ...; KeyCode::None for unknown names.
KeyCode KeyCodeFromName(std::string_view name);
const char* KeyCodeName(KeyCode key);

class Input {
  public:
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return touches_; }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    static Vector2 mousePosition() { return mousePosition_; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static float mouseScrollDelta() { return scroll_; }
    // The on-screen stick as keys or scripts drive it: each axis in [-1, 1].
    static Vector2 virtualStick() { return stick_; }
    static void SetVirtualStick(Vector2 stick) { stick_ = stick; }

    // Front end: feed one frame's input. Edges are computed against the previous frame.
    static void BeginFrame();
    static void SetKey(KeyCode key, bool down);
    static void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    static void SetMouse(Vector2 position, int button, bool down);
    static void SetMousePosition(Vector2 position) { mousePosition_ = position; }
    static void AddScroll(float delta) { scroll_ += delta; }
    static void Reset();

  private:
    static inline std::vector<Touch> touches_;
    static inline bool keys_[static_cast<int>(KeyCode::Count)] = {};
    static inline bool previousKeys_[static_cast<int>(KeyCode::Count)] = {};
    static inline bool mouse_[3] = {};
    static inline bool previousMouse_[3] = {};
    static inline Vector2 mousePosition_;
    static inline float scroll_ = 0;
    static inline Vector2 stick_;
};

}  // namespace engine
