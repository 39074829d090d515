// Renderer visibility: inside some enabled camera's frustum, culling mask and layer cull
// distance, judged after the after-frame calls, with calls on each change.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

using engine::Vector3;

namespace {

// Writes down the visibility calls in the order they come, so a test can check their number as
// well as their order.
class VisibilityListener : public engine::Component {
  public:
    std::vector<std::string> calls;
    void OnBecameVisible() override { calls.push_back("visible"); }
    void OnBecameInvisible() override { calls.push_back("invisible"); }
};

// Turns its camera to look the other way in the after-frame calls.
class TurnInLateUpdate : public engine::Component {
  public:
    // Off at first, so a test can have one frame judged with the camera still facing its first
    // way.
    bool turn = false;
    void LateUpdate() override {
        // Sets an absolute angle, so running it again in later frames does not turn the camera
        // further.
        if (turn) transform()->SetEulerAngles({0, 180, 0});
    }
};

class VisibilityTest : public RenderTest {
  protected:
    void SetUp() override {
        // The base has to run first: its reset would otherwise come after the camera was made.
        RenderTest::SetUp();
        cam = MakeCamera("cam", {0, 0, 0});  // looks along +z, far plane 1000
    }
    engine::Camera* cam = nullptr;
};

TEST_F(VisibilityTest, FrustumMaskAndCullDistanceDecide) {
    struct Case {
        const char* what;
        Vector3 position;
        int layer;
        bool visible;
    };
    // Takes every layer but 5.
    cam->SetCullingMask(~(1 << 5));
    // A zero leaves a layer without a distance of its own: at z = 51 layer 11 is still seen while
    // layer 10, limited to 50, is not.
    std::array<float, 32> distances{};
    distances[10] = 50;
    cam->SetLayerCullDistances(distances);
    const Case cases[] = {
        {"ahead", {0, 0, 10}, 0, true},
        {"behind", {0, 0, -10}, 0, false},
        {"far off to the side", {100, 0, 10}, 0, false},
        {"straddling the side plane", {10.5f, 0, 10}, 0, true},  // 60 degree view at 4:3 reaches x = 7.7
        {"beyond the far plane", {0, 0, 1001}, 0, false},
        {"masked layer", {0, 0, 10}, 5, false},
        {"layer within its cull distance", {0, 0, 49}, 10, true},
        {"layer beyond its cull distance", {0, 0, 51}, 10, false},
        {"other layer at that distance", {0, 0, 51}, 11, true},
    };
    std::vector<engine::MeshRenderer*> boxes;
    for (const auto& c : cases) boxes.push_back(MakeBox(c.what, c.position, c.layer));
    // The index follows the order of the cases. Six wide around x = 10.5, the box reaches from 7.5
    // to 13.5, so its centre is outside the view and its near edge just inside 7.7. Adding a case
    // before it moves the index.
    boxes[3]->transform()->SetLocalScale({6, 1, 1});
    Frames(1);
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->isVisible(), cases[i].visible) << cases[i].what;
}

TEST_F(VisibilityTest, AnyEnabledCameraCountsAndDisabledThingsAreInvisible) {
    engine::MeshRenderer* box = MakeBox("box", {0, 0, -10});
    Frames(1);
    EXPECT_FALSE(box->isVisible());
    engine::Camera* back = MakeCamera("back", {0, 0, 0}, {0, 180, 0});
    Frames(1);
    EXPECT_TRUE(box->isVisible());
    back->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(box->isVisible());
    // The camera is switched on again before the box is switched off, so the box's own state is
    // the one thing left that can hide it.
    back->SetEnabled(true);
    box->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(box->isVisible());
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(box->isVisible());
}

