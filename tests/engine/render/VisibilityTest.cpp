// Renderer visibility: inside some enabled camera's frustum, culling mask and layer cull
// distance, judged after the after-frame calls, with calls on each change.
#include <cmath>

#include "RenderFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

using engine::Vector3;

namespace {

class VisibilityListener : public engine::Component {
  public:
    std::vector<std::string> calls;
    void OnBecameVisible() override { calls.push_back("visible"); }
    void OnBecameInvisible() override { calls.push_back("invisible"); }
};

// Turns its camera to look the other way in the after-frame calls.
class TurnInLateUpdate : public engine::Component {
  public:
    bool turn = false;
    void LateUpdate() override {
        if (turn) transform()->SetEulerAngles({0, 180, 0});
    }
};

class VisibilityTest : public RenderTest {
  protected:
    void SetUp() override {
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
    cam->SetCullingMask(~(1 << 5));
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
    back->SetCullingMask(1 << 3);
    engine::MeshRenderer* box = MakeBox("box", {0, 0, 10}, 3);
    struct Step {
        const char* what;
        float z;
        int layer;
        bool frontOn, backOn, visible;
    };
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
    for (const Step& s : steps) {
        box->transform()->SetPosition({0, 0, s.z});
        box->gameObject()->SetLayer(s.layer);
        cam->SetEnabled(s.frontOn);
        back->SetEnabled(s.backOn);
        Frames(1);
        EXPECT_EQ(box->isVisible(), s.visible) << s.what;
    }
}

TEST_F(VisibilityTest, ChangesCallTheObjectsComponentsOnce) {
    engine::MeshRenderer* box = MakeBox("box", {0, 0, 10});
    auto* listener = box->gameObject()->AddComponent<VisibilityListener>();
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
    Frames(1);
    EXPECT_TRUE(box->isVisible()) << "the camera turned in the after-frame calls of this frame";
}

TEST_F(VisibilityTest, BoundsFollowTheHierarchyAndTheMesh) {
    engine::MeshRenderer* box = MakeBox("box", {0, 0, 0});
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    box->transform()->SetParent(parent->transform(), false);
    box->transform()->SetLocalEulerAngles({0, 45, 0});
    engine::Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-4);
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4) << "a turned box grows its axis-aligned bounds";
    EXPECT_NEAR(b.extents.y, 1, 1e-4);

    // The box is kept between reads: each change above it, or to its mesh, must still show.
    engine::GameObject* grand = engine::GameObject::Create("grand");
    parent->transform()->SetParent(grand->transform(), false);
    EXPECT_NEAR(box->bounds().center.x, 10, 1e-4);
    grand->transform()->SetPosition({0, 5, 0});
    EXPECT_NEAR(box->bounds().center.y, 5, 1e-4) << "a grandparent moved";
    parent->transform()->SetLocalScale({4, 4, 4});
    EXPECT_NEAR(box->bounds().extents.y, 2, 1e-4) << "the parent grew";
    box->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(box->bounds().center.x, 0, 1e-4) << "taken out of the hierarchy";
    EXPECT_NEAR(box->bounds().extents.y, 0.5f, 1e-4);
    box->GetComponent<engine::MeshFilter>()->mesh()->SetVertices({{0, 0, 0}, {0, 3, 0}});
    EXPECT_NEAR(box->bounds().extents.y, 1.5f, 1e-4) << "the mesh changed under it";
}

}  // namespace
