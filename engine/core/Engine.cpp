#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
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
#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};

struct EngineState {
    std::vector<Hook> hooks;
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
    // Copy: a hook may add or remove hooks.
    std::vector<Hook> hooks;
    for (auto& h : State().hooks)
        if (h.phase == phase) hooks.push_back(h);
    for (auto& h : hooks) h.fn();
}

}  // namespace

void Engine::RegisterCoreTypes() {
    TypeBuilder<Transform>("Transform");
    Resources::RegisterLoader<Prefab>([](std::string_view path) -> std::shared_ptr<Prefab> {
        auto doc = Resources::LoadJson(path);
        if (!doc) return nullptr;
        return std::make_shared<Prefab>(std::string(path), doc);
    });
}

void Engine::Reset() {
    RunHooks(FramePhase::Reset);
    World::Get().Clear();
    SceneManager::Reset();
    State().hooks.clear();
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
    if (SceneManager::ProcessPending()) RunHooks(FramePhase::SceneLoaded);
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
    s.hooks.push_back({id, phase, order, std::move(hook)});
    std::stable_sort(s.hooks.begin(), s.hooks.end(),
                     [](const Hook& a, const Hook& b) { return a.order < b.order; });
    return id;
}

void Engine::RemoveHook(int id) {
    auto& hooks = State().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; }),
                hooks.end());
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