TEST_F(VisibilityTest, EveryCameraThatTakesTheLayerIsAskedEachPass) {
    // The pass remembers which camera saw a renderer and asks it first: the answer must still
    // come from all of them, as cameras, layers and places change.
    engine::Camera* back = MakeCamera("back", {0, 0, 0}, {0, 180, 0});
    // The camera at the back takes layer 3 alone, while the front one keeps its default mask and
    // takes both layers used here.
    back->SetCullingMask(1 << 3);
    engine::MeshRenderer* box = MakeBox("box", {0, 0, 10}, 3);
    struct Step {
        const char* what;
        float z;
        int layer;
        bool frontOn, backOn, visible;
    };
    // The steps build on each other, since the camera remembered from one is asked first in the
    // next. In the second step the front camera is remembered but no longer sees the box, so the
    // back one has to be tried. Changing the order changes what is tested.
    const Step steps[] = {
        {"ahead of the front camera", 10, 3, true, true, true},
        {"moved behind, where only the back camera looks", -10, 3, true, true, true},
        {"behind, on a layer the back camera does not take", -10, 4, true, true, false},
        {"ahead again on that layer", 10, 4, true, true, true},
        {"ahead, the front camera off", 10, 4, false, true, false},
        {"behind on the back camera's layer, now the only camera", -10, 3, false, true, true},
        {"behind, the back camera off and the front one on", -10, 3, true, false, false},
        {"ahead, the front camera alone", 10, 3, true, false, true},
    };
    // All four settings are made before the single frame, so the pass sees them change together.
    for (const Step& s : steps) {
        box->transform()->SetPosition({0, 0, s.z});
        box->gameObject()->SetLayer(s.layer);
        cam->SetEnabled(s.frontOn);
        back->SetEnabled(s.backOn);
        Frames(1);
        EXPECT_EQ(box->isVisible(), s.visible) << s.what;
    }
}

TEST_F(VisibilityTest, APassCostsATestOrTwoARendererHoweverManyCamerasTakeItsLayer) {
    // Each shadowed character has a camera of its own over its meshes, all on one layer: a renderer
    // is found by the camera that saw it before, not tried against the whole crowd's cameras, also
    // after a character before it in the list has gone with its camera.
    cam->SetEnabled(false);
    constexpr int kCrowd = 200;
    std::vector<engine::MeshRenderer*> boxes;
    std::vector<engine::Camera*> shadows;
    for (int i = 0; i < kCrowd; ++i) {
        // The bodies stand 10 apart and each camera sees 2 to either side, so the next body, whose
        // near face is 9.5 away, is out of its view. Each body is therefore seen by its own camera
        // and no other.
        const Vector3 at(10.0f * static_cast<float>(i), 0, 0);
        boxes.push_back(MakeBox("body" + std::to_string(i), at, 10));
        engine::Camera* shadow = MakeCamera("shadow" + std::to_string(i), at + Vector3(0, 0, -5));
        shadow->SetOrthographic(true);
        shadow->SetOrthographicSize(2);
        shadow->SetAspect(1);
        // All the cameras take the bodies' layer, so the mask cannot spare any test.
        shadow->SetCullingMask(1 << 10);
        shadows.push_back(shadow);
    }
    auto seen = [&] {
        int count = 0;
        for (engine::MeshRenderer* box : boxes) count += box->isVisible() ? 1 : 0;
        return count;
    };
    Frames(1);
    EXPECT_EQ(seen(), kCrowd);
    // The limit is 3 * 200 = 600 tests. Trying the cameras from the start of the list for each
    // body would take 1 + 2 + ... + 200 = 20100.
    EXPECT_LE(engine::Renderer::lastPassTests(), static_cast<std::size_t>(3 * kCrowd))
        << "the crowd's first pass: each body comes after the one before, as does its camera";
    Frames(1);
    // Nothing has moved, so the remembered camera answers for each body at the first test.
    EXPECT_LE(engine::Renderer::lastPassTests(), static_cast<std::size_t>(kCrowd));
    // Taking one from near the front shifts the place of nearly all the cameras behind it, the
    // worst case for a remembered place.
    boxes[3]->gameObject()->SetActive(false);
    shadows[3]->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(seen(), kCrowd - 1);
    // Two tests a body: one for the place remembered, which now holds the next camera, and one to
    // find the right camera beside it.
    EXPECT_LE(engine::Renderer::lastPassTests(), static_cast<std::size_t>(2 * kCrowd))
        << "every camera after the one gone stands a place earlier";
    Frames(1);
    // The places were put right in the pass before, so the cost is back to one test a body.
    EXPECT_LE(engine::Renderer::lastPassTests(), static_cast<std::size_t>(kCrowd));
}

