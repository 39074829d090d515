// Frame rate and peak memory of the window: 200 primitives under a 300-widget screen.
// Run under a display (or `xvfb-run -a build/release/bench/bench_window`); prints figures.
// BENCH_MULTISAMPLE=0 draws without multisampling and BENCH_MULTISAMPLE=1 with it on any renderer, for
// the cost of it side by side (unset: as the game does, none on a software renderer).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Game.h"
#include "engine/app/WindowFrontEnd.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

// Installs the modules and the resource root, opens the window, builds the scene, then times one
// run of 300 frames. Scene building falls outside the timed span but counts towards the peak
// memory.
int main() {
    engine::Log::SetEcho(false);
    engine::Engine::Reset();
    cellblock::InstallModules();
    engine::Resources::SetRoot(CELLBLOCK_RESOURCES);
    engine::WindowOptions options;
    // When the variable is unset the default in WindowOptions stands. Text that atoi cannot read
    // gives 0 and so turns multisampling off.
    const char* multisample = std::getenv("BENCH_MULTISAMPLE");
    if (multisample)
        options.multisample =
            std::atoi(multisample) != 0 ? engine::Multisampling::on : engine::Multisampling::off;
    std::string why;
    if (!engine::WindowFrontEnd::Open(options, &why)) {
        std::printf("bench_window: no window (%s); run it under a display or xvfb-run\n", why.c_str());
        // Exits with 0, so a machine without a display does not count as a failed run.
        return 0;
    }
    cellblock::InstallWindowDrawing();

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 12, -30});
    cam->transform()->SetEulerAngles({20, 0, 0});
    cam->AddComponent<engine::Camera>();
    const char* shapes[] = {"box", "sphere", "capsule", "cylinder"};
    // BENCH_PRIMS and BENCH_WIDGETS replace the default counts; text that is not a number gives 0,
    // which leaves that part of the scene empty.
    int primitives = std::getenv("BENCH_PRIMS") ? std::atoi(std::getenv("BENCH_PRIMS")) : 200;
    int widgets = std::getenv("BENCH_WIDGETS") ? std::atoi(std::getenv("BENCH_WIDGETS")) : 300;
    for (int i = 0; i < primitives; ++i) {
        engine::GameObject* go = engine::GameObject::Create("P" + std::to_string(i));
        // Twenty to a row, 2 units apart, with x from -20 to 18 and a new row every 2 units of z.
        // Primitive 45 stands at x (5 - 10) * 2 = -10 and z 2 * 2 = 4.
        go->transform()->SetPosition(
            {static_cast<float>(i % 20 - 10) * 2, 0.5f, static_cast<float>(i / 20) * 2});
        go->AddComponent<engine::MeshFilter>()->SetShape(shapes[i % 4]);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        // Each primitive gets a material of its own, since each has its own colour. Red rises from
        // 0.3 to about 0.9 at i = 199 and would pass 1 from i = 234 on.
        auto m = std::make_shared<engine::Material>();
        m->SetColor(engine::Color(0.3f + 0.003f * i, 0.5f, 0.7f));
        r->SetSharedMaterial(m);
    }
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    root->SetLayer(13);
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::UIPanel>();
    for (int i = 0; i < widgets; ++i) {
        engine::GameObject* w = engine::GameObject::Create("W" + std::to_string(i));
        w->transform()->SetParent(root->transform(), false);
        // Twenty columns 38 apart from x -380, rows 30 apart from y -220; 300 widgets fill 15
        // rows, up to y 200. A 34 by 24 sprite leaves gaps of 4 and 6.
        w->transform()->SetLocalPosition(
            {static_cast<float>(i % 20) * 38 - 380, static_cast<float>(i / 20) * 30 - 220, 0});
        if (i % 2 == 0) {
            auto* s = w->AddComponent<engine::UISprite>();
            s->SetDimensions(34, 24);
        } else {
            w->AddComponent<engine::UILabel>()->SetText("W" + std::to_string(i));
        }
    }
    engine::WindowOptions run = options;
    // The frame rate and frame time printed below divide by the same 300, so the numbers have to
    // change together.
    run.maxFrames = 300;
    // A steady clock does not jump when the system time is adjusted during the run.
    auto start = std::chrono::steady_clock::now();
    engine::WindowFrontEnd::Run(run, nullptr);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A run of 5 seconds prints 300 / 5 = 60.0 frames a second and 1000 * 5 / 300 = 16.67 ms a
    // frame.
    std::printf(
        "window, 200 primitives under 300 widgets, multisampling %s: %.1f frames a second, %.2f ms a frame "
        "(goal 60 a second; vsync may cap it)\n",
        options.multisample == engine::Multisampling::on    ? "asked"
        : options.multisample == engine::Multisampling::off ? "off"
                                                            : "unless the renderer is software",
        300 / seconds, 1000 * seconds / 300);
    // On Linux ru_maxrss is in kilobytes, hence the division by 1024. It is the peak of the whole
    // process, start-up included.
    std::printf("peak memory: %.1f MB (goal < 150 MB)\n", usage.ru_maxrss / 1024.0);
    engine::WindowFrontEnd::Close();
    engine::Engine::Reset();
    return 0;
}
