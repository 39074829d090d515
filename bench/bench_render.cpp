// Cost of the visibility pass: 1,000 renderers against two cameras, with became-visible calls
// for what crosses the view edges (goal: under 0.2 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

namespace {

// Times the visibility pass alone: it is called directly, with no engine step around it. A fixed
// grid of renderers is set before a tilted main camera and an orthographic one looking straight
// down. Only the main camera turns between passes, and the number left visible after the last one
// is reported as a counter.
void BM_Visibility1000RenderersTwoCameras(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    engine::RenderModule::Install();
    // Boxes on a 40 x 25 grid around the origin, a few per layer, some under parents.
    engine::GameObject* group = engine::GameObject::Create("group");
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("r" + std::to_string(i));
        go->SetLayer(i % 4 == 0 ? 10 : 0);
        // The false keeps the local placement, and the group is never moved from where it was
        // created, so parented and free boxes share one grid.
        if (i % 3 == 0) go->transform()->SetParent(group->transform(), false);
        // x runs from -40 to 38 and z from -50 to 46: i = 85 is column 5 of row 2, at x = -30, z =
        // -42.
        go->transform()->SetLocalPosition({(i % 40) * 2.0f - 40, 0, (i / 40) * 4.0f - 50});
        go->AddComponent<engine::MeshFilter>()->SetShape(i % 2 ? "box" : "capsule");
        go->AddComponent<engine::MeshRenderer>();
    }
    engine::GameObject* main = engine::GameObject::Create("main");
    main->SetTag("MainCamera");
    main->transform()->SetPosition({0, 10, -60});
    main->transform()->SetEulerAngles({20, 0, 0});
    auto* cam = main->AddComponent<engine::Camera>();
    std::array<float, 32> cull{};
    // Layer 10 holds every fourth renderer, so 250 of them are tested against this shorter
    // distance.
    cull[10] = 50;
    cam->SetLayerCullDistances(cull);
    engine::GameObject* map = engine::GameObject::Create("minimap");
    map->transform()->SetPosition({0, 50, 0});
    map->transform()->SetEulerAngles({90, 0, 0});
    auto* top = map->AddComponent<engine::Camera>();
    top->SetOrthographic(true);
    top->SetOrthographicSize(20);
    top->SetRect({0.75f, 0.75f, 0.25f, 0.25f});
    float yaw = 0;
    for (auto _ : state) {
        yaw += 0.5f;  // the view sweeps, so renderers keep changing
        // The yaw swings 30 degrees to either side, a full swing taking about 251 passes (0.025
        // radians each).
        main->transform()->SetEulerAngles({20, 30 * std::sin(yaw * 0.05f), 0});
        engine::Renderer::UpdateVisibility();
    }
    int visible = 0;
    for (auto* r : engine::Renderer::all()) visible += r->isVisible();
    state.counters["visible"] = visible;
    engine::Engine::Reset();
}
BENCHMARK(BM_Visibility1000RenderersTwoCameras)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