TEST_F(VisibilityTest, ChangesCallTheObjectsComponentsOnce) {
    engine::MeshRenderer* box = MakeBox("box", {0, 0, 10});
    auto* listener = box->gameObject()->AddComponent<VisibilityListener>();
    // Three frames in view must give one call, not three; the first comes because a new renderer
    // counts as not visible until a pass has seen it.
    Frames(3);
    box->transform()->SetPosition({0, 0, -10});
    Frames(2);
    box->transform()->SetPosition({0, 0, 10});
    Frames(1);
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST_F(VisibilityTest, JudgedAfterTheAfterFrameCalls) {
    engine::MeshRenderer* box = MakeBox("box", {0, 0, -10});
    auto* turner = cam->gameObject()->AddComponent<TurnInLateUpdate>();
    Frames(1);
    EXPECT_FALSE(box->isVisible());
    turner->turn = true;
    // The box has not moved, so it can only be seen if the pass runs after LateUpdate. Judged
    // earlier, it would show a frame late.
    Frames(1);
    EXPECT_TRUE(box->isVisible()) << "the camera turned in the after-frame calls of this frame";
}

TEST_F(VisibilityTest, BoundsFollowTheHierarchyAndTheMesh) {
    engine::MeshRenderer* box = MakeBox("box", {0, 0, 0});
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    // False keeps the local values, so the box lands on its parent at x = 10 and takes its scale
    // of 2.
    box->transform()->SetParent(parent->transform(), false);
    box->transform()->SetLocalEulerAngles({0, 45, 0});
    engine::Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-4);
    // The doubled box has a half side of 1, and turned by 45 degrees it reaches cos 45 + sin 45 =
    // 1.414 along x. The turn is about y, so the height stays at 1.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4) << "a turned box grows its axis-aligned bounds";
    EXPECT_NEAR(b.extents.y, 1, 1e-4);

    // The box is kept between reads: each change above it, or to its mesh, must still show.
    engine::GameObject* grand = engine::GameObject::Create("grand");
    // The new grandparent is still at the origin, so the bounds must not move until it does.
    parent->transform()->SetParent(grand->transform(), false);
    EXPECT_NEAR(box->bounds().center.x, 10, 1e-4);
    grand->transform()->SetPosition({0, 5, 0});
    EXPECT_NEAR(box->bounds().center.y, 5, 1e-4) << "a grandparent moved";
    parent->transform()->SetLocalScale({4, 4, 4});
    EXPECT_NEAR(box->bounds().extents.y, 2, 1e-4) << "the parent grew";
    // With the local values kept, the box falls back to its own place at 0 and its own half height
    // of 0.5.
    box->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(box->bounds().center.x, 0, 1e-4) << "taken out of the hierarchy";
    EXPECT_NEAR(box->bounds().extents.y, 0.5f, 1e-4);
    // The filter had just a shape until now. The points span 3 in y, hence 1.5, and the turn about
    // y does not alter that.
    box->GetComponent<engine::MeshFilter>()->mesh()->SetVertices({{0, 0, 0}, {0, 3, 0}});
    EXPECT_NEAR(box->bounds().extents.y, 1.5f, 1e-4) << "the mesh changed under it";
}

