/*
 * Shared combat and geometry helpers: weapon ranges, armour rates, angles, random draws, name
 * lookups and ragdoll pushes. Most work from their arguments alone, but Init and ChangeView write
 * shared values that other code reads, so Init has to run before the screen halves and layer masks
 * are used. Lookups that find nothing log it and return a fallback value.
 */
#include "foundation/common/CommonData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "foundation/common/Layer.h"

namespace {

int Code(EuWeaponType type) {
    return static_cast<int>(type);
}
// Decides by numeric code, 201 to 210 inclusive, so renumbering the enum changes the ranges and
// pushes below.
bool IsGunOrBow(EuWeaponType type) {
    return Code(type) >= 201 && Code(type) <= 210;
}

}  // namespace

// The screen size is sampled once per call and truncated, so a width of 1281 gives 640; a later
// resize is not picked up until Init runs again.
void CommonData::Init() {
    ScreenHalfWidth = static_cast<int>(static_cast<float>(engine::Screen::width()) * 0.5f);
    ScreenHalfHeight = static_cast<int>(static_cast<float>(engine::Screen::height()) * 0.5f);
    g_layerMaskCharacter = 1 << Layer::CHARACTER;
    // The complement sets every layer bit except these two.
    g_layerNoNpcAndCharacter = ~((1 << Layer::CHARACTER) | (1 << Layer::NPC));
}

float CommonData::BATTLE_DIS(EuWeaponType equip) {
    switch (equip) {
        case EuWeaponType::eu_bare_handed:
        case EuWeaponType::eu_hammer:
        case EuWeaponType::eu_knuckle:
        case EuWeaponType::eu_knife:
        case EuWeaponType::eu_baton:
        case EuWeaponType::eu_wrench:
        case EuWeaponType::eu_axe:
        // Listed with the melee weapons so that having no weapon gets the short distance without a
        // warning.
        case EuWeaponType::eu_null:
            return 2.2f;
        default:
            if (IsGunOrBow(equip)) return 8.0f;
            engine::Log::Warning("NOT DEAL WEAPON " + EnumToString(equip));
            return 2.2f;
    }
}

// Guns and bows reach 20 and everything else 15; only a real weapon outside the gun codes is
// logged.
float CommonData::RangedWeaponAttackRange(EuWeaponType weaponType) {
    if (IsGunOrBow(weaponType)) return 20.0f;
    if (weaponType == EuWeaponType::eu_null) return 15.0f;
    engine::Log::Info("other weapon type " + EnumToString(weaponType));
    return 15.0f;
}

