/*
 * Checks the shadow that a model casts through a camera and a projector of its own: the light
 * picked per scene, the fit of both to the model's bounds, the disc on the ground, the lightness
 * global and the teardown at switch-off. The tests get a model from the fixture and reach its
 * CharacterShadow through the model's component lookup; the caster-layer test builds a bare object
 * instead. The fit, disc and lightness tests run a frame before they read results, because
 * placement and sending are checked as the work of a frame.
 */
#include <optional>

#include "CharacterFixture.h"
#include "characters/shadow/CharacterShadow.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace {

class CharacterShadowTest : public CharacterTest {
  protected:
    static CharacterShadow* Shadow(AnimControl* model) { return model->GetComponent<CharacterShadow>(); }
};

TEST_F(CharacterShadowTest, TheFakeLightFollowsTheScene) {
    struct Case {
        const char* scene;
        engine::Vector3 position;
        engine::Vector3 euler;
    };
    const Case cases[] = {
        {"OutdoorScene", {57.6f, 21.4f, 74.48f}, {45, 248, 0}},
        {"AntechamberScene", {-3.375f, 2.75f, -2.85f}, {45, 90, 0}},
        {"cj_zouLang03", {0, 6, 0}, {50, 280, 0}},
        {"WareHouseScene", {0, 0, 0}, {0, 0, 0}},  // no light of its own: along the world's forward axis
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadScene(c.scene, 1);
        CharacterShadow* shadow = Shadow(Model());
        engine::Transform* light = shadow->lightTrans.Get();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->gameObject()->name(), "FakeLightTrs");
        EXPECT_LT(engine::Vector3::Distance(light->position(), c.position), 1e-3f);
        // The expected Euler angles become a rotation first, so the check compares orientations
        // and does not depend on which set of angles describes them.
        EXPECT_LT(engine::Quaternion::Angle(light->rotation(), engine::Quaternion::Euler(c.euler)), 0.01f);
    }
}

TEST_F(CharacterShadowTest, CameraAndProjectorFitTheCharacterAfterEachFrame) {
    LoadScene("DormitoryScene", 1);
    AnimControl* model = Model("Model/Police_1");
    // Moved off the origin on both ground axes, so a projector left at the world's origin would
    // fail the position check below.
    model->transform()->SetPosition({2, 0, 3});
    CharacterShadow* shadow = Shadow(model);
    Frame();
    engine::Camera* camera = shadow->GetShadowCamera();
    engine::Projector* projector = shadow->GetProjector();
    ASSERT_TRUE(camera && projector);
    EXPECT_EQ(shadow->GetShadowmap()->width(), 512);
    EXPECT_EQ(shadow->GetShadowmap()->format(), "ARGB1555");
    EXPECT_EQ(camera->targetTexture(), shadow->GetShadowmap());
    EXPECT_NE(camera->replacementShader(), nullptr);
    EXPECT_EQ(camera->cullingMask(), shadow->shadowCasterLayer);
    EXPECT_FALSE(projector->Receives(10));  // characters do not receive their own shadows
    EXPECT_TRUE(projector->Receives(8));

    // Rebuilds the box the shadow has to cover: the model's own render first, then grown by the
    // bounds of every child renderer.
    engine::Bounds all = model->render->bounds();
    for (auto* r : model->gameObject()->GetComponentsInChildren<engine::Renderer>())
        all.Encapsulate(r->bounds());
    const engine::Vector3 size = all.size() * 1.5f;
    // The largest side of the box after the 1.5 margin drives every size below. A box of 0.6 x 1.8
    // x 0.4 becomes 0.9 x 2.7 x 0.6, so c is 2.7.
    const float c = std::max({size.x, size.y, size.z});
    EXPECT_LT(engine::Vector3::Distance(projector->transform()->position(), all.center), 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(projector->transform()->rotation(), shadow->lightTrans->rotation()),
              0.01f);
    EXPECT_NEAR(camera->orthographicSize(), c, 1e-3f);
    // The depth range is symmetric about the camera, so the near plane is negative and takes in
    // what lies behind the camera's own position. With c = 2.7 it runs from -2.7 to 2.7.
    EXPECT_NEAR(camera->nearClipPlane(), -c, 1e-3f);
    EXPECT_NEAR(camera->farClipPlane(), c, 1e-3f);
    // The projector's range starts a fifth of c behind it and is 10 deep whatever the size: with c
    // = 2.7 it runs from -0.54 to 9.46.
    EXPECT_NEAR(projector->nearClipPlane, -0.2f * c, 1e-3f);
    EXPECT_NEAR(projector->farClipPlane, 10 - 0.2f * c, 1e-3f);

    // With every mesh gone the last placement stays.
    for (auto* r : model->gameObject()->GetComponentsInChildren<engine::Renderer>())
        engine::World::Get().Destroy(r->gameObject());
    Frame();
    // Read only after the frame that follows the destruction, so the later comparison starts from
    // the settled placement. The model then moves well away, and a projector that still followed
    // it would show a different position.
    const engine::Vector3 placed = projector->transform()->position();
    model->transform()->SetPosition({-5, 0, 0});
    Frames(2);
    EXPECT_EQ(projector->transform()->position(), placed);
}

