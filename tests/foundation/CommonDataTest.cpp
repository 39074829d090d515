/*
 * Pins down the values, names and log lines that CommonData's static helpers give for known input,
 * including the input they reject. Where a helper reports something, a LogCapture is opened before
 * the call, and its lines are checked along with the result. Init() and ChangeView() leave their
 * results in static fields, which the tests read back and which outlive the test that set them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "foundation/common/CommonData.h"

using engine::Vector3;

class CommonDataTest : public ::testing::Test {
  protected:
    // The fixed seed makes the random draws below come out the same in every run.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Random::InitState(11);
    }
    void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_F(CommonDataTest, BattleDistanceAndRangedRange) {
    // One weapon with its two expected distances and whether each helper logs it as not dealt
    // with.
    struct Case {
        int weapon;
        float battle, range;
        bool battleLogs, rangeLogs;
    };
    // Weapons 201, 209 and 210 get 8 and 20; the others get the fallback 2.2 and 15. The flags
    // show that the helpers know different sets: weapon 0 is logged by the range helper only, 211
    // by neither, and -2, -3 and 999 by both.
    const Case cases[] = {
        {0, 2.2f, 15, false, true},   {-1, 2.2f, 15, false, true},  {-4, 2.2f, 15, false, true},
        {101, 2.2f, 15, false, true}, {104, 2.2f, 15, false, true}, {211, 2.2f, 15, false, false},
        {201, 8, 20, false, false},   {209, 8, 20, false, false},   {210, 8, 20, false, false},
        {-2, 2.2f, 15, true, true},   {-3, 2.2f, 15, true, true},   {999, 2.2f, 15, true, true},
    };
    for (const Case& c : cases) {
        const auto weapon = static_cast<EuWeaponType>(c.weapon);
        // A new capture for each row keeps the counts at 0 or 1 instead of adding up over the
        // table.
        engine::LogCapture log;
        EXPECT_FLOAT_EQ(CommonData::BATTLE_DIS(weapon), c.battle) << c.weapon;
        EXPECT_EQ(log.Count("NOT DEAL WEAPON "), c.battleLogs ? 1 : 0) << c.weapon;
        EXPECT_FLOAT_EQ(CommonData::RangedWeaponAttackRange(weapon), c.range) << c.weapon;
        EXPECT_EQ(log.Count("other weapon type "), c.rangeLogs ? 1 : 0) << c.weapon;
    }
    // The log names the weapon type, or gives its number when it has no name.
    engine::LogCapture log;
    CommonData::BATTLE_DIS(EuWeaponType::eu_pan);
    CommonData::BATTLE_DIS(static_cast<EuWeaponType>(999));
    CommonData::RangedWeaponAttackRange(EuWeaponType::eu_knife);
    // ASSERT stops the test here if lines are lacking, because the checks below index into them.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0],
              std::make_pair(engine::LogLevel::Warning, std::string("NOT DEAL WEAPON eu_pan")));
    EXPECT_EQ(log.Lines()[1].second, "NOT DEAL WEAPON 999");
    // The range helper logs at Info, while the battle distance logs the same kind of gap as a
    // Warning.
    EXPECT_EQ(log.Lines()[2],
              std::make_pair(engine::LogLevel::Info, std::string("other weapon type eu_knife")));
}

TEST_F(CommonDataTest, FormatFloatRoundsForTheTextRecords) {
    const std::pair<float, float> cases[] = {{1.23456f, 1.235f},  {2.0004f, 2.0f}, {-1.23456f, -1.234f},
                                             {0.9996f, 1.0f},     {3.0f, 3.0f},    {-0.0006f, 0.0f},
                                             {12.3449f, 12.345f}, {-7.5f, -7.5f}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(CommonData::FormatFloat(in), out) << in;
    // EXPECT_FLOAT_EQ takes -0 and 0 as equal, so the sign needs a check of its own; a negative
    // zero would be printed as "-0".
    EXPECT_FALSE(std::signbit(CommonData::FormatFloat(-0.0006f)));
    EXPECT_FLOAT_EQ(CommonData::FormatFloat(3e9f), 3e9f);  // beyond the integer range: unchanged
}

TEST_F(CommonDataTest, RandomInOneOfTwoRanges) {
    std::map<int, int> seen;
    // Both ends are included, so the scopes 1 to 2 and 5 to 5 hold three values.
    for (int i = 0; i < 600; ++i) ++seen[CommonData::Randin2Scope(1, 2, 5, 5)];
    ASSERT_EQ(seen.size(), 3u);
    // Each value is as likely as the next, about 200 of 600 draws. Picking a scope first and then
    // a value would give 5 about 300 draws and leave 1 and 2 near 150 each, around the limit.
    for (int v : {1, 2, 5}) EXPECT_GT(seen[v], 150) << v;

    for (int i = 0; i < 200; ++i) {
        float v = CommonData::Randin2Scope(0.5f, 0.502f, 3.0f, 3.001f);
        // Float scopes are drawn in steps of a thousandth, leaving 500 to 502 and 3000 to 3001
        // here. Rounding takes out the float error before the comparison.
        int thousandths = static_cast<int>(std::lround(v * 1000));
        EXPECT_TRUE((thousandths >= 500 && thousandths <= 502) || thousandths == 3000 || thousandths == 3001)
            << v;
    }
    // Scopes as wide as the numbers reach (from a damaged row) still draw within them.
    const int wide =
        CommonData::Randin2Scope(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, 0);
    // The width of this scope, 2^32 - 1, does not fit in an int, so the draw cannot work it out in
    // that type.
    EXPECT_TRUE(wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max());
    const float far = CommonData::Randin2Scope(-1e30f, 1e30f, 0.0f, 0.0f);
    EXPECT_TRUE(far >= -1e30f && far <= 1e30f) << far;
    engine::LogCapture log;
    // The first scope has its minimum above its maximum, which gives 0 and one Error, even though
    // the second scope is valid.
    EXPECT_FLOAT_EQ(CommonData::Randin2Scope(2.0f, 1.0f, 3.0f, 4.0f), 0.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], std::make_pair(engine::LogLevel::Error, std::string("error parameter")));
}

// Angles are in degrees, with y ignored. HorizontalAngle counts from +z towards +x, so +x is 90
// and -x is -90. GetXZEulerAngle gives the signed turn from the first vector to the second: +z to
// +x is 90, +x to +z is -90. DisSquare takes no root: 9 + 16 + 0 = 25.
TEST_F(CommonDataTest, AnglesAndDistances) {
    EXPECT_NEAR(CommonData::HorizontalAngle({1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(CommonData::HorizontalAngle({0, 0, -1}), 180.0f, 1e-4f);
    EXPECT_NEAR(CommonData::HorizontalAngle({-1, 5, 0}), -90.0f, 1e-4f);
    const Vector3 up{0, 1, 0};
    EXPECT_NEAR(CommonData::GetXZEulerAngle({0, 0, 1}, {1, 3, 0}, up), 90.0f, 1e-3f);
    EXPECT_NEAR(CommonData::GetXZEulerAngle({1, 0, 0}, {0, -2, 1}, up), -90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(CommonData::DisSquare({1, 2, 3}, {4, 6, 3}), 25.0f);
}

// The expected rates fit armour / (armour + k), with k at 550 for level 10 and 100 for level 1:
// 100/650 and 50/150. The ranged version takes its third argument off the top only, giving 80/650
// and not 80/630.
TEST_F(CommonDataTest, ArmourFreeRates) {
    for (int level : {1, 10, 50}) EXPECT_FLOAT_EQ(CommonData::GetMeleeArmorFreeRate(0, level), 0.0f);
    EXPECT_NEAR(CommonData::GetMeleeArmorFreeRate(100, 10), 100.0f / 650.0f, 1e-6f);
    EXPECT_NEAR(CommonData::GetRangedArmorFreeRate(100, 10, 20), 80.0f / 650.0f, 1e-6f);
    EXPECT_NEAR(CommonData::GetMeleeArmorFreeRate(50, 1), 1.0f / 3.0f, 1e-6f);
}

TEST_F(CommonDataTest, InitSetsHalfScreenAndRayMasks) {
    // Odd sizes show that the halves are cut down to whole pixels: 1281 gives 640 and 721 gives
    // 360.
    engine::Screen::SetSize(1281, 721);
    CommonData::Init();
    EXPECT_EQ(CommonData::ScreenHalfWidth, 640);
    EXPECT_EQ(CommonData::ScreenHalfHeight, 360);
    // 1024 is 1 << 10, the bit of layer 10 alone.
    EXPECT_EQ(CommonData::g_layerMaskCharacter, 1024);
    // The complement of layers 10 and 19: 1024 + 524288 = 525312, and ~525312 is -525313, so every
    // other layer stays in the mask.
    EXPECT_EQ(CommonData::g_layerNoNpcAndCharacter, -525313);
}

TEST_F(CommonDataTest, NamesPathsAndSprites) {
    EXPECT_EQ(CommonData::GetUnitSpriteName(1), "ZhuJieMian_MeiYuan");
    EXPECT_EQ(CommonData::GetUnitSpriteName(2), "ZhuJieMian_ZuanShi");
    EXPECT_EQ(CommonData::GetTypeName(EuMissionType::eu_mission_escort), "escort");
    EXPECT_EQ(CommonData::GetTypeName(EuMissionType::eu_mission_sneak), "sneak");
    // A type without a name gives an empty string, not a neighbour's name.
    EXPECT_EQ(CommonData::GetTypeName(static_cast<EuMissionType>(5)), "");
    EXPECT_EQ(CommonData::GetObjectIndex("Prop_Radio"), 4);
    EXPECT_EQ(CommonData::GetOtherObjectClonePath(7), "Prop/eavesdropPoint");
    engine::LogCapture log;
    EXPECT_EQ(CommonData::GetObjectIndex("Door"), -1);
    // 7 above is the last valid index; 8 and -1 lie just outside on either side, and each gives an
    // empty path and a log line.
    EXPECT_EQ(CommonData::GetOtherObjectClonePath(8), "");
    EXPECT_EQ(CommonData::GetOtherObjectClonePath(-1), "");
    EXPECT_TRUE(log.Contains("not find Door"));
    EXPECT_TRUE(log.Contains("invalid id 8"));
    EXPECT_TRUE(log.Contains("invalid id -1"));
}

// The flag switches both distances together, 2 and 1 for true, 4 and 2 for false.
TEST_F(CommonDataTest, ChangeViewSetsTheChaseDistances) {
    CommonData::ChangeView(true);
    EXPECT_FLOAT_EQ(CommonData::FORWARD_CHASE_DISTANCE, 2.0f);
    EXPECT_FLOAT_EQ(CommonData::BACK_CHASE_DISTANCE, 1.0f);
    CommonData::ChangeView(false);
    EXPECT_FLOAT_EQ(CommonData::FORWARD_CHASE_DISTANCE, 4.0f);
    EXPECT_FLOAT_EQ(CommonData::BACK_CHASE_DISTANCE, 2.0f);
    CommonData::FORWARD_CHASE_DISTANCE = 5.5f;  // the start value other tests may expect
}

TEST_F(CommonDataTest, RagdollPush) {
    // Without y this vector has length 5 and direction (0.6, 0, 0.8), which makes the expected
    // pushes easy to work out.
    const Vector3 toAI{3, 5, 4};
    Vector3 pistol = CommonData::RagdollForceWeapon(EuWeaponType::eu_pistol_1, false, toAI);
    // The pistol pushes with 4 along that direction: 0.6 x 4 = 2.4 and 0.8 x 4 = 3.2. The height
    // is a fixed 0.2 and does not come from the 5 in toAI. The shotgun pushes with 8, hence 4.8.
    EXPECT_NEAR(pistol.x, 2.4f, 1e-5f);
    EXPECT_NEAR(pistol.z, 3.2f, 1e-5f);
    EXPECT_FLOAT_EQ(pistol.y, 0.2f);
    Vector3 shotgun = CommonData::RagdollForceWeapon(EuWeaponType::eu_shotgun, false, toAI);
    EXPECT_NEAR(shotgun.x, 4.8f, 1e-5f);
    Vector3 flying = CommonData::RagdollForceWeapon(EuWeaponType::eu_bow, true, toAI);
    // With the flag set the whole vector, upward part included, has length 4.
    EXPECT_NEAR(flying.magnitude(), 4.0f, 1e-5f);
    EXPECT_GT(flying.y, 0.0f);
    engine::LogCapture log;
    Vector3 knife = CommonData::RagdollForceWeapon(EuWeaponType::eu_knife, false, toAI);
    // A weapon without a push of its own gets the flattened vector as it is, not scaled to length
    // 1, and a log line.
    EXPECT_EQ(knife, Vector3(3, 0, 4));
    EXPECT_TRUE(log.Contains("NOT DEAL WEAPONTYPE eu_knife"));
}