// No square root is taken, so compare the result with a squared distance.
float CommonData::DisSquare(const engine::Vector3& a, const engine::Vector3& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

float CommonData::FormatFloat(float d) {
    // Values beyond the integer range (never a position in a record) are written as they are.
    if (!std::isfinite(d) || std::fabs(d) >= 2147483520.0f) return d;
    const int a = static_cast<int>(d);
    const float f = d - static_cast<float>(a);
    // t holds the first three decimals and u the fourth, which rounds a positive value: 1.2346
    // gives t = 234 and u = 6, so 1.235.
    const int t = static_cast<int>(f * 1000.0f);
    const int u = static_cast<int>(f * 10000.0f) % 10;
    return static_cast<float>(a) + static_cast<float>(u > 4 ? t + 1 : t) / 1000.0f;
}

// Draws one index over both inclusive scopes laid end to end, so each integer weighs the same. For
// 1..3 and 10..11, p is 3 and q is 2: r of 0 to 2 gives 1 to 3, and r of 3 or 4 gives 10 or 11.
int CommonData::Randin2Scope(int s1, int e1, int s2, int e2) {
    // Spans as wide as an int's range (from a damaged row) are cut to what one draw can cover.
    const int p = static_cast<int>(std::clamp<int64_t>(int64_t{e1} - s1 + 1, INT_MIN / 2, INT_MAX / 2));
    // Half of the int range for each count keeps p + q from overflowing.
    const int q = static_cast<int>(std::clamp<int64_t>(int64_t{e2} - s2 + 1, INT_MIN / 2, INT_MAX / 2));
    const int r = engine::Random::Range(0, p + q);
    return r < p ? static_cast<int>(int64_t{s1} + r) : static_cast<int>(int64_t{s2} + (r - p));
}

float CommonData::Randin2Scope(float min1, float max1, float min2, float max2) {
    // Written as negated comparisons so that NaN bounds are refused along with reversed ones.
    if (!(min1 <= max1) || !(min2 <= max2)) {
        engine::Log::Error("error parameter");
        return 0.0f;
    }
    // Thousandths as ints, saturating, so scopes too wide for an int draw from what fits.
    const int b1 = engine::Mathf::TruncToInt(min1 * 1000.0f);
    const int c1 = engine::Mathf::TruncToInt(max1 * 1000.0f);
    const int b2 = engine::Mathf::TruncToInt(min2 * 1000.0f);
    const int c2 = engine::Mathf::TruncToInt(max2 * 1000.0f);
    // The bounds are known to be in order, so the count is at least 1 and only the top needs a
    // cut. Scopes 1..2 and 5..6 give p = 1001, so r = 1000 yields 2.0 and r = 1001 yields 5.0.
    const int p = static_cast<int>(std::min<int64_t>(int64_t{c1} - b1 + 1, INT_MAX / 2));
    const int q = static_cast<int>(std::min<int64_t>(int64_t{c2} - b2 + 1, INT_MAX / 2));
    const int r = engine::Random::Range(0, p + q);
    return r < p ? static_cast<float>(int64_t{b1} + r) / 1000.0f
                 : static_cast<float>(int64_t{b2} + r - p) / 1000.0f;
}

// Signed angle in degrees from dirA to dirB, seen in the plane across axis; the cross product
// supplies the sign. With axis (0, 1, 0), going from (0, 0, 1) to (1, 0, 0) is +90, and the
// reverse is -90.
float CommonData::GetXZEulerAngle(const engine::Vector3& dirA, const engine::Vector3& dirB,
                                  const engine::Vector3& axis) {
    const engine::Vector3 a = engine::Vector3::ProjectOnPlane(dirA, axis);
    const engine::Vector3 b = engine::Vector3::ProjectOnPlane(dirB, axis);
    const float angle = engine::Vector3::Angle(a, b);
    return engine::Vector3::Dot(axis, engine::Vector3::Cross(a, b)) < 0.0f ? -angle : angle;
}

float CommonData::HorizontalAngle(const engine::Vector3& direction) {
    // x comes before z, so the angle is measured from +z towards +x: (0, 0, 1) gives 0 and (1, 0,
    // 0) gives 90.
    return std::atan2(direction.x, direction.z) * 57.29578f;
}

// Each further point of defend adds less, and the rate stays below 1 for non-negative inputs.
// Defend 100 at level 1 gives 100 / 200 = 0.5.
float CommonData::GetMeleeArmorFreeRate(float defend, int level) {
    return defend / (static_cast<float>(level) * 50.0f + defend + 50.0f);
}

float CommonData::GetRangedArmorFreeRate(float defend, int level, float sunder) {
    // sunder lowers only the numerator: defend 100, level 1 and sunder 40 give 60 / 200 = 0.3. A
    // sunder above defend makes the rate negative.
    return (defend - sunder) / (static_cast<float>(level) * 50.0f + defend + 50.0f);
}

std::string CommonData::GetUnitSpriteName(int unit) {
    return unit == 1 ? "ZhuJieMian_MeiYuan" : "ZhuJieMian_ZuanShi";
}

std::string CommonData::GetTypeName(EuMissionType missionType) {
    switch (missionType) {
        case EuMissionType::eu_mission_escort:
            return "escort";
        case EuMissionType::eu_mission_sneak:
            return "sneak";
    }
    // Reached only by a value outside the two cases, which gets an empty name.
    return {};
}

// Gives the position of the first match, or -1, so check the result before using it as an index.
int CommonData::GetObjectIndex(std::string_view name) {
    for (size_t i = 0; i < arrOtherObjectName.size(); ++i)
        if (arrOtherObjectName[i] == name) return static_cast<int>(i);
    engine::Log::Warning("not find " + std::string(name));
    return -1;
}

std::string CommonData::GetOtherObjectClonePath(int id) {
    // A negative id is as invalid as one past the end.
    if (id >= 0 && id < static_cast<int>(arrOtherObjectClonePath.size()))
        return std::string(arrOtherObjectClonePath[id]);
    engine::Log::Warning("invalid id " + std::to_string(id));
    return {};
}

// Sets both distances together, keeping the forward one at twice the back one, and they hold until
// the next call.
void CommonData::ChangeView(bool bDecrease) {
    FORWARD_CHASE_DISTANCE = bDecrease ? 2.0f : 4.0f;
    BACK_CHASE_DISTANCE = bDecrease ? 1.0f : 2.0f;
}

engine::Vector3 CommonData::RagdollForceWeapon(EuWeaponType type, bool bFlyHit, const engine::Vector3& toAI) {
    if (!IsGunOrBow(type)) {
        engine::Log::Info("NOT DEAL WEAPONTYPE " + EnumToString(type));
        // Only the height is dropped; the push keeps the horizontal length of toAI, unlike the
        // normalized pushes below.
        return {toAI.x, 0.0f, toAI.z};
    }
    // The lift is added before normalizing, so the whole push has length 4: toAI (1, 0, 0) gives
    // about (3.83, 1.15, 0). This comes before the shotgun test, so a shotgun gets no extra force
    // here.
    if (bFlyHit) return engine::Vector3(toAI.x, 0.3f, toAI.z).normalized() * 4.0f;
    engine::Vector3 push =
        engine::Vector3(toAI.x, 0.0f, toAI.z).normalized() * (type == EuWeaponType::eu_shotgun ? 8.0f : 4.0f);
    // Set after scaling, so the lift is 0.2 for the shotgun's 8 and the others' 4 alike.
    push.y = 0.2f;
    return push;
}
