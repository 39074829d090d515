/*
 * Keeps one shared set of key, mouse and touch state and answers polls against it. Presses and
 * releases are not stored: they come from comparing the current arrays with the copies BeginFrame
 * takes. The front end therefore calls BeginFrame first and feeds the new state after it; in the
 * other order both copies match and no key or button edge shows.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {
namespace {

// Indexed by KeyCode, so the order must follow the enum: entry 10 is "a" and KeyCode::A is 10.
const char* const kNames[] = {
    "none", "escape", "return", "space", "tab", "backspace", "up", "down", "left", "right", "a",     "b",
    "c",    "d",      "e",      "f",     "g",   "h",         "i",  "j",    "k",    "l",     "m",     "n",
    "o",    "p",      "q",      "r",     "s",   "t",         "u",  "v",    "w",    "x",     "y",     "z",
    "0",    "1",      "2",      "3",     "4",   "5",         "6",  "7",    "8",    "9",     "shift", "ctrl",
    "f1",   "f2",     "f3",     "f4",    "f5",  "f6",        "f7", "f8",   "f9",   "f10",   "f11",   "f12"};
// Catches a missing or extra name only; two swapped names still compile.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(KeyCode::Count));

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Aliases that the table does not hold.
    if (lower == "back" || lower == "esc") return KeyCode::Escape;
    if (lower == "enter") return KeyCode::Return;
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
        if (lower == kNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

const char* KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(KeyCode::Count) ? kNames[i] : "none";
}

Touch Input::GetTouch(int index) {
    // A bad index gives a default Touch, whose phase is Began, so the phase alone does not prove a
    // touch exists.
    if (index < 0 || index >= touchCount()) return {};
    return touches_[index];
}

bool Input::GetKey(KeyCode key) {
    // There is no range check here: key must be below KeyCode::Count.
    return keys_[static_cast<int>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return keys_[static_cast<int>(key)] && !previousKeys_[static_cast<int>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return !keys_[static_cast<int>(key)] && previousKeys_[static_cast<int>(key)];
}

bool Input::anyKeyDown() {
    for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i)
        if (keys_[i] && !previousKeys_[i]) return true;
    return false;
}

bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && mouse_[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && mouse_[b] && !previousMouse_[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && !mouse_[b] && previousMouse_[b];
}

void Input::BeginFrame() {
    std::memcpy(previousKeys_, keys_, sizeof keys_);
    std::memcpy(previousMouse_, mouse_, sizeof mouse_);
    scroll_ = 0;
    // Ended touches last one frame.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    // A touch that SetTouches does not replace this frame reads as held still, so Began lasts one
    // frame.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::SetKey(KeyCode key, bool down) {
    keys_[static_cast<int>(key)] = down;
}

void Input::SetMouse(Vector2 position, int button, bool down) {
    mousePosition_ = position;
    // Any other button number just moves the pointer.
    if (button >= 0 && button < 3) mouse_[button] = down;
}

void Input::Reset() {
    touches_.clear();
    // Current and previous state are cleared together: with keys_ alone cleared, a held key would
    // report a release.
    std::memset(keys_, 0, sizeof keys_);
    std::memset(previousKeys_, 0, sizeof previousKeys_);
    std::memset(mouse_, 0, sizeof mouse_);
    std::memset(previousMouse_, 0, sizeof previousMouse_);
    scroll_ = 0;
    stick_ = {};
    mousePosition_ = {};
}

}  // namespace engine
