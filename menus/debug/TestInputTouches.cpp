/*
 * Rebuilds a label's whole text each frame from the engine's input state: a few header lines, then
 * one line per touch. The helpers above Update turn numbers, vectors and phases into text.
 */
#include "menus/debug/TestInputTouches.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UILabel.h"

namespace {

std::string Number(float v) {
    char buf[32];
    // Writes the shortest digits that read back as the same float. No terminating zero is written,
    // so the string must end at r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string Pair(engine::Vector2 v) {
    char buf[64];
    // One decimal each: 12.34 and 5 give "(12.3, 5.0)". A text longer than the buffer is cut, not
    // overrun.
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return buf;
}

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return "Began";
        case engine::TouchPhase::Moved:
            return "Moved";
        case engine::TouchPhase::Stationary:
            return "Stationary";
        case engine::TouchPhase::Ended:
            return "Ended";
        case engine::TouchPhase::Canceled:
            return "Canceled";
    }
    return "";
}

}  // namespace

void TestInputTouches::Update() {
    engine::UILabel* label = lab.Get();
    if (!label) return;
    const float dt = engine::Time::deltaTime();
    std::string text = "touch info:\n";
    text += "deltaTime:" + Number(dt) + "\n";
    text += "touchCount:" + std::to_string(engine::Input::touchCount()) + "\n";
    text += "i, fingerId, position, rawPosition, deltaPosition, deltaTime, phase, tapCount\n";
    const auto& touches = engine::Input::touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        // The rawPosition column stays empty, hence the double comma: "[0]:3,(10.0, 20.0),,(0.0,
        // 1.5),0.016,Moved,1".
        const engine::Touch& t = touches[i];
        // Touches change once a frame and the front ends count no taps, so their time change is
        // the frame time and every touch is a single tap.
        text += "[" + std::to_string(i) + "]:" + std::to_string(t.fingerId) + "," + Pair(t.position) + ",," +
                Pair(t.deltaPosition) + "," + Number(dt) + "," + PhaseName(t.phase) + ",1\n";
    }
    label->SetText(text);
}

void TestInputTouches::Register() {
    engine::TypeBuilder<TestInputTouches>("TestInputTouches").Attr("lab", &TestInputTouches::lab);
}
