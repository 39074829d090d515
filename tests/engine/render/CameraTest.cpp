// Camera conversions: world, viewport and screen round trips, rays through screen points, the
// projection matrix agreeing with them, and which camera is the main one.
#include "RenderFixture.h"
#include "engine/core/World.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderTexture.h"

using engine::Vector3;

namespace {

// Checks the camera's conversions first against each other, by sending points out and back under
// several setups, and then against fixed pixel values and the matrices. The pixel values rest on
// the fixture's 800 by 600 screen, until a target texture takes its place. The last test changes
// tags, depths and active states step by step, so its expectations depend on the order of the
// lines.
class CameraTest : public RenderTest {};

// Compares axis by axis, so a failure shows which coordinate is off; eps bounds each axis, not the
// distance.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, WorldScreenRoundTripsAndRaysThroughTheScreenPoint) {
    struct Setup {
        const char* what;
        bool ortho;
        engine::Rect rect;
        Vector3 euler;
    };
    // Rects are x, y, width and height as fractions of the screen: the last one starts at pixel
    // (400, 150) and spans 400 by 300.
    const Setup setups[] = {
        {"perspective", false, {0, 0, 1, 1}, {15, 30, 0}},
        {"orthographic", true, {0, 0, 1, 1}, {90, 0, 0}},
        {"perspective in a viewport", false, {0.5f, 0.25f, 0.5f, 0.5f}, {0, -45, 10}},
    };
    const Vector3 points[] = {{0, 0, 10}, {3, -2, 7}, {-4, 5, 20}, {1, 1, 1}};
    for (const auto& s : setups) {
        SCOPED_TRACE(s.what);
        engine::Engine::Reset();
        engine::RenderModule::Install();
        engine::Camera* cam = MakeCamera("cam", {1, 2, -3}, s.euler);
        cam->SetOrthographic(s.ortho);
        cam->SetRect(s.rect);
        // The points are in camera space with positive z, so each lies in front of the camera and
        // its z is the depth expected back.
        for (const Vector3& local : points) {
            const Vector3 world = cam->transform()->TransformPoint(local);
            const Vector3 screen = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3) << "z is the depth in front of the camera";
            ExpectNear(cam->ScreenToWorldPoint(screen), world);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world);
            const engine::Ray ray = cam->ScreenPointToRay(screen);
            const Vector3 toPoint = world - ray.origin;
            // The cross product also vanishes for opposite vectors, so the dot product below is
            // needed to reject a ray pointing backwards.
            EXPECT_NEAR(Vector3::Cross(ray.direction, toPoint.normalized()).magnitude(), 0, 1e-3)
                << "the ray passes through the point";
            EXPECT_GT(Vector3::Dot(ray.direction, toPoint), 0);
            // Rays start on the near plane, not at the camera's position.
            EXPECT_NEAR(cam->transform()->InverseTransformPoint(ray.origin).z, cam->nearClipPlane(), 1e-3);
        }
    }
}

TEST_F(CameraTest, ScreenPixelsFollowTheViewportAndTheProjectionMatrixAgrees) {
    engine::Camera* cam = MakeCamera("cam", {0, 0, 0});
    cam->SetRect({0.5f, 0, 0.5f, 1});
    cam->SetFieldOfView(90);
    EXPECT_FLOAT_EQ(cam->aspect(), 400.0f / 600.0f);
    // The viewport's middle: 400 + 400 / 2 across and 600 / 2 up, with the depth passed through as
    // z.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {600, 300, 5});
    // At depth 5 with a 90 degree view the top edge is 5 up.
    ExpectNear(cam->WorldToScreenPoint({0, 5, 5}), {600, 600, 5});
    engine::Vector4 clip =
        cam->projectionMatrix() * cam->worldToCameraMatrix() * engine::Vector4(Vector3(1, 2, 5), 1);
    Vector3 vp = cam->WorldToViewportPoint({1, 2, 5});
    // Dividing by w gives -1..1, which is then mapped to the viewport's 0..1. For y, 2 / 5 = 0.4
    // becomes 0.7; for x, the half width at depth 5 is 5 * 2 / 3, so 0.3 becomes 0.65.
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, vp.x, 1e-4);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, vp.y, 1e-4);

    cam->SetTargetTexture(engine::RenderTexture::Create("minimap", 256, 128));
    // The rect still applies to the target: half of 256 across, all of 128 up.
    EXPECT_FLOAT_EQ(cam->pixelRect().width, 128.0f) << "a target's size replaces the screen's";
    EXPECT_FLOAT_EQ(cam->pixelRect().height, 128.0f);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOneAndCamerasSortByDepth) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera* ui = MakeCamera("ui", {0, 0, 0});
    ui->SetDepth(10);
    engine::Camera* first = MakeCamera("first", {0, 0, 0});
    first->gameObject()->SetTag("MainCamera");
    first->SetDepth(-1);
    engine::Camera* second = MakeCamera("second", {0, 0, 0});
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), second);
    first->SetEnabled(true);
    // Lowest depth comes first, so ui is last although it was made first.
    EXPECT_EQ(engine::Camera::allCameras(), (std::vector<engine::Camera*>{first, second, ui}));
    second->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Camera::allCameras(), (std::vector<engine::Camera*>{first, ui}));
    engine::World::Get().DestroyImmediate(first->gameObject());
    // Nothing qualifies now: first is destroyed, second's object is inactive and ui has no tag.
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
