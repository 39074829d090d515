// Screen pixels to UI units and back, at two screen aspects and both root scalings.
#include "UIFixture.h"

using namespace engine;

TEST_F(UITest, ScreenToUIMappingFollowsTheRootScaling) {
    struct Case {
        int width, height;
        UIRoot::Scaling scaling;
        Vector2 topRight;  // UI units of the screen's top right corner
    };
    const Case cases[] = {
        {1280, 768, UIRoot::Scaling::FixedHeight, {400, 240}},       // 5:3, the design
        {1280, 720, UIRoot::Scaling::FixedHeight, {426.667f, 240}},  // 16:9: wider, same height
        {1024, 768, UIRoot::Scaling::FixedHeight, {320, 240}},       // 4:3: the sides are cut
        {1024, 768, UIRoot::Scaling::FitDesign, {400, 300}},         // 4:3: the whole width shows
        {1280, 720, UIRoot::Scaling::FitDesign, {426.667f, 240}},
    };
    auto* uiRoot = root->GetComponent<UIRoot>();
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        uiRoot->SetScaling(c.scaling);
        Vector3 tr = UICamera::ScreenToWorld({static_cast<float>(c.width), static_cast<float>(c.height)});
        Vector3 centre = UICamera::ScreenToWorld({c.width * 0.5f, c.height * 0.5f});
        EXPECT_NEAR(tr.x, c.topRight.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(tr.y, c.topRight.y, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(centre.x, 0, 1e-4f);
        // And back.
        Vector2 back = UICamera::WorldToScreen({100, -50, 0});
        Vector3 again = UICamera::ScreenToWorld(back);
        EXPECT_NEAR(again.x, 100, 1e-3f);
        EXPECT_NEAR(again.y, -50, 1e-3f);
        EXPECT_NEAR(UICamera::ScreenSizeInUnits().y, c.topRight.y * 2, 1e-3f);
    }
}

TEST_F(UITest, CameraMapsIntoItsOwnSpaceAndTouchesLandOnWidgetsAtAnyAspect) {
    // The root made its own camera; a moved camera shifts where the screen centre looks.
    UICamera* camera = UICamera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject(), root);
    Screen::SetSize(1280, 720);
    auto* corner = Sprite(root, "Corner", 400, 200, 40, 40, 1);
    Listen(corner->gameObject());
    // The widget's centre in pixels: (640 + 400 / (480 / 720), 360 + 200 * 1.5).
    Vector2 p = UICamera::WorldToScreen(corner->worldCenter());
    EXPECT_NEAR(p.x, 1240, 1e-3f);
    EXPECT_NEAR(p.y, 660, 1e-3f);
    Tap({400, 200});
    EXPECT_EQ(events.back(), "Corner.click");

    auto* camObject = UITools::AddEmptyChild(root, "Camera");
    auto* other = camObject->AddComponent<UICamera>();
    camObject->transform()->SetLocalPosition({100, 0, 0});
    Vector3 world = other->ScreenToWorldPoint({640, 360});
    EXPECT_NEAR(world.x, 100, 1e-4f);
    EXPECT_NEAR(camObject->transform()->InverseTransformPoint(other->ScreenToWorldPoint({1280, 360})).x,
                426.667f, 1e-3f);
    EXPECT_NEAR(UICamera::ScreenToViewportPoint({320, 720}).x, 0.25f, 1e-6f);
}
