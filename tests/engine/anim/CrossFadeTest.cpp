// Cross-fades and blends: weights over game time, the faded-out clip stopping, the blended pose.
#include "AnimFixture.h"

using engine::WrapMode;

namespace {

// Checks how fades and blends move clip weights, with two constant clips on one layer. Each test
// starts "low", begins a fade or blend towards "high", steps frames of 0.125 s, then reads
// weights, play flags and sometimes the leg. SetUp adds both clips first, since they are played by
// name.
class CrossFadeTest : public AnimTest {
  protected:
    void SetUp() override {
        AnimTest::SetUp();
        // "low" holds the leg at x = 0, "high" at x = 1, so the pose reads back the weights.
        anim->AddClip(Ramp("low", 10, WrapMode::Loop, {"Hips/Leg"}, 0, 0));
        anim->AddClip(Ramp("high", 10, WrapMode::Loop, {"Hips/Leg"}, 1, 1));
    }
};

TEST_F(CrossFadeTest, WeightsMoveLinearlyOverTheFadeAndTheOldClipStops) {
    anim->Play("low");
    Frames(1);
    anim->CrossFade("high", 0.5f);
    // Each frame moves the weight by 0.125 / 0.5 = 0.25, so the fourth one completes the fade.
    const float expectedHigh[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (float high : expectedHigh) {
        Frames(1);
        SCOPED_TRACE(high);
        EXPECT_FLOAT_EQ(anim->state("high")->weight(), high);
        EXPECT_FLOAT_EQ(leg->localPosition().x, high);
        EXPECT_EQ(anim->IsPlaying("low"), high < 1.0f) << "the old clip plays until faded out";
    }
    EXPECT_FLOAT_EQ(anim->state("low")->weight(), 0.0f);
    EXPECT_FLOAT_EQ(anim->state("low")->time(), 0.0f);
}

TEST_F(CrossFadeTest, FadesRunOnScaledGameTime) {
    anim->Play("low");
    anim->CrossFade("high", 0.5f);
    engine::Time::SetTimeScale(0.5f);
    // Two frames at half scale are 0.125 s of game time, a quarter of the fade; unscaled time
    // would give 0.5.
    Frames(2);
    EXPECT_FLOAT_EQ(anim->state("high")->weight(), 0.25f);
}

TEST_F(CrossFadeTest, ReversingAFadeHalfwayFadesBackFromWhereItIs) {
    anim->Play("low");
    anim->CrossFade("high", 0.5f);
    Frames(2);
    anim->CrossFade("low", 0.5f);  // low is at 0.5 and still playing
    Frames(1);
    // The new fade spreads the remaining 0.5 over its full 0.5 s, so one frame adds 0.125, not
    // 0.25.
    EXPECT_FLOAT_EQ(anim->state("low")->weight(), 0.625f);
    EXPECT_FLOAT_EQ(anim->state("high")->weight(), 0.375f);
    Frames(3);
    EXPECT_FALSE(anim->IsPlaying("high"));
    EXPECT_FLOAT_EQ(leg->localPosition().x, 0.0f);
}

TEST_F(CrossFadeTest, ZeroFadeSwitchesAtOnceAndBlendLeavesOthersAlone) {
    anim->Play("low");
    anim->CrossFade("high", 0);
    EXPECT_FALSE(anim->IsPlaying("low"));
    EXPECT_FLOAT_EQ(anim->state("high")->weight(), 1.0f);

    anim->Play("low");
    anim->Blend("high", 0.5f, 0.25f);
    // Two frames cover the whole 0.25 s blend, which ends at its target 0.5; the leg then reads
    // 0.5 / (1 + 0.5).
    Frames(2);
    EXPECT_TRUE(anim->IsPlaying("low"));
    EXPECT_FLOAT_EQ(anim->state("low")->weight(), 1.0f);
    EXPECT_FLOAT_EQ(anim->state("high")->weight(), 0.5f);
    EXPECT_NEAR(leg->localPosition().x, 1.0f / 3.0f, 1e-5) << "weights 1 and 0.5 on one layer normalize";
}

}  // namespace
