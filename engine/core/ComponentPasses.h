#pragma once
// Which per-frame calls a component type overrides, found from the type itself when a component is
// made, so the engine's passes visit only components that have something to do.
#include <type_traits>

namespace engine {

class Component;

enum ComponentPass : unsigned char {
    kUpdatePass = 1,
    kLateUpdatePass = 2,
    kFixedUpdatePass = 4,
    kAllPasses = 7,
};

// The passes a component of type T joins. A call counts as overridden unless it can be named from
// here as Component's own (one not public, or overloaded, is never skipped).
template <typename T>
constexpr unsigned char PassesOf() {
    using Call = void (Component::*)();
    unsigned char passes = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Call>; }) passes |= kUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Call>; })
        passes |= kLateUpdatePass;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Call>; })
        passes |= kFixedUpdatePass;
    return passes;
}

}  // namespace engine