TEST_F(CharacterShadowTest, TheDiscLiesUnderTheFeet) {
    struct Case {
        const char* scene;
        engine::Vector3 feet;  // a born point, clear of props
    };
    const Case cases[] = {
        {"ArchivesScene", {-14, 0, 0}},  // level 9's start
        {"OutdoorScene", {-16, 0, 0}},   // the yard
        {"AntechamberScene", {-10, 0, 0}},
        {"WareHouseScene", {0, 0, -8}},  // a level light: straight below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        LoadScene(c.scene, 1);
        AnimControl* model = Model("Model/Police_1");
        model->transform()->SetPosition(c.feet);
        Frame();
        const std::optional<engine::ShadowDisc> disc = Shadow(model)->GetProjector()->GroundDisc();
        ASSERT_TRUE(disc.has_value());
        EXPECT_NEAR(disc->centre.y, c.feet.y, 0.05f);
        // Only the offset over the ground counts here; the height has its own check above.
        engine::Vector3 off = c.feet - disc->centre;
        off.y = 0;
        EXPECT_LT(off.magnitude(), disc->radius * 0.5f);
        // The feet lie inside the disc.
        const engine::Vector3 across(-disc->along.z, 0, disc->along.x);
        // Inside test for an ellipse: the offset is split along the disc's long axis and across
        // it, and each part is divided by the reach in that direction. With radius 0.5 and stretch
        // 1.4, an offset of 0.35 along the axis gives u = 0.5 and v = 0, and the sum of squares
        // 0.25 is inside.
        const float u = engine::Vector3::Dot(off, disc->along) / (disc->radius * disc->stretch);
        const float v = engine::Vector3::Dot(off, across) / disc->radius;
        EXPECT_LT(u * u + v * v, 1.0f);
    }
}

TEST_F(CharacterShadowTest, LightnessIsClampedAndSentOnlyWhenItChanges) {
    CharacterShadow* shadow = Shadow(Model());
    Frame();
    EXPECT_EQ(engine::Shader::GetGlobalColor("_ShadowLightness"), engine::Color(0.3f, 0.3f, 0.3f, 0));
    shadow->lightNess = 1.5f;
    Frame();
    // The clamped value is written back to the field, not only to the colour that is sent.
    EXPECT_FLOAT_EQ(shadow->lightNess, 1.0f);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_ShadowLightness"), engine::Color(1, 1, 1, 0));
    // Overwrites the global from outside. If the component sent its value each frame, the clear
    // colour would be gone after the next three; it stays because lightNess has not changed.
    engine::Shader::SetGlobalColor("_ShadowLightness", engine::Color::clear());
    Frames(3);
    EXPECT_EQ(engine::Shader::GetGlobalColor("_ShadowLightness"), engine::Color::clear());
}

TEST_F(CharacterShadowTest, WithoutCasterLayersItSwitchesItselfOffAtEveryEnable) {
    engine::LogCapture log;
    auto* go = engine::GameObject::Create("Loner");
    // Kept inactive while the component is added, so its first enable comes with SetActive(true)
    // below, inside the log capture.
    go->SetActive(false);
    auto* shadow = go->AddComponent<CharacterShadow>();
    go->SetActive(true);
    EXPECT_FALSE(shadow->enabled());
    EXPECT_EQ(log.Count(CharacterShadow::NO_CASTER_LOG), 1);
    // A second enable has to run the same check again, which the count going from 1 to 2 shows.
    shadow->SetEnabled(true);
    EXPECT_EQ(log.Count(CharacterShadow::NO_CASTER_LOG), 2);
    EXPECT_EQ(shadow->GetProjector(), nullptr);
}

TEST_F(CharacterShadowTest, SwitchingOffRemovesWhatItMadeAndKeepsTheFigureWhole) {
    AnimControl* model = Model();
    CharacterShadow* shadow = Shadow(model);
    Frame();
    engine::Transform* holder = shadow->GetProjector()->transform();
    // The handle can still be asked after the object is destroyed, when the raw holder pointer may
    // no longer be used.
    engine::Handle<engine::Transform> kept(holder);
    const int children = model->transform()->childCount();
    model->gameObject()->SetActive(false);
    // Right after the switch-off the holder still exists but is inactive; it is gone only after
    // the next frame, where the handle turns false.
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_EQ(shadow->GetShadowCamera(), nullptr);
    EXPECT_EQ(shadow->GetShadowmap(), nullptr);
    EXPECT_EQ(model->transform()->childCount(), children);  // a pooled body keeps its bones
    Frame();
    EXPECT_FALSE(kept);
    model->gameObject()->SetActive(true);
    Frame();
    EXPECT_NE(shadow->GetProjector(), nullptr);
    // Switching on again must also refill the list of renderers, not only make a new projector.
    EXPECT_FALSE(shadow->mRenderList.empty());
}

}  // namespace