TEST_F(VisibilityTest, AKeptBoxShowsEveryChangeToTheLocalBox) {
    // Renderers keep their world box while nothing it is made of changes; each change below must
    // still show, on the renderer changed and on one sharing its mesh.
    engine::MeshRenderer* box = MakeBox("box", {0, 0, 0});
    engine::MeshRenderer* twin = MakeBox("twin", {0, 0, 0});
    auto* filter = box->GetComponent<engine::MeshFilter>();
    auto line = std::make_shared<engine::Mesh>();
    line->SetVertices({{-1, 0, 0}, {1, 0, 0}});
    const auto empty = std::make_shared<engine::Mesh>();
    struct Step {
        const char* what;
        std::function<void()> change;
        // Half the expected width of each world box; both objects are unscaled and unturned, so it
        // equals the local half width.
        float halfWidth, twinHalfWidth;
    };
    const Step steps[] = {
        {"unit boxes", [] {}, 0.5f, 0.5f},
        {"another shape", [&] { filter->SetShape("plane"); }, 5, 0.5f},
        {"a mesh instead of the shape", [&] { filter->SetSharedMesh(line); }, 1, 0.5f},
        {"the mesh shared", [&] { twin->GetComponent<engine::MeshFilter>()->SetSharedMesh(line); }, 1, 1},
        {"the shared mesh's box set",
         [&] {
             // A size of 6 set by hand gives 3 for both holders, though the vertices still span 2.
             line->SetBounds(engine::Bounds({0, 0, 0}, {6, 6, 6}));
         },
         3, 3},
        {"the shared mesh's vertices set",
         [&] {
             // New vertices work the box out again and replace the one set by hand: 4 wide, so 2.
             line->SetVertices({{-2, 0, 0}, {2, 0, 0}});
         },
         2, 2},
        {"another mesh copied over the shared one", [&] { *line = *empty; }, 0, 0},
        {"an own copy built into",
         [&] {
             // The filter gets its own copy before the change: 0 to 8 gives a half width of 4,
             // while the twin stays on the emptied shared mesh at 0.
             filter->mesh()->SetVertices({{0, 0, 0}, {8, 0, 0}});
         },
         4, 0},
        {"the mesh taken away", [&] { filter->SetSharedMesh(nullptr); }, 5, 0},
        {"the filter removed",
         [&] {
             // The filter pointer must not be used after this, so the step has to stay last.
             engine::World::Get().Destroy(filter);
             Frames(1);
         },
         0, 0},
    };
    for (const Step& s : steps) {
        // Apart from the last step no frame runs between the change and the reads, so the bounds
        // have to be brought up to date by the read itself.
        s.change();
        EXPECT_NEAR(box->bounds().extents.x, s.halfWidth, 1e-5) << s.what;
        EXPECT_NEAR(twin->bounds().extents.x, s.twinHalfWidth, 1e-5) << s.what;
    }
}

TEST_F(VisibilityTest, ACameraJudgesAgainAfterEachChangeToItOrTheScreen) {
    // A camera keeps its view volume between passes: every change to what makes it must show.
    engine::GameObject* rig = engine::GameObject::Create("rig");
    // The rig stands at the origin, so the camera's view is the same as before until the rig
    // moves.
    cam->transform()->SetParent(rig->transform());
    engine::MeshRenderer* box = MakeBox("box", {6, 0, 10});  // the view reaches x = 7.7 there
    // The box is 10 deep in the view but sqrt(36 + 100) = 11.7 from the camera, so a limit of 11
    // keeps it when measured along the view and drops it when measured as a distance.
    std::array<float, 32> cutOff{};
    cutOff[0] = 11;  // the box is 10 ahead, 11.7 away
    struct Step {
        const char* what;
        std::function<void()> change;
        bool visible;
    };
    // The near side of the box is at x = 5.5. At depth 10 the view reaches 10 * tan 30 * 4/3 =
    // 7.7, at 30 degrees only 3.6, and on the tall screen 5.8 * 0.75 = 4.3. Most changes are
    // undone by the next step, so a stale view fails one or the other.
    const Step steps[] = {
        {"in view", [] {}, true},
        {"a narrower view", [&] { cam->SetFieldOfView(30); }, false},
        {"the view widened again", [&] { cam->SetFieldOfView(60); }, true},
        {"the screen turned tall", [] { engine::Screen::SetSize(600, 800); }, false},
        {"the screen back", [] { engine::Screen::SetSize(800, 600); }, true},
        {"the far plane pulled in", [&] { cam->SetFarClipPlane(5); }, false},
        {"the far plane back", [&] { cam->SetFarClipPlane(1000); }, true},
        {"the camera's parent moved",
         [&] {
             rig->transform()->SetPosition({20, 0, 0});
         },
         false},
        {"the parent back",
         [&] {
             rig->transform()->SetPosition({0, 0, 0});
         },
         true},
        {"the parent turned",
         [&] {
             // The camera now looks along +x, where the box is 6 ahead and 10 to the side, past
             // the 4.6 the view reaches at that depth.
             rig->transform()->SetEulerAngles({0, 90, 0});
         },
         false},
        {"the camera turned back under it",
         [&] {
             cam->transform()->SetLocalEulerAngles({0, -90, 0});
         },
         true},
        {"its layer masked", [&] { cam->SetCullingMask(~1); }, false},
        {"the mask back", [&] { cam->SetCullingMask(-1); }, true},
        {"a cull distance beyond it along the view", [&] { cam->SetLayerCullDistances(cutOff); }, true},
        {"measured from the camera instead", [&] { cam->SetLayerCullSpherical(true); }, false},
        {"the cull distance gone", [&] { cam->SetLayerCullDistances(std::array<float, 32>{}); }, true},
        {"orthographic and small",
         [&] {
             // The half width is the size times the aspect: 2 * 4/3 = 2.7 misses the box and 10 *
             // 4/3 = 13.3 takes it in. An aspect of 0.5 gives 5, just short of 5.5, and the 100 by
             // 400 texture gives 2.5.
             cam->SetOrthographic(true);
             cam->SetOrthographicSize(2);
         },
         false},
        {"orthographic and large", [&] { cam->SetOrthographicSize(10); }, true},
        {"a set aspect", [&] { cam->SetAspect(0.5f); }, false},
        {"the aspect from the screen again", [&] { cam->ResetAspect(); }, true},
        {"drawing into a tall texture",
         [&] { cam->SetTargetTexture(engine::RenderTexture::Create("tall", 100, 400)); }, false},
        {"the screen again", [&] { cam->SetTargetTexture(nullptr); }, true},
        {"a viewport of nothing",
         [&] {
             // An empty viewport shows nothing, even though the box is within the view's angles.
             cam->SetRect({0, 0, 0, 0});
         },
         false},
        {"the whole screen",
         [&] {
             cam->SetRect({0, 0, 1, 1});
         },
         true},
    };
    for (const Step& s : steps) {
        s.change();
        Frames(1);
        EXPECT_EQ(box->isVisible(), s.visible) << s.what;
    }
}

