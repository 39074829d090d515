// Layers and mixing transforms: an upper-body clip on a higher layer limited to the spine.
#include "AnimFixture.h"

using engine::WrapMode;

namespace {

class LayerMixingTest : public AnimTest {
  protected:
    void SetUp() override {
        AnimTest::SetUp();
        // "run" puts every bone at x = 1; "shoot" puts every bone at x = 5.
        anim->AddClip(Ramp("run", 10, WrapMode::Loop, {"Hips/Spine", "Hips/Spine/Arm", "Hips/Leg"}, 1, 1));
        anim->AddClip(Ramp("shoot", 10, WrapMode::Loop, {"Hips/Spine", "Hips/Spine/Arm", "Hips/Leg"}, 5, 5));
        anim->state("shoot")->SetLayer(3);
        anim->Play("run");
    }
};

TEST_F(LayerMixingTest, MixingRootLimitsTheUpperLayerToTheSpineAndBelow) {
    struct Case {
        bool recursive;
        float spine, arm, leg;
    };
    for (const Case& c : {Case{true, 5, 5, 1}, Case{false, 5, 1, 1}}) {
        SCOPED_TRACE(c.recursive ? "recursive" : "spine only");
        auto* shoot = anim->state("shoot");
        shoot->RemoveMixingTransform(spine);
        shoot->AddMixingTransform(spine, c.recursive);
        anim->Play("shoot");
        Frames(1);
        EXPECT_TRUE(anim->IsPlaying("run")) << "a higher layer does not stop the run";
        EXPECT_FLOAT_EQ(spine->localPosition().x, c.spine);
        EXPECT_FLOAT_EQ(arm->localPosition().x, c.arm);
        EXPECT_FLOAT_EQ(leg->localPosition().x, c.leg);
    }
    // Without a mixing root the upper layer takes the whole body.
    anim->state("shoot")->RemoveMixingTransform(spine);
    Frames(1);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 5.0f);
}

TEST_F(LayerMixingTest, AnUpperLayerFadingInLeavesTheRestToTheLowerLayer) {
    anim->state("shoot")->AddMixingTransform(spine);
    anim->CrossFade("shoot", 0.5f);  // fades out nothing on layer 0
    Frames(1);
    EXPECT_FLOAT_EQ(arm->localPosition().x, 0.25f * 5 + 0.75f * 1);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 1.0f);
    EXPECT_TRUE(anim->IsPlaying("run"));
    Frames(3);
    EXPECT_FLOAT_EQ(arm->localPosition().x, 5.0f);
}

TEST_F(LayerMixingTest, MovingAStateBackToLayerZeroMakesItReplaceTheRun) {
    auto* shoot = anim->state("shoot");
    shoot->AddMixingTransform(spine);
    anim->Play("shoot");
    Frames(1);
    // End of the mixing: root removed, back to layer 0; playing it now stops the run.
    shoot->RemoveMixingTransform(spine);
    shoot->SetLayer(0);
    anim->Play("shoot");
    Frames(1);
    EXPECT_FALSE(anim->IsPlaying("run"));
    EXPECT_FLOAT_EQ(leg->localPosition().x, 5.0f);
}

}  // namespace
