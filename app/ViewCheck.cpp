#include "app/ViewCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/FigureRays.h"
#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Probes.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "foundation/common/CommonData.h"
#include "foundation/common/Layer.h"

namespace cellblock {
namespace {

using engine::Vector3;

// A head nearer than this fills most of the screen (about 60% of its height at 0.4 m).
constexpr float kCloseHead = 0.5f;
// Points of the player and of the view around him the lines from the camera go to: his head, its
// sides, his shoulders, his hips and the view above him, where what he walks to shows. A wall across
// two of them hides him, or cuts him or the way ahead out of the picture.
struct Aim {
    float up, right;  // metres from his feet, and along the camera's right
};
constexpr Aim kAims[] = {{1.8f, 0},     {1.8f, -0.3f}, {1.8f, 0.3f},  {1.2f, -0.35f}, {1.2f, 0.35f},
                         {1.0f, -0.2f}, {1.0f, 0.2f},  {2.6f, -0.6f}, {2.6f, 0},      {2.6f, 0.6f}};
constexpr int kHiddenAims = 2;
// Rays across the view reach this far: a wall they meet nearer stands across the picture right in
// front of the camera, and this many of the grid's rays cover a quarter of it.
constexpr float kNearReach = 0.6f;
constexpr int kGrid = 4;
constexpr int kSlabHits = 4;
// A finer grid of rays measures how much of the picture the player's own body covers, and how much
// of it a see-through panel between the camera and him hides behind its bars, posts and greying
// pane: over a third of the picture spoils the view as a wall does.
constexpr int kCoverGrid = 9;
constexpr int kCoverHits = kCoverGrid * kCoverGrid / 3 + 1;
constexpr float kNarrowest = 4.0f / 3.0f;  // the narrowest screen the game fits
constexpr float kGreyingPane = 0.4f;       // the least opacity of a pane that greys what lies behind
constexpr float kWaist = 1.2f;             // metres up: where a panel stands before or beyond him
// From farther from his head his body (1.9 m tall, half a metre across) covers well under a third of
// the picture (under a fifth at 1 m), so its rays are spared.
constexpr float kBodyReach = 1.5f;

enum Fault { kHidden = 1, kSlab = 2, kClose = 4, kBody = 8, kPanel = 16 };

struct Stretch {
    std::string scene;
    long long frame = 0;  // the first
    float seconds = 0;    // of game time
    int faults = 0;
    Vector3 player;  // where he stood at its start
};

struct Check {
    float longest = 1;
    int hook = -1;
    Stretch current;
    bool open = false;
    std::vector<Stretch> found;

    void Close() {
        if (open && current.seconds > longest) found.push_back(current);
        open = false;
    }
};

std::unique_ptr<Check>& Current() {
    static std::unique_ptr<Check> check;
    return check;
}

constexpr int kPanelLayers = (1 << Layer::TRANSPARENT_FENCE) | (1 << Layer::SPORTSFACILITY_TRANSPANRENTFENCE);

// What the camera's wall test meets.
int SolidMask() {
    int mask = CommonData::g_layerNoNpcAndCharacter;
    if (mask == 0) mask = ~((1 << Layer::CHARACTER) | (1 << Layer::NPC));
    return mask;
}

// What hides the player: the wall test's layers less the sports court's chain link, which hides
// nothing. Cell bars seen from close by stand as thick as a wall.
int LayerMask() {
    return SolidMask() & ~(1 << Layer::SPORTSFACILITY_TRANSPANRENTFENCE);
}

// The directions of the camera's picture, from its corners' spread: cheaper than unprojecting each point.
struct Picture {
    Vector3 from, forward, right, up;
    float tanUp, tanRight;
    explicit Picture(engine::Camera& camera) {
        const engine::Transform* t = camera.transform();
        from = t->position();
        forward = t->forward();
        right = t->right();
        up = t->up();
        tanUp = std::tan(camera.fieldOfView() * 0.5f * engine::Mathf::Deg2Rad);
        tanRight = tanUp * camera.aspect();
    }
    // The unit direction through viewport point (x, y).
    Vector3 At(float x, float y) const {
        return (forward + right * ((2 * x - 1) * tanRight) + up * ((2 * y - 1) * tanUp)).normalized();
    }
};

// The see-through panels a frame's rays meet, each gathered once: their bars, posts and rails, and a
// pane dense enough to grey what lies behind it (chain link's; clear glass hides nothing).
class Panels {
  public:
    const FigureRays& Drawn(const engine::Transform& panel) {
        for (auto& [t, parts] : met_)
            if (t == &panel) return parts;
        met_.emplace_back(&panel, FigureRays(panel, kGreyingPane));
        return met_.back().second;
    }

