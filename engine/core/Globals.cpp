#include "engine/core/Globals.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// Made on first use: registrations run from other files' static initialization.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void Globals::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void Globals::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

size_t Globals::Count() {
    return Resets().size();
}

}  // namespace engine
