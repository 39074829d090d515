// Line renderers, debug lines, projectors, named render targets and skinned bounds.
#include <memory>

#include "RenderFixture.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/GUITexture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"

using engine::Vector3;

namespace {

class SmallPartsTest : public RenderTest {};

TEST_F(SmallPartsTest, LineBoundsCoverThePointsInWorldOrLocalSpace) {
    auto* go = engine::GameObject::Create("line");
    // The object stands far from its points, so the centre tells which space was used: 0 for
    // world, 100 for local.
    go->transform()->SetPosition({100, 0, 0});
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 0, 10});
    line->SetWidth(0.5f, 0.5f);
    EXPECT_NEAR(line->bounds().center.x, 0, 1e-5);
    // Half the width is added around the points: 10 + 0.5 / 2 = 10.25.
    EXPECT_NEAR(line->bounds().max().z, 10.25f, 1e-5);
    line->useWorldSpace = false;
    EXPECT_NEAR(line->bounds().center.x, 100, 1e-5);
    engine::LogCapture log;
    // With two positions the indices are 0 and 1; one past them is logged and does not grow the
    // line.
    line->SetPosition(5, {1, 1, 1});
    EXPECT_TRUE(log.Contains("LineRenderer on line: no position 5 of 2"));
}

TEST_F(SmallPartsTest, AScreenPictureSitsAtItsViewportAnchorMovedByItsInsetWhileEnabled) {
    auto* go = engine::GameObject::Create("picture");
    go->transform()->SetPosition({0.5f, 0.25f, 0});
    auto* picture = go->AddComponent<engine::GUITexture>();
    picture->pixelInset = {-100, 10, 200, 50};
    // The anchor is 0.5 * 1280 = 640 and 0.25 * 768 = 192. The inset moves it to 640 - 100 = 540
    // and 192 + 10 = 202, and its width and height are taken as they are.
    const engine::Rect r = picture->GetScreenRect(1280, 768);
    EXPECT_FLOAT_EQ(r.x, 540);
    EXPECT_FLOAT_EQ(r.y, 202);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 50);
    EXPECT_EQ(engine::GUITexture::live().items().size(), 1u);
    go->SetActive(false);
    EXPECT_TRUE(engine::GUITexture::live().items().empty());
}

TEST_F(SmallPartsTest, DebugLinesLastTheirTimeAndAtLeastTheirFrame) {
    engine::DebugDraw::Line({0, 0, 0}, {1, 0, 0});
    // At 1/60 second a frame, 0.05 seconds is about three frames. This line outlasts the first
    // frame, which ends the one with no time given, and is gone after four.
    engine::DebugDraw::Line({0, 0, 0}, {0, 1, 0}, engine::Color::red(), 0.05f);
    EXPECT_EQ(engine::DebugDraw::lines().size(), 2u);
    Frames(1);
    EXPECT_EQ(engine::DebugDraw::lines().size(), 1u);
    Frames(3);
    EXPECT_TRUE(engine::DebugDraw::lines().empty());
}

TEST_F(SmallPartsTest, ProjectorsIgnoreTheirLayersAndRenderTargetsAreFoundByName) {
    auto* p = engine::GameObject::Create("shadow")->AddComponent<engine::Projector>();
    // One bit for each layer: bit 10 shuts out layer 10 and leaves layer 0 receiving.
    p->ignoreLayers = 1 << 10;
    EXPECT_FALSE(p->Receives(10));
    EXPECT_TRUE(p->Receives(0));
    EXPECT_EQ(engine::Projector::all().size(), 1u);

    // The leading space is part of the name, so lookups have to give it too.
    auto map = engine::RenderTexture::Create(" _Shadowmap", 512, 512, 0, "ARGB1555");
    EXPECT_EQ(engine::RenderTexture::Find(" _Shadowmap"), map);
    auto* cam = MakeCamera("ui", {0, 0, 0});
    // No target of this name was made before; naming it gives the camera one at once, and Find
    // returns the same one.
    cam->SetTargetTextureName("minimap");
    ASSERT_NE(cam->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::Find("minimap"), cam->targetTexture());
    // Releasing takes the name out of the lookup. The shared pointer held here keeps the texture
    // itself alive.
    engine::RenderTexture::Release(" _Shadowmap");
    EXPECT_EQ(engine::RenderTexture::Find(" _Shadowmap"), nullptr);
    EXPECT_EQ(map->format(), "ARGB1555") << "holders keep their copy";
}

TEST_F(SmallPartsTest, SkinnedBoundsFollowTheRootBone) {
    auto* body = engine::GameObject::Create("body")->AddComponent<engine::SkinnedMeshRenderer>();
    auto* hips = engine::GameObject::Create("hips");
    hips->transform()->SetParent(body->transform());
    // The body stays at the origin, so a centre at z = 5 can only come from the bone.
    hips->transform()->SetLocalPosition({0, 0, 5});
    body->rootBone = hips->transform();
    body->SetLocalBoundsSize({1, 2, 1});
    EXPECT_NEAR(body->bounds().center.z, 5, 1e-5);
    EXPECT_NEAR(body->bounds().size().y, 2, 1e-5);
    // The box is kept between reads: a new size or another root bone must still show.
    body->SetLocalBoundsSize({1, 4, 1});
    EXPECT_NEAR(body->bounds().size().y, 4, 1e-5);
    auto* spine = engine::GameObject::Create("spine");
    spine->transform()->SetParent(body->transform());
    spine->transform()->SetLocalPosition({0, 0, -2});
    body->rootBone = spine->transform();
    EXPECT_NEAR(body->bounds().center.z, -2, 1e-5);

    // Without a box of its own it takes the mesh's, as that changes.
    auto* plain = engine::GameObject::Create("plain")->AddComponent<engine::SkinnedMeshRenderer>();
    // With neither a mesh nor a size set, the bounds are empty.
    EXPECT_NEAR(plain->bounds().size().x, 0, 1e-5);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}});
    plain->SetSharedMesh(mesh);
    EXPECT_NEAR(plain->bounds().size().x, 2, 1e-5);
    // Changes the mesh after it was handed over, with no call on the renderer, which has to notice
    // by itself.
    mesh->SetVertices({{0, 0, 0}, {6, 0, 0}});
    EXPECT_NEAR(plain->bounds().size().x, 6, 1e-5);
}

}  // namespace