  private:
    std::vector<std::pair<const engine::Transform*, FigureRays>> met_;
};

// How many of a grid of rays across the picture, between viewport x `left` and `right`, meet the
// player's drawn body (when `body` is given), and how many meet what a see-through panel nearer than
// he stands draws (when `panels`): a panel beyond him is only the scene behind.
struct Cover {
    int body = 0, panel = 0;
};
Cover Covered(const Picture& view, const FigureRays* body, Panels* panels, float depth, float left,
              float right) {
    Cover cover;
    engine::RaycastHit hit;
    for (int i = 0; i < kCoverGrid; ++i)
        for (int j = 0; j < kCoverGrid; ++j) {
            const Vector3 dir =
                view.At(left + (right - left) * (i + 0.5f) / kCoverGrid, (j + 0.5f) / kCoverGrid);
            if (body && body->Meets(view.from, dir)) ++cover.body;
            const float along = Vector3::Dot(dir, view.forward);
            // A panel first, then whether a wall stands before it (most rays meet no panel), then
            // whether the ray meets what the panel draws there.
            if (panels && along > 0 &&
                engine::Physics::Raycast(view.from, dir, hit, depth / along, kPanelLayers,
                                         engine::QueryTriggerInteraction::Ignore) &&
                !engine::Physics::Raycast(view.from, dir, hit.distance, SolidMask() & ~kPanelLayers,
                                          engine::QueryTriggerInteraction::Ignore) &&
                panels->Drawn(*hit.transform()).Meets(view.from, dir))
                ++cover.panel;
        }
    return cover;
}

// What spoils the orbit camera's view this frame (a sum of Fault), or -1 when it does not trail
// the player or a screen covers it.
int Faults(Vector3& player) {
    CameraFollow* rig = CameraFollow::GetInstance();
    if (!rig || std::string(rig->CurrentDriver()) != "orbit") return -1;
    // A mini-game, a conversation or a pause screen over the level hides the view.
    if (engine::Probes::Read("top_screen").value_or("") != "eu_control_ui") return -1;
    ThirdPersonFollow* orbit = rig->GetThirdPersonFollow();
    if (!orbit || !orbit->isActiveAndEnabled() || orbit->IsInCabinet()) return -1;
    engine::Camera* camera = orbit->GetComponent<engine::Camera>();
    engine::Transform* target = orbit->target.Get();
    if (!camera || !camera->isActiveAndEnabled() || !target) return -1;
    player = target->position();
    const Vector3 from = camera->transform()->position();
    const Vector3 head = player + orbit->headOffset;
    const Vector3 right = camera->transform()->right();
    const int mask = LayerMask();
    int faults = 0;
    engine::RaycastHit hit;
    int hidden = 0;
    for (const Aim& aim : kAims) {
        const Vector3 to = player + Vector3::up() * aim.up + right * aim.right;
        if (engine::Physics::Linecast(from, to, hit, mask, engine::QueryTriggerInteraction::Ignore)) ++hidden;
    }
    if (hidden >= kHiddenAims) faults |= kHidden;

    if (Vector3::Distance(from, head) < kCloseHead) faults |= kClose;
    int near = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const Vector3 at((i + 0.5f) / kGrid, (j + 0.5f) / kGrid, 0);
            const Vector3 dir = camera->ViewportPointToRay(at).direction;
            if (engine::Physics::Raycast(from, dir, hit, kNearReach, mask,
                                         engine::QueryTriggerInteraction::Ignore))
                ++near;
        }
    if (near >= kSlabHits) faults |= kSlab;

    // His body stands in the picture's middle, which the narrowest screen shows at the same height;
    // a panel may stand across any part of the picture.
    const float half = std::min(0.5f, 0.5f * kNarrowest / camera->aspect());
    const Picture view(*camera);
    const float depth = Vector3::Dot(player + Vector3::up() * kWaist - from, view.forward);
    const float corner = Vector3::Dot(view.At(0, 0), view.forward);
    const bool panelsNear =
        depth > 0 && engine::Physics::CheckSphere(from, depth / corner, kPanelLayers,
                                                  engine::QueryTriggerInteraction::Ignore);
    Panels panels;
    if (Vector3::Distance(from, head) < kBodyReach) {
        const FigureRays body(*target);
        if (Covered(view, &body, nullptr, depth, 0.5f - half, 0.5f + half).body >= kCoverHits)
            faults |= kBody;
    }
    if (panelsNear && Covered(view, nullptr, &panels, depth, 0, 1).panel >= kCoverHits) faults |= kPanel;
    return faults;
}

void Step(Check& check) {
    Vector3 player;
    const int faults = Faults(player);
    const float dt = engine::Time::deltaTime();
    if (faults < 0 || faults == 0) {
        check.Close();
        return;
    }
    // A frozen clock (a pause, a conversation's stop) neither ends a stretch nor lengthens it.
    if (dt <= 0) return;
    if (!check.open) {
        engine::Scene* scene = engine::SceneManager::activeScene();
        check.current = Stretch{scene ? scene->name() : "", engine::Time::frameCount(), 0, 0, player};
        check.open = true;
    }
    check.current.seconds += dt;
    check.current.faults |= faults;
}

std::string Words(int faults) {
    std::string text;
    auto add = [&](int bit, const char* word) {
        if (!(faults & bit)) return;
        if (!text.empty()) text += ", ";
        text += word;
    };
    add(kHidden, "wall before him");
    add(kSlab, "wall across the view");
    add(kClose, "camera on the head");
    add(kBody, "his body across the view");
    add(kPanel, "a see-through panel across the view");
    return text;
}

}  // namespace

void InstallViewCheck(float seconds) {
    auto check = std::make_unique<Check>();
    check->longest = seconds;
    Check* c = check.get();
    c->hook = engine::Engine::AddHook(engine::FramePhase::EndFrame, [c] { Step(*c); });
    Current() = std::move(check);
}

void FinishViewCheck() {
    std::unique_ptr<Check>& check = Current();
    if (!check) return;
    engine::Engine::RemoveHook(check->hook);
    check->Close();
    for (const Stretch& s : check->found)
        std::printf("view blocked: %s from frame %lld for %.2f s (%s), player at (%.1f, %.1f, %.1f)\n",
                    s.scene.c_str(), s.frame, static_cast<double>(s.seconds), Words(s.faults).c_str(),
                    static_cast<double>(s.player.x), static_cast<double>(s.player.y),
                    static_cast<double>(s.player.z));
    std::fflush(stdout);
    check.reset();
}

}  // namespace cellblock
