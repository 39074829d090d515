#include "app/ViewCheck.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "characters/camera/CameraFollow.h"
#include "characters/camera/ThirdPersonFollow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Probes.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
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

enum Fault { kHidden = 1, kSlab = 2, kClose = 4 };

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

// What the camera's wall test meets, less the sports court's chain link, which hides nothing. Cell
// bars seen from close by stand as thick as a wall.
int LayerMask() {
    int mask = CommonData::g_layerNoNpcAndCharacter;
    if (mask == 0) mask = ~((1 << Layer::CHARACTER) | (1 << Layer::NPC));
    return mask & ~(1 << Layer::SPORTSFACILITY_TRANSPANRENTFENCE);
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
