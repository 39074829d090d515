// The rays the view check sends at the player's body meet each drawn part as it is drawn: a sphere
// or capsule by its round outline, not its box, turned and scaled with its bone, and never a part
// that is hidden, behind the camera or on another layer.
#include <gtest/gtest.h>

#include <string>

#include "app/FigureRays.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"

using engine::Vector3;

namespace {

class FigureRaysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        engine::RenderModule::Install();
        root = engine::GameObject::Create("Player");
        root->SetLayer(10);
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetEcho(true);
    }
    engine::GameObject* Part(const std::string& shape, const Vector3& at, const Vector3& scale,
                             const Vector3& euler = {0, 0, 0}, int layer = 10) {
        engine::GameObject* go = engine::GameObject::Create(shape);
        go->transform()->SetParent(root->transform());
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->transform()->SetEulerAngles(euler);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<engine::MeshFilter>()->SetShape(shape);
        go->AddComponent<engine::MeshRenderer>();
        return go;
    }
    // A ray from 2 m in front along +z, passing (x, y) off the parts' middle at the origin.
    bool Meets(float x, float y) const {
        return cellblock::FigureRays(*root->transform()).Meets({x, y, -2}, {0, 0, 1});
    }
    engine::GameObject* root = nullptr;
};

TEST_F(FigureRaysTest, RoundPartsAreMetByTheirOutlineNotTheirBox) {
    // A head 0.24 across: its box's corner, 0.1 m off each way, lies outside the round outline.
    Part("sphere", {0, 0, 0}, {0.24f, 0.24f, 0.24f});
    EXPECT_TRUE(Meets(0, 0));
    EXPECT_TRUE(Meets(0.11f, 0));
    EXPECT_FALSE(Meets(0.1f, 0.1f));
    EXPECT_FALSE(Meets(0.13f, 0));
}

TEST_F(FigureRaysTest, ACapsuleReachesItsRoundEndsAlongItsTurnedBone) {
    // An arm 0.1 across and 0.4 long, laid along x: it reaches x = 0.2 at its middle only.
    Part("capsule", {0, 0, 0}, {0.1f, 0.2f, 0.1f}, {0, 0, 90});
    EXPECT_TRUE(Meets(0.15f, 0));
    EXPECT_TRUE(Meets(0.19f, 0));
    EXPECT_FALSE(Meets(0.21f, 0));
    EXPECT_FALSE(Meets(0.18f, 0.045f));  // inside the box, outside the rounded end
    EXPECT_FALSE(Meets(0, 0.2f));        // where it would stand upright
}

TEST_F(FigureRaysTest, BoxesHiddenPartsOtherLayersAndWhatLiesBehindTheCamera) {
    Part("box", {0, 0, 0}, {0.4f, 0.3f, 0.2f}, {0, 0, 0});
    EXPECT_TRUE(Meets(0.19f, 0.14f));
    EXPECT_FALSE(Meets(0.21f, 0));
    EXPECT_FALSE(cellblock::FigureRays(*root->transform()).Meets({0, 0, 2}, {0, 0, 1}));  // behind

    engine::GameObject* hidden = Part("sphere", {1, 0, 0}, {0.2f, 0.2f, 0.2f});
    EXPECT_TRUE(Meets(1, 0));
    hidden->SetActive(false);
    EXPECT_FALSE(Meets(1, 0));
    hidden->SetActive(true);
    hidden->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    EXPECT_FALSE(Meets(1, 0));

    Part("sphere", {-1, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 0}, 0);  // a marker over him, not his body
    EXPECT_FALSE(Meets(-1, 0));
}

}  // namespace