TEST_F(VisibilityTest, ABoxShutOutByOnePlaneIsJudgedByAllOfThemNextTime) {
    // The pass tries first the plane that shut a box out last time; the others still count.
    engine::MeshRenderer* box = MakeBox("box", {0, 0, 10});
    // Neighbouring places fail on different planes: the first lies past the far plane, the second
    // is near enough but off to the left. Places in view stand between them to show that a
    // remembered plane does not keep a box out.
    const std::pair<Vector3, bool> places[] = {
        {{0, 0, 1005}, false}, {{-50, 0, 10}, false}, {{0, 0, 10}, true},   {{50, 0, 10}, false},
        {{0, 50, 10}, false},  {{0, -50, 10}, false}, {{0, 0, -10}, false}, {{0, 0, 500}, true},
    };
    for (const auto& [place, visible] : places) {
        box->transform()->SetPosition(place);
        Frames(1);
        EXPECT_EQ(box->isVisible(), visible) << place.x << ", " << place.y << ", " << place.z;
    }
}

TEST_F(VisibilityTest, EachOfThreeCamerasLookingApartCanBeTheOneThatSees) {
    // Whichever camera saw the box last is asked first: the rest must still be asked, each once.
    MakeCamera("back", {0, 0, 0}, {0, 180, 0});
    MakeCamera("left", {0, 0, 0}, {0, -90, 0});
    engine::MeshRenderer* box = MakeBox("box", {0, 0, 10});
    // Each view reaches about 38 degrees to either side and the cameras look 90 or 180 degrees
    // apart, so no two see the same place. The one above is 50 up and seen by none.
    const Vector3 ahead{0, 0, 10}, behind{0, 0, -10}, left{-10, 0, 0}, above{0, 50, 0};
    // The order moves the box between cameras in several ways and once out of all views, so the
    // remembered camera is often the wrong one and sometimes has no successor.
    for (const Vector3& place : {ahead, behind, left, ahead, left, behind, above, left, ahead}) {
        box->transform()->SetPosition(place);
        Frames(1);
        EXPECT_EQ(box->isVisible(), place.y == 0) << place.x << ", " << place.y << ", " << place.z;
    }
}

TEST_F(VisibilityTest, BeyondSixtyFourCamerasTheLastStillCounts) {
    // With the fixture's camera this makes 70 looking ahead, and the one that sees the box comes
    // as the 71st. All of them take its layer, so the last has to be reached past the others.
    for (int i = 0; i < 69; ++i) MakeCamera("ahead " + std::to_string(i), {0, 0, 0});
    engine::Camera* back = MakeCamera("back", {0, 0, 0}, {0, 180, 0});
    back->SetCullingMask(1 << 3);
    engine::MeshRenderer* box = MakeBox("box", {0, 0, -10}, 3);
    Frames(1);
    EXPECT_TRUE(box->isVisible());
    // The other 70 still take the layer but face away, so the box can only have been seen by the
    // last.
    back->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(box->isVisible());
}

}  // namespace
