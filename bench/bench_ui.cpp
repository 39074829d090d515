// Costs of the widget toolkit: a frame of a 500-widget screen with 20 running tweens and one touch
// dispatched (goal: under 0.5 ms), and the reposition of a 200-cell grid inside a scroll view (goal:
// under 0.2 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITouchCollider.h"

namespace {

using namespace engine;

// Both benchmarks start here with a reset engine and a fixed 1280 by 768 screen, so a figure does
// not depend on what the previous benchmark left behind. Log echo is turned off to keep console
// output out of the timings.
GameObject* FreshRoot() {
    Log::SetEcho(false);
    Engine::Reset();
    UIModule::Install();
    Screen::SetSize(1280, 768);
    GameObject* root = GameObject::Create("UIRoot");
    root->AddComponent<UIRoot>();
    root->AddComponent<UIPanel>();
    return root;
}

// A cell: a touchable sprite with a label and an icon, 3 widgets.
GameObject* Cell(GameObject* parent, const std::string& name, Vector3 at, int depth) {
    // The label and the icon sit one depth above the sprite that holds them, so callers should
    // leave depth + 1 free for each cell they add at a given depth.
    auto* bg = UITools::AddWidget<UISprite>(parent, depth, name);
    bg->SetDimensions(180, 56);
    bg->transform()->SetLocalPosition(at);
    UITouchCollider::AddTo(bg->gameObject());
    auto* label = UITools::AddWidget<UILabel>(bg->gameObject(), depth + 1, "Label");
    label->SetText("[ffae51]" + name + "[-]");
    auto* icon = UITools::AddWidget<UISprite>(bg->gameObject(), depth + 1, "Icon");
    icon->SetDimensions(40, 40);
    icon->transform()->SetLocalPosition({-60, 0, 0});
    return bg->gameObject();
}

// 5 panels of 100 widgets (33 cells plus a background), 20 of the cells moving, one finger that
// presses, drags and lifts in turn.
void BM_FrameOf500Widgets(benchmark::State& state) {
    GameObject* root = FreshRoot();
    int widgets = 0, tweens = 0;
    for (int p = 0; p < 5; ++p) {
        GameObject* group = UITools::AddEmptyChild(root, "Panel" + std::to_string(p));
        group->AddComponent<UIPanel>()->SetDepth(p);
        auto* bg = UITools::AddWidget<UISprite>(group, 0, "Background");
        bg->SetDimensions(800, 480);
        ++widgets;
        for (int c = 0; c < 33; ++c) {
            // Four columns 200 apart, from x -300 to 300, and rows 50 apart. Cell 32 lands in
            // column 0 of row 8, at y -200 + 50 * 8 = 200. Cells are 56 high, so neighbouring rows
            // overlap by 6 units.
            GameObject* cell = Cell(group, "Cell" + std::to_string(c),
                                    {-300.0f + 200 * (c % 4), -200.0f + 50 * (c / 4), 0}, 1);
            // The handler does nothing, but gives a click on the cell a listener to reach.
            UIEventListener::Get(cell)->onClick = [](GameObject*) {};
            widgets += 3;
            // Picks cells 0, 8, 16, 24 and 32, five to a panel, so the limit of 20 is reached in
            // the fourth panel and the fifth has no tween.
            if (tweens < 20 && c % 8 == 0) {
                auto* t = cell->AddComponent<TweenPosition>();
                t->from = cell->transform()->localPosition();
                t->to = t->from + Vector3(30, 0, 0);
                // Ping-pong keeps the tweens running however many iterations the benchmark takes;
                // a tween that played once would drop out of the later frames.
                t->SetStyle(UITweener::Style::PingPong);
                ++tweens;
            }
        }
    }
    // Two untimed frames let first-frame set-up happen before the measuring starts.
    Engine::StepFrames(2);
    Vector2 at = UICamera::WorldToScreen({-300, -200, 0});
    long long frame = 0;
    size_t drawn = 0;
    for (auto _ : state) {
        // One gesture takes four frames: pressed at offset 0, moved to 12 and 24, lifted at 36.
        // Finger id 0 is used throughout, so the frames read as a single touch.
        int phase = frame++ % 4;
        TouchPhase tp = phase == 0 ? TouchPhase::Began : phase == 3 ? TouchPhase::Ended : TouchPhase::Moved;
        Input::BeginFrame();
        Input::SetTouches({{0, tp, at + Vector2(phase * 12.0f, 0), {}}});
        Engine::Step(1.0f / 60.0f);
        // The draw list is built inside the loop because it is part of the cost of a frame; its
        // size also gives the "drawn" counter.
        drawn = UIDrawList::Build().items().size();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["widgets"] = widgets;
    state.counters["tweens"] = tweens;
    state.counters["drawn"] = static_cast<double>(drawn);
    Engine::Reset();
}
BENCHMARK(BM_FrameOf500Widgets)->Unit(benchmark::kMicrosecond);

// Lays out 200 cells (600 widgets) and resets the scroll view over them.
void BM_RepositionGridOf200Cells(benchmark::State& state) {
    GameObject* root = FreshRoot();
    GameObject* view = UITools::AddEmptyChild(root, "View");
    auto* panel = view->AddComponent<UIPanel>();
    panel->SetClipping(UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 400, 300});
    auto* scroll = view->AddComponent<UIScrollView>();
    scroll->movement = UIScrollView::Movement::Vertical;
    GameObject* gridObject = UITools::AddEmptyChild(view, "Grid");
    auto* grid = gridObject->AddComponent<UIGrid>();
    // Two to a line makes 100 lines. The 190 by 60 spacing leaves gaps of 10 and 4 units around a
    // 180 by 56 cell.
    grid->maxPerLine = 2;
    grid->cellWidth = 190;
    grid->cellHeight = 60;
    grid->sorting = UIGrid::Sorting::Alphabetic;
    for (int i = 0; i < 200; ++i) {
        // 37 and 200 share no factor, so k takes each value from 0 to 199 once, in mixed order: 0,
        // 37, 74, 111, 148, 185, 22. Adding 1000 keeps the names at four digits, so alphabetic
        // order equals numeric order and the sort has real work to do.
        int k = (i * 37) % 200;
        GameObject* cell = Cell(gridObject, "Item" + std::to_string(1000 + k), {}, 1);
        cell->AddComponent<UIDragScrollView>();
    }
    Engine::StepFrames(2);
    for (auto _ : state) {
        grid->Reposition();
        // The reset follows the layout so that it works from the cells' new places.
        scroll->ResetPosition();
        benchmark::DoNotOptimize(view->transform()->localPosition());
    }
    state.counters["cells"] = 200;
    Engine::Reset();
}
BENCHMARK(BM_RepositionGridOf200Cells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
