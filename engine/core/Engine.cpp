#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Globals.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/MissingMethods.h"
#include "engine/core/Prefs.h"
#include "engine/core/Probes.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/UnusableResources.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

struct Hook {
    int id;
    int order;
    std::function<void()> fn;
};

// A phase's hooks by order, then by when they were added. A list is replaced, never changed in
// place, so a run goes through the hooks as they were when it began even if a hook adds or removes
// hooks.
using HookList = std::vector<Hook>;
constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::Reset) + 1;

struct EngineState {
    std::array<std::shared_ptr<const HookList>, kPhaseCount> hooks;
    int nextId = 1;
    double fixedAccumulator = 0;
};

// The random source sits below the registry, so the engine registers it.
RESET_WITH_ENGINE([] { Random::InitState(Random::kDefaultSeed); });

EngineState& State() {
    static EngineState state;
    return state;
}

void RunHooks(FramePhase phase) {
    std::shared_ptr<const HookList> hooks = State().hooks[static_cast<size_t>(phase)];
    if (!hooks) return;
    for (const Hook& h : *hooks) h.fn();
}

}  // namespace

void Engine::RegisterCoreTypes() {
    TypeBuilder<Transform>("Transform");
    Resources::RegisterLoader<Prefab>([](std::string_view path) -> std::shared_ptr<Prefab> {
        auto doc = Resources::LoadJson(path);
        if (!doc) return nullptr;
        if (!doc->is_object()) {
            UnusableResources::Report(path, "is not a template (its root is not a JSON object)");
            return nullptr;
        }
        return std::make_shared<Prefab>(std::string(path), doc);
    });
}

void Engine::Reset() {
    RunHooks(FramePhase::Reset);
    World::Get().Clear();
    SceneManager::Reset();
    State().hooks = {};
    State().fixedAccumulator = 0;
    Input::Reset();
    Probes::Clear();
    MissingMethods::Reset();
    ScriptHooks::Reset();
    Application::Reset();
    Prefs::Close();  // a later start must not flush into this run's file
    // After the objects are gone, so nothing destroyed above writes a global back.
    Globals::ResetAll();
    RegisterCoreTypes();
}

void Engine::Step(float unscaledDeltaTime) {
    World& world = World::Get();
    // A switch asked during the last frame is made as this one begins, so the new scene's objects
    // start, update and place their cameras before anything draws it or reads it between frames.
    if (SceneManager::ProcessPending()) RunHooks(FramePhase::SceneLoaded);
    float dt = unscaledDeltaTime > 0 ? unscaledDeltaTime : 0;
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = dt;
    Time::deltaTime_ = dt * Time::timeScale_;
    Time::time_ += Time::deltaTime_;
    Time::realtime_ += dt;

    RunHooks(FramePhase::Input);
    world.RunStarts();

    EngineState& s = State();
    s.fixedAccumulator += Time::deltaTime_;
    int steps = 0;
    while (s.fixedAccumulator >= Time::fixedDeltaTime_ && steps < kMaxFixedStepsPerFrame) {
        s.fixedAccumulator -= Time::fixedDeltaTime_;
        ++steps;
        Time::inFixedStep_ = true;
        world.RunFixedUpdates();
        RunHooks(FramePhase::FixedStep);
        Time::fixedTime_ += Time::fixedDeltaTime_;
        Time::inFixedStep_ = false;
    }
    if (steps == kMaxFixedStepsPerFrame)
        s.fixedAccumulator = std::fmod(s.fixedAccumulator, Time::fixedDeltaTime_);

    world.RunStarts();
    world.RunUpdates();
    world.RunTimedCalls();
    world.RunRoutines(false);
    RunHooks(FramePhase::AfterUpdate);
    world.RunLateUpdates();
    RunHooks(FramePhase::Render);
    world.RunRoutines(true);
    world.FlushDestroys();
    RunHooks(FramePhase::EndFrame);
    Prefs::Update();
}

void Engine::StepFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) Step(frameTime);
}

void Engine::StepSeconds(float seconds, float frameTime) {
    int frames = static_cast<int>(std::ceil(seconds / frameTime - 1e-4f));
    StepFrames(frames, frameTime);
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    EngineState& s = State();
    int id = s.nextId++;
    std::shared_ptr<const HookList>& slot = s.hooks[static_cast<size_t>(phase)];
    auto list = slot ? std::make_shared<HookList>(*slot) : std::make_shared<HookList>();
    auto at =
        std::upper_bound(list->begin(), list->end(), order, [](int o, const Hook& h) { return o < h.order; });
    list->insert(at, Hook{id, order, std::move(hook)});
    slot = std::move(list);
    return id;
}

void Engine::RemoveHook(int id) {
    for (std::shared_ptr<const HookList>& slot : State().hooks) {
        if (!slot) continue;
        auto found = std::find_if(slot->begin(), slot->end(), [id](const Hook& h) { return h.id == id; });
        if (found == slot->end()) continue;
        auto list = std::make_shared<HookList>(*slot);
        list->erase(list->begin() + (found - slot->begin()));
        slot = std::move(list);
        return;
    }
}

void Engine::SetFocus(bool focused) {
    if (Application::focused_ == focused) return;
    Application::focused_ = focused;
    World::Get().BroadcastFocus(focused);
    if (!focused) Prefs::Save();
}

void Engine::SetPause(bool paused) {
    World::Get().BroadcastPause(paused);
    if (paused) Prefs::Save();
}

void Engine::Shutdown() {
    World::Get().BroadcastQuit();
    Prefs::Save();
}

}  // namespace engine
